/*
 * Runs shots, placements and restores directly on a match, without the turn flow, and compares the
 * whole result. Firing changes the board, the tallies and the sunk flags and reports who comes
 * next, but passing the turn and ending the game are separate calls. A match is a plain value, so
 * a case can be copied, changed and still compared with where it began.
 */
#include <gtest/gtest.h>

#include <array>
#include <vector>

#include "game/Match.h"
#include "support/Position.h"

namespace kw::test {
namespace {

// Fleet B on board 2 with every cell hit but the Destroyer's last, (8, 9).
Position OneCellLeft() {
  Position position = InPlay(GameKind::MultiPlayer);
  // These shots only mark cells and add nothing to a tally, which is why the case built on this
  // position ends with player 1 at 1 after the final hit.
  for (const ShipAt& ship : kFleetB)
    for (const Cell& cell : CellsOf(ship))
      if (cell != Cell{8, 9}) position.Shot(2, cell.first, cell.second);
  return position;
}

// A saved game whose Destroyer on board 2 was hit in both cells and never counted as sunk.
Match UncountedDestroyer() {
  MatchRecord record = InPlay(GameKind::MultiPlayer)
                           .Shot(2, 8, 8)
                           .Shot(2, 8, 9)
                           .Shot(2, 0, 0)
                           .Shot(2, 0, 1)
                           .Build()
                           .Record();
  // The flags are emptied by hand. Restoring takes them as they stand and does not work them out
  // from the marks, so the Destroyer stays unreported until the next shot at this board.
  record.sunk[2] = {};
  Match match;
  match.Restore(record);
  return match;
}

TEST(Match, AShotSaysWhatItHitWhatItSankAndWhoIsOnTurnNext) {
  using Types = std::vector<std::uint8_t>;
  struct Aim {
    int board, column, row, shooter;
  };
  struct Case {
    const char* what;
    Match before;
    Aim aim;
    ShotOutcome outcome;
    std::array<int, 2> tallies;  // of players 1 and 2 afterwards
  };
  const Position game = InPlay(GameKind::MultiPlayer);
  // Sinking is checked over the whole board, not just for the ship hit. In the last case (0, 2)
  // completes the Submarine, and the uncounted Destroyer is reported with it, slot 3 before slot
  // 4. Ships already flagged as sunk are not reported again, as the case with one cell left shows.
  const Case cases[] = {
      {"a miss costs the shooter a point", game, {2, 0, 5, 1}, {false, -1, {}, false, 2}, {-1, 0}},
      {"a hit earns one", game, {2, 5, 3, 1}, {true, +1, {}, false, 2}, {1, 0}},
      {"player 2's shot at board 1 hands the turn back to player 1",
       Position(game).Turn(2),
       {1, 0, 4, 2},
       {true, +1, {}, false, 1},
       {0, 1}},
      {"the shot that completes a ship sinks it",
       Position(game).Shot(2, 8, 8),
       {2, 8, 9, 1},
       {true, +1, Types{kDestroyer}, false, 2},
       {1, 0}},
      {"the last ship of the fleet: no one is on turn next",
       OneCellLeft(),
       {2, 8, 9, 1},
       {true, +1, Types{kDestroyer}, true, 0},
       {1, 0}},
      {"a shot for no seat counts to no tally",
       game,
       {2, 0, 5, 0},
       {false, -1, {}, false, 2},
       {0, 0}},
      {"every ship left sunk is reported, in fleet order",
       UncountedDestroyer(),
       {2, 0, 2, 1},
       {true, +1, Types{kSubmarine, kDestroyer}, false, 2},
       {1, 0}},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.what);
    // The shot is fired on a copy, so tc.before still tells who was on turn before it.
    Match match = tc.before;
    const Aim& aim = tc.aim;
    EXPECT_EQ(match.Fire(aim.board, aim.column, aim.row, aim.shooter), tc.outcome);
    EXPECT_EQ(match.cell(aim.board, aim.column, aim.row).State, tc.outcome.hit ? kHit : kMiss);
    EXPECT_EQ(match.tally(1), tc.tallies[0]);
    EXPECT_EQ(match.tally(2), tc.tallies[1]);
    for (std::uint8_t type : tc.outcome.sunk) EXPECT_TRUE(match.sunk(aim.board)[FleetSlot(type)]);
    EXPECT_EQ(match.onTurn(), tc.before.onTurn()) << "the shot alone passes no turn";
  }
}

TEST(Match, APlacementLaysTheShipFromItsTopOrLeftEndAndKeepsTheMarks) {
  struct Case {
    const char* what;
    Coord from, to;
    PlacementOutcome outcome;
  };
  const Case cases[] = {
      {"down a column, the lower end given first", {3, 5}, {3, 2}, {kKeelwar, {3, 2}, {3, 5}}},
      {"along a row, the right end given first", {6, 7}, {4, 7}, {kCarrier, {4, 7}, {6, 7}}},
      {"along a row, the left end given first", {8, 0}, {9, 0}, {kDestroyer, {8, 0}, {9, 0}}},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.what);
    const std::uint8_t type = tc.outcome.type;
    // Placed by hand: the end points offered from the first end, the second one among them.
    Match match = Position().EndPoints(1, tc.from.column, tc.from.row, ShipSpan(type));
    ASSERT_EQ(match.cell(1, tc.to.column, tc.to.row).State, kCandidate);

    EXPECT_EQ(match.Place(1, type, tc.from, tc.to), tc.outcome);

    const Coord first = tc.outcome.first, last = tc.outcome.last;
    int cells = 0;
    for (int column = 0; column < kGridSize; ++column)
      for (int row = 0; row < kGridSize; ++row) {
        const TCell& cell = match.cell(1, column, row);
        if (cell.ShipType == kNoShip) continue;
        ++cells;
        // Placing does not clear the candidate mark, so the second end alone differs in its state.
        // Every cell of the ship stores both ends, the top or left one first: a Keelwar given from
        // (3, 5) to (3, 2) holds 3, 2, 3, 5 in each.
        const bool marked = Coord{column, row} == tc.to;
        EXPECT_EQ(cell, (TCell{type, marked ? kCandidate : kUntouched, first.column, first.row,
                               last.column, last.row}))
            << column << "," << row;
      }
    // A span counts the steps between the ends, not the cells: the Keelwar's 3 takes it from row 2
    // to row 5, which is four cells.
    EXPECT_EQ(cells, ShipSpan(type) + 1);
    EXPECT_EQ(match.cell(2, first.column, first.row).ShipType, kNoShip) << "the other board";
  }
}

