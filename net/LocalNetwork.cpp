/*
 * Prepares network findings for display. MergeFoundGames groups announcements by name,
 * InstanceName makes a player's name fit for announcing, and IsPublicIPv4 and YourIpWithExternal
 * deal with the addresses to show. The functions keep no state, and the address tests work on
 * text, without a network call.
 */
#include "net/LocalNetwork.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstdint>
#include <optional>

#include "net/Utf8.h"

namespace kw::net {

namespace {

// fe80::/10: the first group is fe80 to febf.
bool IsLinkLocalIPv6(std::string_view address) {
  // Needs a first group of exactly four characters, so a shorter first group is not taken for
  // link-local.
  if (address.size() < 5 || address[4] != ':') return false;
  std::string lead;
  for (char c : address.substr(0, 3)) lead.push_back(static_cast<char>(std::tolower(c)));
  // Ten fixed bits leave the last two bits of the third hex digit free, hence 8 to b; the fourth
  // digit does not matter.
  return lead == "fe8" || lead == "fe9" || lead == "fea" || lead == "feb";
}

// Tests only for the absence of a colon, which is enough for sorting but does not validate the
// address.
bool IsIPv4(std::string_view address) { return address.find(':') == std::string_view::npos; }

// Dotted quad, four decimal parts without leading zeros.
std::optional<std::uint32_t> ParseIPv4(std::string_view text) {
  std::uint32_t value = 0;
  int parts = 0;
  std::size_t at = 0;
  while (parts < 4) {
    std::size_t end = at;
    while (end < text.size() && std::isdigit(static_cast<unsigned char>(text[end]))) ++end;
    const std::size_t digits = end - at;
    // The limit of three digits also keeps part small enough never to overflow: 999 is the largest
    // value reached before the range check.
    if (digits == 0 || digits > 3 || (digits > 1 && text[at] == '0')) return std::nullopt;
    int part = 0;
    for (std::size_t i = at; i < end; ++i) part = part * 10 + (text[i] - '0');
    if (part > 255) return std::nullopt;
    // The first part ends up in the top byte: parts 1, 2, 3 and 4 give 0x01020304.
    value = value << 8 | static_cast<std::uint32_t>(part);
    ++parts;
    if (parts < 4) {
      // A dot must follow each of the first three parts, and the text must end right after the
      // fourth, so trailing characters are refused.
      if (end >= text.size() || text[end] != '.') return std::nullopt;
      at = end + 1;
    } else if (end != text.size()) {
      return std::nullopt;
    }
  }
  return value;
}

}  // namespace

std::vector<LocalGame> MergeFoundGames(const std::vector<FoundGame>& found) {
  std::vector<LocalGame> games;
  for (const FoundGame& f : found) {
    // Skipping before the lookup means a name with nothing but link-local addresses never gets an
    // entry.
    if (f.name.empty() || f.address.empty() || IsLinkLocalIPv6(f.address)) continue;
    auto game = std::find_if(games.begin(), games.end(),
                             [&](const LocalGame& g) { return g.name == f.name; });
    // Insertion may move the vector's storage, so the iterator it returns replaces the old one.
    if (game == games.end()) game = games.insert(games.end(), LocalGame{f.name, {}});
    if (std::find(game->addresses.begin(), game->addresses.end(), f.address) ==
        game->addresses.end())
      game->addresses.push_back(f.address);
  }
  for (LocalGame& game : games)
    std::stable_partition(game.addresses.begin(), game.addresses.end(), IsIPv4);
  // Names are unique by now, so the order is fully determined and does not depend on the order of
  // discovery.
  std::sort(games.begin(), games.end(),
            [](const LocalGame& a, const LocalGame& b) { return a.name < b.name; });
  return games;
}

std::string InstanceName(std::string_view playerName, std::string_view fallback) {
  const std::string plain = WithoutControls(playerName);
  // Control characters go before the cut, so they use up none of the 63 bytes. The fallback is cut
  // as well, but not stripped.
  const std::string_view cut = FirstBytes(plain, kInstanceNameBytes);
  return cut.empty() ? std::string(FirstBytes(fallback, kInstanceNameBytes)) : std::string(cut);
}

bool IsPublicIPv4(std::string_view address) {
  const std::optional<std::uint32_t> ip = ParseIPv4(address);
  // Text that is not a strict dotted quad, an IPv6 address included, counts as not public.
  if (!ip) return false;
  struct Range {
    std::uint32_t base;
    int bits;
  };
  static constexpr std::array<Range, 14> kNotReachable = {{
      {0x00000000, 8},   // this network
      {0x0A000000, 8},   // private
      {0x64400000, 10},  // shared address space, carrier-grade NAT
      {0x7F000000, 8},   // loopback
      {0xA9FE0000, 16},  // link-local
      {0xAC100000, 12},  // private
      {0xC0000000, 24},  // protocol assignments
      {0xC0000200, 24},  // documentation
      {0xC0A80000, 16},  // private
      {0xC6120000, 15},  // benchmarking
      {0xC6336400, 24},  // documentation
      {0xCB007100, 24},  // documentation
      {0xE0000000, 4},   // multicast
      {0xF0000000, 4},   // reserved and broadcast
  }};
  for (const Range& r : kNotReachable) {
    // For 10 bits the shift is 22 and the mask 0xFFC00000, so 0x64640101 reduces to 0x64400000 and
    // matches. The table's bits must stay from 1 to 32, because a shift by 32 is undefined.
    const std::uint32_t mask = ~std::uint32_t{0} << (32 - r.bits);
    if ((*ip & mask) == r.base) return false;
  }
  return true;
}

std::string YourIpWithExternal(std::string_view external, std::string_view machineAddresses) {
  std::string shown(external);
  std::size_t at = 0;
  while (at < machineAddresses.size()) {
    std::size_t end = machineAddresses.find(' ', at);
    if (end == std::string_view::npos) end = machineAddresses.size();
    const std::string_view address = machineAddresses.substr(at, end - at);
    // Repeated spaces give empty pieces, which are dropped, and the external address is not listed
    // twice: external B with machine addresses "A B C" gives "B A C".
    if (!address.empty() && address != external) {
      shown += ' ';
      shown += address;
    }
    at = end + 1;
  }
  return shown;
}

}  // namespace kw::net
