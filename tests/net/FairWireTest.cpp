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
  auto body = [](const std::string& text) { return std::string(wire::SplitTag(text).body); };
  // A commitment far over any bound, one digit short, an upper-case digit, a field more.
  EXPECT_FALSE(wire::ParseCommitment("=" + std::string(1 << 20, 'a') + "="));
  EXPECT_FALSE(wire::ParseCommitment(body(cmt).erase(1, 1)));
  std::string upper = body(cmt);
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
  off[off.size() - 1 - 2 * (5 + 16) * 5 + 2 + 1] = 'a';  // the first ship's first column
  EXPECT_FALSE(wire::ParseOpening(off));
  EXPECT_TRUE(wire::ParseAnswer(body(ans)));
}

}  // namespace
}  // namespace kw::test
