/*
 * Checks the text form of two groups of messages: the commitment, answer and opening of a fair
 * game, and the identity, resume and digest with which two programs meet again. Each group has one
 * test that encodes a value, splits off the tag and parses the body back to an equal value, and
 * one that damages a good message a little and expects the parser to refuse it. A body starts with
 * the '=' that closes the tag, and the edits by position count on that.
 */
#include <gtest/gtest.h>

#include "net/FairWire.h"
#include "net/WireCodec.h"
#include "support/Position.h"
#include "support/Sodium.h"

namespace kw::test {
namespace {

fair::SecretFleet SampleFleet() {
  const Match match = Position().Fleet(1, kFleetA).Build();
  return fair::Conceal(match.boards(), 1, RandomSalt);
}

TEST(FairWire, EachMessageReadsBackAsWritten) {
  const fair::SecretFleet fleet = SampleFleet();
  const fair::Commitment commitment = fair::CommitTo(fleet, Sha256);

  const std::string cmtText = wire::EncodeCommitment(commitment);
  const wire::Split cmt = wire::SplitTag(cmtText);
  EXPECT_EQ(cmt.tag, wire::kCommitTag);
  EXPECT_EQ(wire::ParseCommitment(cmt.body), commitment);

  // One answer of each shape: (9,9) is water and carries no sinking, while (7,9) is the
  // Destroyer's last cell and brings the ship's opening with it.
  const wire::Answer water{fleet.cells[fair::CellIndex({9, 9})], std::nullopt};
  const wire::Answer sinking{fleet.cells[fair::CellIndex({7, 9})],
                             fleet.ships[FleetSlot(kDestroyer)]};
  for (const wire::Answer& answer : {water, sinking}) {
    const std::string text = wire::EncodeAnswer(answer);
    const wire::Split ans = wire::SplitTag(text);
    EXPECT_EQ(ans.tag, wire::kAnswerTag);
    EXPECT_EQ(wire::ParseAnswer(ans.body), answer);
  }

  const std::string opnText = wire::EncodeOpening(fleet);
  const wire::Split opn = wire::SplitTag(opnText);
  EXPECT_EQ(opn.tag, wire::kOpenTag);
  const std::optional<fair::SecretFleet> opened = wire::ParseOpening(opn.body);
  ASSERT_TRUE(opened);
  EXPECT_EQ(opened->cells, fleet.cells);
  EXPECT_EQ(opened->ships, fleet.ships);
}

TEST(FairWire, OnlyTheExactMessageIsRead) {
  const fair::SecretFleet fleet = SampleFleet();
  const std::string cmt = wire::EncodeCommitment(fair::CommitTo(fleet, Sha256));
  const std::string ans = wire::EncodeAnswer({fleet.cells[0], std::nullopt});
  const std::string opn = wire::EncodeOpening(fleet);
  // Gives back a copy of its own, so that each check can damage it and leave the good text alone.
  auto body = [](const std::string& text) { return std::string(wire::SplitTag(text).body); };
  // A commitment far over any bound, one digit short, an upper-case digit, a field more.
  EXPECT_FALSE(wire::ParseCommitment("=" + std::string(1 << 20, 'a') + "="));
  EXPECT_FALSE(wire::ParseCommitment(body(cmt).erase(1, 1)));
  std::string upper = body(cmt);
  // Index 0 is the '=', so this is the first hex digit.
  upper[1] = 'A';
  EXPECT_FALSE(wire::ParseCommitment(upper));
  EXPECT_FALSE(wire::ParseCommitment(body(cmt) + "0="));
  // An answer off the grid, a flag other than 0 or 1, a sinking on water, a short salt.
  EXPECT_FALSE(wire::ParseAnswer("=10=0=1=" + std::string(32, '0') + "="));
  EXPECT_FALSE(wire::ParseAnswer("=0=0=2=" + std::string(32, '0') + "="));
  EXPECT_FALSE(wire::ParseAnswer("=0=0=0=" + std::string(32, '0') +
                                 "=5=0=0=1=0=" + std::string(32, '0') + "="));
  EXPECT_FALSE(wire::ParseAnswer("=0=0=1=" + std::string(30, '0') + "="));
  // An opening cut short, or with an end off the grid.
  EXPECT_FALSE(wire::ParseOpening(body(opn).substr(0, body(opn).size() - 3) + "="));
  std::string off = body(opn);
  // Counted from the end: past the closing '=', five ships take 5 + 16 bytes each at two digits a
  // byte, 210 digits. From the first ship's start, + 2 skips its first byte and + 1 goes to the
  // low digit of the next. The column becomes 0x0a, 10, one past the last column.
  off[off.size() - 1 - 2 * (5 + 16) * 5 + 2 + 1] = 'a';  // the first ship's first column
  EXPECT_FALSE(wire::ParseOpening(off));
  // The undamaged answer still parses, so the refusals above come from the damage.
  EXPECT_TRUE(wire::ParseAnswer(body(ans)));
}

TEST(ResumeWire, TheMeetingAgainReadsBackAsWritten) {
  resume::Identity identity;
  // One byte set at the start of the id and one at the end of the key, so that swapped bytes or
  // lost zeros would show.
  identity.id[0] = 0xab;
  identity.key[31] = 0x01;
  const wire::Resume resume{identity.id, fair::Digest{7, 8, 9}, 1234};
  const fair::Digest digest{0xff, 0};
  const std::string gid = wire::EncodeIdentity(identity), rsm = wire::EncodeResume(resume),
                    dig = wire::EncodeDigest(digest);
  EXPECT_EQ(wire::SplitTag(gid).tag, wire::kIdentityTag);
  EXPECT_EQ(wire::ParseIdentity(wire::SplitTag(gid).body), identity);
  EXPECT_EQ(wire::SplitTag(rsm).tag, wire::kResumeTag);
  EXPECT_EQ(wire::ParseResume(wire::SplitTag(rsm).body), resume);
  EXPECT_EQ(wire::SplitTag(dig).tag, wire::kDigestTag);
  EXPECT_EQ(wire::ParseDigest(wire::SplitTag(dig).body), digest);
}

TEST(ResumeWire, OnlyTheExactMeetingIsRead) {
  const std::string id(32, 'a'), proof(64, 'b');
  // Ends just before the count, so each check adds its own: 0 and 100000 are the bounds still
  // taken, 100001 is refused. Unlike the numbers of a placement, "01" is refused too.
  const std::string good = "=RSM=" + id + "=" + proof + "=";
  ASSERT_TRUE(wire::ParseResume(wire::SplitTag(good + "0=").body));
  ASSERT_TRUE(wire::ParseResume(wire::SplitTag(good + "100000=").body));
  for (const std::string& text :
       {good + "=", good + "01=", good + "-1=", good + "100001=", good + "1a=", good + "1",
        good + "1=x=", "=RSM=" + id + "A=" + proof + "=1=", "=RSM=" + id + "=" + proof + "0=1=",
        "=RSM=" + id.substr(2) + "=" + proof + "=1="}) {
    SCOPED_TRACE(text);
    EXPECT_FALSE(wire::ParseResume(wire::SplitTag(text).body));
  }
  EXPECT_FALSE(wire::ParseIdentity(wire::SplitTag("=GID=" + id + "=").body));
  EXPECT_FALSE(wire::ParseIdentity(wire::SplitTag("=GID=" + id + "=" + proof + "=x=").body));
  EXPECT_FALSE(wire::ParseDigest(wire::SplitTag("=DIG=" + id + "=").body));
  // The length is right at 64, so it is the 'G', no hex digit, that gets this refused.
  EXPECT_FALSE(wire::ParseDigest(wire::SplitTag("=DIG=" + std::string(64, 'G') + "=").body));
}

}  // namespace
}  // namespace kw::test
