// What the two programs of a fair game have said to each other, and what proves, on a new
// connection, that the same two programs of the same game meet again. Pure: the digest
// function is given.
//
// The host fixes the game's identity and key at the start and sends them over the private
// channel. Each message of the game after that is kept, sent or received, in the order this
// program saw it. Both sides can then compute the same digest of the history they share: the
// host's messages that the joiner received, then the joiner's that the host received. A message
// written while the link is down is kept as sent, and goes out with those the other side missed.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "net/FairFleet.h"

namespace kw::resume {

using GameId = std::array<std::uint8_t, 16>;
using Key = std::array<std::uint8_t, 32>;

struct Identity {
  GameId id{};
  Key key{};
  friend bool operator==(const Identity&, const Identity&) = default;
};

// A message of the game, as it went out or came in.
struct Entry {
  bool sent = false;
  std::string text;
  friend bool operator==(const Entry&, const Entry&) = default;
};

class History {
 public:
  void Clear() { entries_.clear(), sent_ = received_ = 0; }
  void Sent(std::string_view text);
  void Received(std::string_view text);

  int sent() const { return sent_; }
  int received() const { return received_; }
  const std::vector<Entry>& entries() const { return entries_; }
  // The messages sent after the first `count`, in order: what the other side has not had.
  std::vector<std::string> SentAfter(int count) const;

  // The digest of the history both sides share, once each knows how much of its messages the
  // other holds: `seat` is this program's (1 the host, 2 the joiner), `peerReceived` how many of
  // this program's messages the other side received. Both sides compute the same value from
  // the same history.
  fair::Digest SharedDigest(int seat, int peerReceived, const fair::Sha256& sha256) const;

 private:
  std::vector<Entry> entries_;
  int sent_ = 0;
  int received_ = 0;
};

// HMAC-SHA256 with the game's key of the seat and the channel's binding: what the program of
// that seat shows to prove it is in the game, on this connection and no other.
fair::Digest Proof(const Key& key, int seat, std::span<const std::uint8_t> binding,
                   const fair::Sha256& sha256);

}  // namespace kw::resume
