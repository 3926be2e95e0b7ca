/*
 * Checks the shot rules as plain functions on hand-built cells and boards, with no running game
 * behind them. One group covers the result of a shot, the score and when a ship is sunk or a fleet
 * complete; the other covers the target Battle Bob picks on board 1. Boards are changed step by
 * step within a test, so its lines depend on their order.
 */
#include <gtest/gtest.h>

#include "game/BattleBob.h"
#include "game/Fleet.h"
#include "game/Score.h"
#include "game/Shot.h"
#include "game/Sink.h"

namespace kw {
namespace {

TEST(ShotRules, AHitEarnsAPointAMissCostsOneAndNoScoreIsBelowNothing) {
  TCell water;
  TCell ship;
  ship.ShipType = kDestroyer;
  EXPECT_EQ(ResolveShot(water), (ShotResult{false, kMiss, -1}));
  EXPECT_EQ(ResolveShot(ship), (ShotResult{true, kHit, +1}));
  EXPECT_EQ(WinningScore(7), 7000);
  EXPECT_EQ(WinningScore(0), 0);
  // Floored at zero: a plain product would give -3000.
  EXPECT_EQ(WinningScore(-3), 0);
}

// The Carrier on row 4 from column 6 back to column 4: its ends recorded right to left.
Boards WithCarrier() {
  Boards b;
  // The start column, 6, is above the end column, 4, so a walk that only counts up from the start
  // would miss two cells.
  for (int c = 4; c <= 6; ++c) b(2, c, 4) = TCell{kCarrier, kUntouched, 6, 4, 4, 4};
  return b;
}

TEST(ShotRules, AShipIsSunkWhenEveryCellOfItsLineIsHit) {
  Boards b = WithCarrier();
  // No cells means no unhit cell either, yet absence must not count as sunk.
  EXPECT_FALSE(IsSunk(b, 2, kKeelwar)) << "a ship that is not there";
  b(2, 4, 4).State = kHit;
  b(2, 6, 4).State = kHit;
  EXPECT_FALSE(IsSunk(b, 2, kCarrier)) << "the middle cell is not hit";
  b(2, 5, 4).State = kMiss;
  EXPECT_FALSE(IsSunk(b, 2, kCarrier));
  b(2, 5, 4).State = kHit;
  EXPECT_TRUE(IsSunk(b, 2, kCarrier));
  EXPECT_FALSE(IsSunk(b, 1, kCarrier)) << "the other board";
}

TEST(ShotRules, FleetsArePlacedAndSunkWhole) {
  Boards b = WithCarrier();
  EXPECT_TRUE(HasShip(b, 2, kCarrier));
  EXPECT_FALSE(HasShip(b, 1, kCarrier));
  EXPECT_FALSE(WholeFleet(b, 2));
  int row = 0;
  // One bare cell per type, in column 0, rows 0 to 3, is enough: WholeFleet asks for types, not
  // full lines.
  for (std::uint8_t type : kFleetTypes)
    if (type != kCarrier) b(2, 0, row++).ShipType = type;
  EXPECT_TRUE(WholeFleet(b, 2));
  EXPECT_TRUE(AllSet({true, true, true, true, true}));
  EXPECT_FALSE(AllSet({true, true, true, true, false}));
}

TEST(BattleBobTarget, ExtendsALineThenProbesBesideALoneHit) {
  struct Row {
    const char* what;
    std::vector<std::pair<Coord, std::uint8_t>> marks;
    std::optional<Coord> target;
  };
  // The order of choice is fixed: left before right, up first. A closed line yields nothing even
  // with (4,2) untouched beside it.
  const Row rows[] = {
      {"no hit", {{{4, 4}, kMiss}}, std::nullopt},
      {"a line of two is extended at its open left end",
       {{{4, 4}, kHit}, {{5, 4}, kHit}},
       Coord{3, 4}},
      {"left is closed: the right end",
       {{{3, 4}, kMiss}, {{4, 4}, kHit}, {{5, 4}, kHit}},
       Coord{6, 4}},
      {"a vertical line upwards first", {{{2, 6}, kHit}, {{2, 7}, kHit}}, Coord{2, 5}},
      {"a lone hit is probed to its right", {{{7, 7}, kHit}}, Coord{8, 7}},
      {"a lone hit on the right edge: left", {{{9, 0}, kHit}}, Coord{8, 0}},
      {"a lone hit boxed in", {{{0, 0}, kHit}, {{1, 0}, kMiss}, {{0, 1}, kMiss}}, std::nullopt},
      {"a closed line is not probed as a lone hit",
       {{{5, 1}, kMiss}, {{5, 2}, kHit}, {{5, 3}, kHit}, {{5, 4}, kMiss}},
       std::nullopt},
  };
  for (const Row& row : rows) {
    Boards b;
    for (const auto& [cell, state] : row.marks) b(1, cell.column, cell.row).State = state;
    EXPECT_EQ(BattleBobTarget(b), row.target) << row.what;
  }
}

TEST(BattleBobTarget, RandomShotsGoOnlyWhereNothingWasFired) {
  Boards b;
  EXPECT_TRUE(OpenForShot(kUntouched));
  EXPECT_TRUE(OpenForShot(kCandidate));
  EXPECT_FALSE(OpenForShot(kHit));
  EXPECT_FALSE(OpenForShot(kMiss));
  for (int c = 0; c < kGridSize; ++c)
    for (int r = 0; r < kGridSize; ++r) b(1, c, r).State = (c + r) % 2 ? kHit : kMiss;
  EXPECT_FALSE(HasOpenCell(b));
  // The last corner, so the search must reach the grid's far end.
  b(1, 9, 9).State = kUntouched;
  EXPECT_TRUE(HasOpenCell(b));
}

}  // namespace
}  // namespace kw
