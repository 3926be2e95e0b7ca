/*
 * Checks the rules of placement without a running game. ShipFits judges a line between two given
 * ends, CandidateEndPoints lists the ends that can be reached from an anchor, and DrawnShip turns
 * a random draw into a line. The first two read a board; the last knows only the edges of the
 * grid.
 */
#include <gtest/gtest.h>

#include "game/DrawnShip.h"
#include "game/EndPoints.h"
#include "game/ShipFits.h"

namespace kw {
namespace {

// A board 1 with one ship: the Keelwar on column 5, rows 2 to 5.
Boards WithKeelwar() {
  Boards b;
  // Only the type is set, so the tests below need nothing but ShipType to see a cell as taken.
  for (int row = 2; row <= 5; ++row) b(1, 5, row).ShipType = kKeelwar;
  return b;
}

TEST(ShipFits, TakesAStraightLineOfTheLengthOnFreeCellsOnly) {
  // The length counts cells with both ends included: columns 0 to 4 make 5, and columns 0 to 3 are
  // one short.
  struct Row {
    const char* what;
    Coord from, to;
    int length;
    bool fits;
  };
  const Row rows[] = {
      {"free row", {0, 0}, {4, 0}, 5, true},
      {"ends given backwards", {4, 0}, {0, 0}, 5, true},
      {"free column at the far edge", {9, 5}, {9, 9}, 5, true},
      {"one cell short", {0, 0}, {3, 0}, 5, false},
      {"not straight", {0, 0}, {1, 1}, 2, false},
      {"off the grid", {8, 0}, {10, 0}, 3, false},
      {"through the ship", {3, 3}, {6, 3}, 4, false},
      {"far end on the ship", {2, 2}, {5, 2}, 4, false},
      {"near end on the ship", {5, 5}, {5, 8}, 4, false},
      {"beside the ship", {4, 2}, {4, 5}, 4, true},
      {"along the ship, overlapping", {5, 0}, {5, 3}, 4, false},
  };
  const Boards b = WithKeelwar();
  for (const Row& row : rows)
    EXPECT_EQ(ShipFits(b, 1, row.from, row.to, row.length), row.fits) << row.what;
  // The other board is empty.
  EXPECT_TRUE(ShipFits(b, 2, {3, 3}, {6, 3}, 4));
}

TEST(CandidateEndPoints, OffersEachFreeDirectionLeftRightUpDown) {
  // Here the last argument is the span, not the length: 4 from (0, 0) gives (4, 0). The results
  // are vectors, so their order is checked too.
  const Boards b = WithKeelwar();
  EXPECT_EQ(CandidateEndPoints(b, 1, {0, 0}, 4), (std::vector<Coord>{{4, 0}, {0, 4}}))
      << "a corner offers right and down, column 0 and row 0 included";
  EXPECT_EQ(CandidateEndPoints(b, 1, {3, 7}, 2),
            (std::vector<Coord>{{1, 7}, {5, 7}, {3, 5}, {3, 9}}));
  EXPECT_EQ(CandidateEndPoints(b, 1, {3, 3}, 2), (std::vector<Coord>{{1, 3}, {3, 1}, {3, 5}}))
      << "right runs into the Keelwar at its far cell";
  EXPECT_EQ(CandidateEndPoints(b, 1, {6, 3}, 1), (std::vector<Coord>{{7, 3}, {6, 2}, {6, 4}}))
      << "left ends on the Keelwar";
}

TEST(DrawnShip, LaysTheShipDownUpRightOrLeftWhileItStaysOnTheGrid) {
  // The direction codes are 0 down, 1 up, 2 right and 3 left; another code, such as 4, gives no
  // ship.
  struct Row {
    RandomDraw draw;
    int span;
    std::optional<ShipLine> ship;
  };
  // The line starts at its top or left end whatever the direction, and its flag is true for a
  // column. Up from (3, 4) with span 2 gives (3, 2) to (3, 4). Down from row 6 with span 4 would
  // need row 10, so there is no ship.
  const Row rows[] = {
      {{3, 4, 0}, 2, ShipLine{{3, 4}, {3, 6}, true}},
      {{3, 4, 1}, 2, ShipLine{{3, 2}, {3, 4}, true}},
      {{3, 4, 2}, 2, ShipLine{{3, 4}, {5, 4}, false}},
      {{3, 4, 3}, 2, ShipLine{{1, 4}, {3, 4}, false}},
      {{0, 5, 0}, 4, ShipLine{{0, 5}, {0, 9}, true}},
      {{0, 6, 0}, 4, std::nullopt},
      {{4, 4, 1}, 4, ShipLine{{4, 0}, {4, 4}, true}},
      {{4, 3, 1}, 4, std::nullopt},
      {{9, 0, 2}, 1, std::nullopt},
      {{1, 0, 3}, 1, ShipLine{{0, 0}, {1, 0}, false}},
      {{0, 0, 3}, 1, std::nullopt},
      {{5, 5, 4}, 1, std::nullopt},
  };
  for (const Row& row : rows)
    EXPECT_EQ(DrawnShip(row.draw, row.span), row.ship)
        << row.draw.RandCol << "," << row.draw.RandRow << " dir " << row.draw.RandDir;
}

}  // namespace
}  // namespace kw
