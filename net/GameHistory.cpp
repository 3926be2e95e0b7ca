/*
 * Keeps the message log of a game and computes from it the values two programs compare when they
 * meet again. Sent and Received append to one list and count each direction; SentAfter picks out
 * what the peer lacks. SharedDigest hashes one direction after the other, so the interleaving,
 * which can differ between the machines, does not matter. Proof does not read the log.
 */
#include "net/GameHistory.h"

#include <algorithm>

namespace kw::resume {

namespace {

// Four bytes, most significant first, so that both machines hash the same bytes: 300 becomes 00 00
// 01 2C.
void PutCount(std::vector<std::uint8_t>& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8)
    out.push_back(static_cast<std::uint8_t>(value >> shift));
}

void PutText(std::vector<std::uint8_t>& out, std::string_view text) {
  out.insert(out.end(), text.begin(), text.end());
}

}  // namespace

void History::Sent(std::string_view text) {
  entries_.push_back({true, std::string(text)});
  ++sent_;
}

void History::Received(std::string_view text) {
  entries_.push_back({false, std::string(text)});
  ++received_;
}

std::vector<std::string> History::SentAfter(int count) const {
  std::vector<std::string> out;
  // With three messages sent and a count of 1, the last two are returned; a count of 3 or more
  // gives an empty list.
  int seen = 0;
  for (const Entry& entry : entries_) {
    if (!entry.sent) continue;
    if (seen++ >= count) out.push_back(entry.text);
  }
  return out;
}

// If the host has received 7 and the joiner 5, the host passes peerReceived 5 and the joiner 7.
// Both then get hostCount 5 and joinerCount 7.
fair::Digest History::SharedDigest(int seat, int peerReceived, const fair::Sha256& sha256) const {
  // Each side's messages in the order they were sent, as many as the other side holds.
  const int hostCount = seat == 1 ? peerReceived : received_;
  const int joinerCount = seat == 1 ? received_ : peerReceived;
  std::vector<std::uint8_t> bytes;
  PutText(bytes, "KWR1 digest");
  PutCount(bytes, static_cast<std::uint32_t>(hostCount));
  PutCount(bytes, static_cast<std::uint32_t>(joinerCount));
  for (const bool hostSide : {true, false}) {
    int left = hostSide ? hostCount : joinerCount;
    for (const Entry& entry : entries_) {
      if (left == 0) break;
      // The host's messages are the ones the host sent, whichever side this is.
      if (entry.sent != (hostSide == (seat == 1))) continue;
      // The length in front keeps the message boundaries in the digest: "ab", "c" and "a", "bc"
      // hash differently.
      PutCount(bytes, static_cast<std::uint32_t>(entry.text.size()));
      PutText(bytes, entry.text);
      --left;
    }
  }
  return sha256(bytes);
}

fair::Digest Proof(const Key& key, int seat, std::span<const std::uint8_t> binding,
                   const fair::Sha256& sha256) {
  constexpr std::size_t kBlock = 64;
  // The zeros after the 32 key bytes pad it to the 64-byte block, as HMAC asks for a short key.
  std::array<std::uint8_t, kBlock> inner{}, outer{};
  std::copy(key.begin(), key.end(), inner.begin());
  std::copy(key.begin(), key.end(), outer.begin());
  for (std::size_t i = 0; i < kBlock; ++i) {
    inner[i] ^= 0x36;
    outer[i] ^= 0x5c;
  }
  std::vector<std::uint8_t> message(inner.begin(), inner.end());
  PutText(message, "KWR1 proof");
  // The seat makes the two sides' proofs differ even on the same channel.
  message.push_back(static_cast<std::uint8_t>(seat));
  message.insert(message.end(), binding.begin(), binding.end());
  const fair::Digest first = sha256(message);
  std::vector<std::uint8_t> second(outer.begin(), outer.end());
  second.insert(second.end(), first.begin(), first.end());
  return sha256(second);
}

}  // namespace kw::resume
