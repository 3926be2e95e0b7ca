#include <gtest/gtest.h>

#include "support/Position.h"
#include "ui/CellDescription.h"

namespace kw {
namespace {

using test::Position;

TEST(CellDescription, NamesColumnsByLetterAndRowsFromOne) {
  EXPECT_EQ(CellName(0, 0), "A1");
  EXPECT_EQ(CellName(2, 4), "C5");
  EXPECT_EQ(CellName(9, 9), "J10");
}

// Board 1 holds a Carrier at F2..F4, board 2 a Destroyer at C5..D5; a few shots on each.
Position Sample(GameKind kind) {
  Position position(kind);
  position.Names("Anna", kind == GameKind::SinglePlayer ? "Battle Bob" : "Carl")
      .Ship(1, {kCarrier, 5, 1, 5, 3})
      .Ship(2, {kDestroyer, 2, 4, 3, 4})
      .Shot(1, 5, 2)
      .Shot(1, 0, 0)
      .Shot(2, 2, 4)
      .Shot(2, 9, 9);
  return position;
}

// What the screen reader says of the cell on the screen at one machine.
std::string Describe(const Match& match, bool handOver, int board, int column, int row) {
  return DescribeCell(match, ViewOf(match, 0, handOver), board, column, row);
}

TEST(CellDescription, TellsOnlyWhatTheScreenShows) {
  struct Case {
    const char* what;
    GameKind kind;
    int current;
    bool over, handOver;
    int board, column, row;
    const char* expected;
  };
  const Case cases[] = {
      // Against Battle Bob: the own fleet is named, his never until the end.
      {"own ship", GameKind::SinglePlayer, 1, false, false, 1, 5, 1, "F2, your Carrier"},
      {"own ship hit", GameKind::SinglePlayer, 1, false, false, 1, 5, 2, "F3, your Carrier, hit"},
      {"own water", GameKind::SinglePlayer, 1, false, false, 1, 4, 4, "E5, water"},
      {"own miss", GameKind::SinglePlayer, 1, false, false, 1, 0, 0, "A1, miss"},
      {"Bob's hidden ship", GameKind::SinglePlayer, 1, false, false, 2, 3, 4, "D5, unknown"},
      {"Bob's hidden ship hit", GameKind::SinglePlayer, 1, false, false, 2, 2, 4, "C5, hit"},
      {"Bob's water", GameKind::SinglePlayer, 1, false, false, 2, 0, 0, "A1, unknown"},
      {"Bob on turn: still the human's view", GameKind::SinglePlayer, 2, false, false, 1, 5, 1,
       "F2, your Carrier"},
      {"Bob on turn: his fleet still hidden", GameKind::SinglePlayer, 2, false, false, 2, 3, 4,
       "D5, unknown"},
      {"the end shows Bob's fleet", GameKind::SinglePlayer, 1, true, false, 2, 3, 4,
       "D5, Battle Bobs Destroyer"},
      {"a miss", GameKind::SinglePlayer, 1, false, false, 2, 9, 9, "J10, miss"},
      // At one machine the view is the player's on turn.
      {"player 2's own ship", GameKind::MultiPlayer, 2, false, false, 2, 3, 4,
       "D5, your Destroyer"},
      {"player 2 sees no ship of player 1", GameKind::MultiPlayer, 2, false, false, 1, 5, 1,
       "F2, unknown"},
      {"player 1 sees no ship of player 2", GameKind::MultiPlayer, 1, false, false, 2, 3, 4,
       "D5, unknown"},
      {"hand-over: no fleet at all", GameKind::MultiPlayer, 1, false, true, 1, 5, 1, "F2, unknown"},
      {"hand-over: hits still show", GameKind::MultiPlayer, 1, false, true, 1, 5, 2, "F3, hit"},
      {"the end, player 2's fleet seen by 1", GameKind::MultiPlayer, 1, true, false, 2, 2, 4,
       "C5, Carls Destroyer, hit"},
  };
  for (const Case& c : cases) {
    Position position = Sample(c.kind);
    position.Playing().Turn(c.current);
    if (c.over) position.Over();
    EXPECT_EQ(Describe(position, c.handOver, c.board, c.column, c.row), c.expected) << c.what;
  }
}

TEST(CellDescription, AnInternetGameNamesOnlyTheLocalFleet) {
  // The local fleet is on board 2 on both machines.
  for (int seat : {1, 2}) {
    // The opponent's turn changes nothing.
    const Match match = Sample(GameKind::Internet).Playing().Turn(3 - seat);
    const View view = ViewOf(match, seat, false);
    EXPECT_EQ(DescribeCell(match, view, 2, 3, 4), "D5, your Destroyer") << seat;
    EXPECT_EQ(DescribeCell(match, view, 1, 5, 1), "F2, unknown") << seat;
    EXPECT_EQ(DescribeCell(match, view, 1, 5, 2), "F3, hit") << seat;
  }
}

TEST(CellDescription, PlacingShowsTheOfferedEndPoints) {
  // A Destroyer anchored at H7 may end at H8, among others.
  const Match match = Sample(GameKind::SinglePlayer).EndPoints(1, 7, 6, ShipSpan(kDestroyer));
  ASSERT_TRUE(match.placing());
  ASSERT_EQ(match.cell(1, 7, 7).State, kCandidate);
  EXPECT_EQ(Describe(match, false, 1, 7, 7), "H8, end point");
}

}  // namespace
}  // namespace kw
