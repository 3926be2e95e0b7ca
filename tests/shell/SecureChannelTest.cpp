/*
 * Runs both ends of a secure channel in memory, with strings standing where a socket would be.
 * Each side's greeting goes into the other's Receive, which hands back opened messages, a reply to
 * send on and a failure flag. Once both are secured, Seal on one side makes frames that Receive on
 * the other opens, in the order they were sealed. Pair carries out that handshake, while the tests
 * with a relay wire four channels by hand.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "net/shell/SecureChannel.h"

namespace kw::test {
namespace {

using net::SecureChannel;
using Side = SecureChannel::Side;

// Delivers what each side has to send, in turns, until neither has more; the messages each
// received, and whether either failed.
struct Pair {
  SecureChannel host{Side::Host};
  SecureChannel joiner{Side::Joiner};
  std::vector<std::string> atHost, atJoiner;
  bool failed = false;

  // Each round delivers both strings before either is replaced, so a reply travels in the next
  // round. One side may be handed an empty string while the other still has data; the loop ends
  // after a round in which neither replied.
  void Exchange() {
    std::string toJoiner = host.Greeting(), toHost = joiner.Greeting();
    while (!toJoiner.empty() || !toHost.empty()) {
      SecureChannel::Received j = joiner.Receive(toJoiner);
      SecureChannel::Received h = host.Receive(toHost);
      failed = failed || j.failed || h.failed;
      atJoiner.insert(atJoiner.end(), j.messages.begin(), j.messages.end());
      atHost.insert(atHost.end(), h.messages.begin(), h.messages.end());
      toJoiner = h.reply;
      toHost = j.reply;
    }
  }
};

TEST(SecureChannel, BothSidesShowTheSameCodeAndMessagesGoThroughInOrder) {
  Pair pair;
  pair.Exchange();
  ASSERT_TRUE(pair.host.secured());
  ASSERT_TRUE(pair.joiner.secured());
  EXPECT_EQ(pair.host.Code(), pair.joiner.Code());
  // Seven characters with a blank at index 3: two groups of three, which the players compare.
  EXPECT_EQ(pair.host.Code().size(), 7u);
  EXPECT_EQ(pair.host.Code()[3], ' ');

  std::string frames = pair.host.Seal("=MOV=1=3=7=");
  frames += pair.host.Seal("=MSG=hi=");
  EXPECT_EQ(frames.find("MOV"), std::string::npos) << "the shot crosses sealed";
  // In pieces, as TCP may cut them.
  std::vector<std::string> got;
  // One byte per call means that the channel has to keep an unfinished frame between calls; a cut
  // is no failure, and most calls yield no message.
  for (char byte : frames) {
    SecureChannel::Received r = pair.joiner.Receive(std::string_view(&byte, 1));
    ASSERT_FALSE(r.failed);
    got.insert(got.end(), r.messages.begin(), r.messages.end());
  }
  EXPECT_EQ(got, (std::vector<std::string>{"=MOV=1=3=7=", "=MSG=hi="}));
}

TEST(SecureChannel, AManInTheMiddleGivesEachSideAnotherCode) {
  // The relay ends the channel on both sides with keys of its own.
  SecureChannel host(Side::Host), joiner(Side::Joiner);
  SecureChannel towardHost(Side::Joiner), towardJoiner(Side::Host);
  // The replies are dropped here: a code exists as soon as the peer's greeting is in, so the
  // handshake need not be finished.
  host.Receive(towardHost.Greeting());
  towardHost.Receive(host.Greeting());
  joiner.Receive(towardJoiner.Greeting());
  towardJoiner.Receive(joiner.Greeting());
  ASSERT_FALSE(host.Code().empty());
  ASSERT_FALSE(joiner.Code().empty());
  EXPECT_NE(host.Code(), joiner.Code());
}

// BLAKE2b-256 of "KWF1 binding", then the host's public key, then the joiner's: each key is the
// greeting's after its magic.
std::vector<std::uint8_t> BindingOf(const SecureChannel& host, const SecureChannel& joiner) {
  // The magic is four bytes, so substr(4) leaves the bare public key. The host's key goes first
  // whichever side computes the digest, or the two ends would disagree.
  const std::string text = "KWF1 binding" + host.Greeting().substr(4) + joiner.Greeting().substr(4);
  std::vector<std::uint8_t> digest(32);
  crypto_generichash(digest.data(), digest.size(),
                     reinterpret_cast<const unsigned char*>(text.data()), text.size(), nullptr, 0);
  return digest;
}

TEST(SecureChannel, TheBindingIsBothKeysDigestAndDiffersOnEachSideOfAManInTheMiddle) {
  Pair pair;
  EXPECT_TRUE(pair.host.Binding().empty()) << "before the peer's key";
  pair.Exchange();
  const std::vector<std::uint8_t> expected = BindingOf(pair.host, pair.joiner);
  EXPECT_EQ(pair.host.Binding(), expected);
  EXPECT_EQ(pair.joiner.Binding(), expected);
  EXPECT_NE(BindingOf(pair.joiner, pair.host), expected) << "the host's key comes first";
  // A second pair has fresh keys, so its binding differs though the steps are the same.
  Pair other;
  other.Exchange();
  EXPECT_NE(other.host.Binding(), expected);

  SecureChannel host(Side::Host), joiner(Side::Joiner);
  SecureChannel towardHost(Side::Joiner), towardJoiner(Side::Host);
  host.Receive(towardHost.Greeting());
  towardHost.Receive(host.Greeting());
  joiner.Receive(towardJoiner.Greeting());
  towardJoiner.Receive(joiner.Greeting());
  EXPECT_NE(host.Binding(), joiner.Binding());
  EXPECT_EQ(host.Binding(), towardHost.Binding());
  EXPECT_EQ(joiner.Binding(), towardJoiner.Binding());
}

// The heartbeat of the transport: an empty message seals, and opens as one.
TEST(SecureChannel, AnEmptyMessageGoesThroughAsOne) {
  Pair pair;
  pair.Exchange();
  const std::string frame = pair.host.Seal("");
  // Four bytes of length and the stream's own overhead of 17 make 21 bytes, with nothing for the
  // message itself.
  EXPECT_EQ(frame.size(), 4u + crypto_secretstream_xchacha20poly1305_ABYTES);
  // The empty frame was sealed first and so must come first. Both arrive in one call, which has to
  // open them as two messages.
  SecureChannel::Received r = pair.joiner.Receive(frame + pair.host.Seal("=MSG=hi="));
  EXPECT_FALSE(r.failed);
  EXPECT_EQ(r.messages, (std::vector<std::string>{"", "=MSG=hi="}));
}

TEST(SecureChannel, AChangedReplayedOrForeignFrameEndsTheChannel) {
  struct Case {
    const char* what;
    std::string (*spoil)(const std::string& first, const std::string& second);
  };
  const Case cases[] = {
      {"one byte changed",
       [](const std::string& first, const std::string&) {
         std::string changed = first;
         // A frame has at least 21 bytes, so its middle is index 10 or later: past the four length
         // bytes, within the sealed part.
         changed[changed.size() / 2] ^= 0x01;
         return changed;
       }},
      {"an earlier frame replayed",
       [](const std::string& first, const std::string&) { return first + first; }},
      {"frames out of order",
       [](const std::string& first, const std::string& second) { return second + first; }},
      {"a length far over any message",
       [](const std::string&, const std::string&) { return std::string("\x7F\xFF\xFF\xFF", 4); }},
  };
  for (const Case& tc : cases) {
    Pair pair;
    pair.Exchange();
    const std::string first = pair.host.Seal("=MOV=1=3=7=");
    const std::string second = pair.host.Seal("=MOV=1=4=7=");
    const std::string spoiled = tc.spoil(first, second);
    SecureChannel::Received r = pair.joiner.Receive(spoiled);
    // What opened before the fault is the untouched frame only; nothing after it.
    EXPECT_TRUE(r.failed) << tc.what;
    // An empty list passes too: the changed and the swapped frames fail at once, while the replay
    // first opens the good copy.
    for (const std::string& message : r.messages) EXPECT_EQ(message, "=MOV=1=3=7=") << tc.what;
    // The second frame is itself untouched, and after the replay case it would even be the next in
    // order, yet a channel that has failed must refuse it.
    EXPECT_TRUE(pair.joiner.Receive(second).failed) << tc.what << ": the channel stays ended";
  }
}

TEST(SecureChannel, APeerOfTheDocumentedProtocolIsNotTakenForOne) {
  SecureChannel host(Side::Host);
  // A greeting begins with its magic, so a first byte of '=' already rules one out; "KW" below is
  // still a possible beginning.
  EXPECT_TRUE(host.Receive("=OTH=N=Anna=").failed);
  SecureChannel other(Side::Host);
  EXPECT_FALSE(other.Receive("KW").failed) << "the start of a greeting waits for the rest";
}

TEST(SecureChannel, NothingIsSealedBeforeTheChannelIsSecuredOrOverTheBound) {
  Pair pair;
  EXPECT_TRUE(pair.host.Seal("=MSG=early=").empty());
  pair.Exchange();
  // The bound is inclusive: kMaxMessage bytes seal and one more gives an empty string. The refusal
  // does not end the channel, as the next call shows.
  EXPECT_TRUE(pair.host.Seal(std::string(SecureChannel::kMaxMessage + 1, 'x')).empty());
  EXPECT_FALSE(pair.host.Seal(std::string(SecureChannel::kMaxMessage, 'x')).empty());
}

}  // namespace
}  // namespace kw::test
