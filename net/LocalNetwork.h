// What the router and the local network's service discovery hand back, put into the shape the
// Internet Game dialog shows: the games found, one per name, and the addresses worth giving a
// friend.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace kw::net {

// One resolved announcement: a game's instance name and one address it was found at. The same
// game comes once per interface and address family.
struct FoundGame {
  std::string name;
  std::string address;
  friend bool operator==(const FoundGame&, const FoundGame&) = default;
};

// A game as the join panel lists it: its name and its addresses, IPv4 first.
struct LocalGame {
  std::string name;
  std::vector<std::string> addresses;
  friend bool operator==(const LocalGame&, const LocalGame&) = default;
};

// One entry per name, ordered by name. Link-local IPv6 addresses are left out: a friend could
// not connect to one without naming an interface. A name with no other address is left out.
std::vector<LocalGame> MergeFoundGames(const std::vector<FoundGame>& found);

// The longest DNS-SD instance name: one DNS label.
inline constexpr std::size_t kInstanceNameBytes = 63;

// The instance name under which a host player's game is announced: the name without control
// characters, cut to one label on a whole character; the default name when nothing is left.
std::string InstanceName(std::string_view playerName, std::string_view fallback);

// Whether a router's external IPv4 address can be reached from the internet: not private,
// shared (carrier-grade), loopback, link-local, documentation, benchmark, multicast or reserved.
bool IsPublicIPv4(std::string_view address);

// "Your IP" on a mapped port: the external address first, then the machine's own.
std::string YourIpWithExternal(std::string_view external, std::string_view machineAddresses);

}  // namespace kw::net
