/*
 * Pins down what ViewOf derives from a match, the local seat and the hand-over flag: the fleets
 * shown, the order of the boards, the viewer and the marks. The first test runs a table of
 * situations through the same two shots and checks both grids each time. The other two fix the
 * order of the listed ships and the marks offered during placing.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/View.h"
#include "support/Position.h"

namespace kw::test {
namespace {

// Fleet A on board 1, fleet B on board 2, a hit on fleet A's Keelwar and a miss on board 2.
TEST(ViewOf, ShowsTheFleetsThePlayerAtTheScreenMaySeeAndDrawsTheirBoardFirst) {
  struct Case {
    const char* what;
    GameKind kind;
    // Seat 0 is a game at one machine, 1 the host and 2 the joiner of an internet game.
    int localSeat, onTurn;
    bool over, handOver;
    std::array<bool, 2> shown;  // the fleets of boards 1 and 2
    // Boards in drawing order. With both fleets hidden or both shown it is {1, 2}, even when
    // player 2 is the viewer.
    std::array<int, 2> order;
    int viewer;
  };
  const GameKind bob = GameKind::SinglePlayer, two = GameKind::MultiPlayer,
                 net = GameKind::Internet;
  const Case cases[] = {
      {"against Battle Bob", bob, 0, 1, false, false, {true, false}, {1, 2}, 1},
      {"on Battle Bob's turn", bob, 0, 2, false, false, {true, false}, {1, 2}, 1},
      {"one machine, player 1 on turn", two, 0, 1, false, false, {true, false}, {1, 2}, 1},
      {"one machine, player 2 on turn", two, 0, 2, false, false, {false, true}, {2, 1}, 2},
      {"the hand-over box up", two, 0, 2, false, true, {false, false}, {1, 2}, 2},
      {"the host, whose fleet is on board 2", net, 1, 2, false, false, {false, true}, {2, 1}, 1},
      {"the joiner, whose fleet is on board 2", net, 2, 1, false, false, {false, true}, {2, 1}, 2},
      {"a loaded internet game at one machine", net, 0, 1, false, false, {true, false}, {1, 2}, 1},
      {"over against Battle Bob", bob, 0, 1, true, false, {true, true}, {1, 2}, 1},
      {"over at one machine", two, 0, 2, true, false, {true, true}, {1, 2}, 2},
      {"over on the internet", net, 2, 1, true, false, {true, true}, {1, 2}, 2},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.what);
    Position position = InPlay(tc.kind).Shot(1, 0, 2).Shot(2, 9, 9).Turn(tc.onTurn);
    if (tc.over) position.Over();
    const Match match = position;

    const View view = ViewOf(match, tc.localSeat, tc.handOver);

    EXPECT_EQ(view.phase, match.phase());
    EXPECT_EQ(view.viewer, tc.viewer);
    EXPECT_EQ(view.order, tc.order);
    for (int board : {1, 2}) {
      const GridView& grid = view.grid(board);
      SCOPED_TRACE(board);
      // Only the host's numbering is crossed: for seat 1, board 2 gives 3 - 2 = 1, his own number.
      EXPECT_EQ(grid.owner, tc.localSeat == 1 ? 3 - board : board)
          << "the local fleet is on board 2";
      EXPECT_EQ(grid.fleetShown, tc.shown[board - 1]);
      // A hidden fleet must leave the list empty, so that its positions are not in the view at
      // all.
      EXPECT_EQ(grid.ships.size(), tc.shown[board - 1] ? 5u : 0u);
    }
    // The marks are on show whatever the fleets.
    EXPECT_EQ(view.grid(1).marks[0][2], Mark::Hit);
    EXPECT_EQ(view.grid(2).marks[9][9], Mark::Miss);
    EXPECT_EQ(view.grid(1).marks[9][9], Mark::None);
  }
}

TEST(ViewOf, ListsTheShipsColumnByColumnFromTheirTopOrLeftEnd) {
  const View view = ViewOf(InPlay(GameKind::MultiPlayer), 0, false);
  // Vector equality checks the order too: by column, then row, of the first end, so (0,0) comes
  // before (0,2).
  EXPECT_EQ(view.grid(1).ships, (std::vector<ShipOnView>{{kAircraftCarrier, {0, 0}, {4, 0}},
                                                         {kKeelwar, {0, 2}, {0, 5}},
                                                         {kCarrier, {2, 2}, {4, 2}},
                                                         {kDestroyer, {6, 9}, {7, 9}},
                                                         {kSubmarine, {9, 5}, {9, 7}}}));
}

TEST(ViewOf, OffersTheEndPointsOfAPlacementAsMarks) {
  const Match match = Position(GameKind::MultiPlayer).EndPoints(1, 5, 5, 1);
  const View view = ViewOf(match, 0, false);
  EXPECT_EQ(view.phase, Phase::Placing);
  std::vector<Coord> marked;
  for (int column = 0; column < kGridSize; ++column)
    for (int row = 0; row < kGridSize; ++row)
      if (view.grid(1).marks[column][row] == Mark::EndPoint) marked.push_back({column, row});
  // The four neighbours of (5,5), in the order of the scan above: columns first, then rows.
  EXPECT_EQ(marked, (std::vector<Coord>{{4, 5}, {5, 4}, {5, 6}, {6, 5}}));
}

}  // namespace
}  // namespace kw::test
