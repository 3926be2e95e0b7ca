// The two sides of one game compute the same digest of what they share, whatever was lost on
// the way, and a proof holds only for its key, seat and channel.
#include <gtest/gtest.h>

#include "net/GameHistory.h"
#include "support/Sodium.h"

namespace kw::resume {
namespace {

using test::Sha256;

// The host sends h1 h2 h3 and the joiner j1 j2; the joiner's j2 and the host's h3 are lost.
struct Crossed {
  History host, joiner;
  Crossed() {
    host.Sent("h1");
    joiner.Received("h1");
    joiner.Sent("j1");
    host.Received("j1");
    host.Sent("h2");
    joiner.Received("h2");
    joiner.Sent("j2");
    host.Sent("h3");
  }
};

TEST(GameHistory, BothSidesHashWhatReachedTheOther) {
  Crossed c;
  EXPECT_EQ(c.host.SharedDigest(1, c.joiner.received(), Sha256),
            c.joiner.SharedDigest(2, c.host.received(), Sha256));
  EXPECT_EQ(c.host.SentAfter(c.joiner.received()), std::vector<std::string>{"h3"});
  EXPECT_EQ(c.joiner.SentAfter(c.host.received()), std::vector<std::string>{"j2"});
}

TEST(GameHistory, AnyDifferenceChangesTheDigest) {
  Crossed c;
  const fair::Digest honest = c.host.SharedDigest(1, c.joiner.received(), Sha256);
  History other;  // the joiner's history with another first line received
  other.Received("h0");
  other.Sent("j1");
  other.Received("h2");
  EXPECT_NE(other.SharedDigest(2, c.host.received(), Sha256), honest);
  // The same messages claimed as the other side's.
  EXPECT_NE(c.host.SharedDigest(2, c.joiner.received(), Sha256), honest);
  // One message more or fewer held.
  EXPECT_NE(c.host.SharedDigest(1, c.joiner.received() + 1, Sha256), honest);
  EXPECT_NE(c.host.SharedDigest(1, c.joiner.received() - 1, Sha256), honest);
  // A split moved between two messages.
  History a, b;
  a.Sent("ab");
  a.Sent("c");
  b.Sent("a");
  b.Sent("bc");
  EXPECT_NE(a.SharedDigest(1, 2, Sha256), b.SharedDigest(1, 2, Sha256));
}

TEST(GameHistory, AProofHoldsForItsKeySeatAndChannelOnly) {
  Key key{};
  key[0] = 1;
  Key other = key;
  other[31] = 2;
  const std::vector<std::uint8_t> binding(32, 5), another(32, 6);
  const fair::Digest proof = Proof(key, 1, binding, Sha256);
  EXPECT_EQ(Proof(key, 1, binding, Sha256), proof);
  EXPECT_NE(Proof(other, 1, binding, Sha256), proof);
  EXPECT_NE(Proof(key, 2, binding, Sha256), proof);
  EXPECT_NE(Proof(key, 1, another, Sha256), proof);
}

// The standard HMAC-SHA256, as libsodium computes it, so that another program can prove itself.
TEST(GameHistory, TheProofIsHmacSha256) {
  Key key{};
  const std::string jefe = "Jefe";
  std::copy(jefe.begin(), jefe.end(), key.begin());
  // A key shorter than the block is padded with zeros, so the 32-byte key is the 4-byte one.
  const std::vector<std::uint8_t> binding(32, 0x42);
  std::string text = "KWR1 proof";
  text.push_back('\x01');  // the seat
  text.append(binding.begin(), binding.end());
  const std::vector<std::uint8_t> message(text.begin(), text.end());
  fair::Digest expected;
  crypto_auth_hmacsha256_state state;
  crypto_auth_hmacsha256_init(&state, key.data(), 4);
  crypto_auth_hmacsha256_update(&state, message.data(), message.size());
  crypto_auth_hmacsha256_final(&state, expected.data());
  EXPECT_EQ(Proof(key, 1, binding, Sha256), expected);
}

}  // namespace
}  // namespace kw::resume