TEST(Match, ACopyIsItsOwnGame) {
  const Match start = InPlay(GameKind::MultiPlayer);
  Match original = start;
  const Match copy = original;
  // Board, tally, turn and phase all change here, so anything shared between the two would show up
  // in the copy.
  original.Fire(2, 5, 3, 1);
  original.PassTurn();
  original.End();
  EXPECT_EQ(copy, start);
  EXPECT_NE(copy, original);
  EXPECT_EQ(copy.cell(2, 5, 3).State, kUntouched);
  EXPECT_EQ(copy.tally(1), 0);
  EXPECT_EQ(copy.onTurn(), 1);
  EXPECT_TRUE(copy.playing());
  EXPECT_FALSE(copy.over());
}

TEST(Match, ARestoredRecordGoesOnWithTheTalliesOfTheMatchItIsRestoredInto) {
  // Two hits and a miss by player 1 make 1 + 1 - 1 = 1, a tally that must not turn up after the
  // restore.
  const Match saved = InPlay(GameKind::SinglePlayer, "Dora")
                          .ShotBy(1, 2, 8, 8)
                          .ShotBy(1, 2, 8, 9)
                          .ShotBy(1, 2, 0, 5)
                          .Turn(2);
  ASSERT_EQ(saved.tally(1), 1);
  // The target differs from the record in kind, names, phase and tallies, so each check below
  // tells whether a value was taken over or kept.
  Match match = InPlay(GameKind::MultiPlayer, "Anna", "Carl").ShotBy(2, 1, 9, 9).Over();
  ASSERT_EQ(match.tally(2), -1);

  match.Restore(saved.Record());

  EXPECT_EQ(match.boards(), saved.boards());
  EXPECT_EQ(match.sunk(1), saved.sunk(1));
  EXPECT_EQ(match.sunk(2), saved.sunk(2));
  EXPECT_EQ(match.kind(), GameKind::SinglePlayer);
  EXPECT_EQ(match.name(1), "Dora");
  EXPECT_EQ(match.name(2), "Battle Bob");
  EXPECT_EQ(match.onTurn(), 2);
  EXPECT_EQ(match.opponent(), 1);
  EXPECT_TRUE(match.sunk(2)[FleetSlot(kDestroyer)]);
  EXPECT_EQ(match.cell(2, 0, 5).State, kMiss);
  EXPECT_EQ(match.phase(), Phase::Playing);
  EXPECT_FALSE(match.placing()) << "nothing is being placed";
  EXPECT_EQ(match.tally(1), 0) << "the record holds no tallies";
  EXPECT_EQ(match.tally(2), -1);
}

TEST(Match, ARecordOfNoKindKeepsTheKind) {
  MatchRecord record = Position(GameKind::MultiPlayer).Names("Dora", "Emil").Build().Record();
  // Without a kind in the record the match keeps its own, but the names are still taken over.
  record.kind = GameKind::None;
  Match match = Position(GameKind::Internet);
  match.Restore(record);
  EXPECT_EQ(match.kind(), GameKind::Internet);
  EXPECT_EQ(match.name(1), "Dora");
  EXPECT_EQ(match.phase(), Phase::Idle) << "neither placing nor playing";
}

}  // namespace
}  // namespace kw::test
