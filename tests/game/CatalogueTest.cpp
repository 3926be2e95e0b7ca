/*
 * Checks the lookups from a ship's type code to its fleet slot, span and name, and the grid
 * geometry that turns two cells into a bearing and a mouse point into a cell.
 */
#include <gtest/gtest.h>

#include "game/Board.h"
#include "ui/GridGeometry.h"

namespace kw {
namespace {

// One row per ship type: its slot in the fleet (of the placed and the sunk ships), span and
// display name.
struct CatalogueRow {
  int type;
  int slot;
  int span;
  const char* name;
};

TEST(Catalogue, SlotsSpansAndNamesFollowTheCatalogue) {
  const CatalogueRow rows[] = {
      {0, -1, 0, "None!"},  {1, 1, 3, "Keelwar"},   {2, 0, 4, "Aircraft Carrier"},
      {3, 2, 2, "Carrier"}, {4, 3, 2, "Submarine"}, {5, 4, 1, "Destroyer"},
  };
  for (const CatalogueRow& row : rows) {
    SCOPED_TRACE(row.type);
    EXPECT_EQ(FleetSlot(row.type), row.slot);
    EXPECT_EQ(ShipSpan(row.type), row.span);
    // The known starting value shows that the call really wrote the name, even for code 0, which
    // counts as found and yields "None!".
    std::string name = "unchanged";
    EXPECT_TRUE(GetShipName(row.type, name));
    EXPECT_EQ(name, row.name);
  }
}

TEST(Catalogue, CodesAboveFiveHaveNoSpanAndLeaveTheNameAlone) {
  std::string name = "unchanged";
  EXPECT_FALSE(GetShipName(6, name));
  EXPECT_EQ(name, "unchanged");
  EXPECT_EQ(ShipSpan(6), 0);
  EXPECT_EQ(FleetSlot(6), -1);
}

TEST(Catalogue, BearingOfTheSecondCellFromTheFirst) {
  // Two equal cells have no direction of their own; they fall to Up.
  EXPECT_EQ(GetBearing(2, 5, 2, 5), Bearing::Up);
  EXPECT_EQ(GetBearing(2, 5, 2, 7), Bearing::Down);
  EXPECT_EQ(GetBearing(2, 5, 6, 5), Bearing::Right);
  EXPECT_EQ(GetBearing(6, 5, 2, 5), Bearing::Left);
  EXPECT_EQ(GetBearing(2, 7, 2, 5), Bearing::Up);
}

TEST(Catalogue, PointsMapToCellsAndTheOuterEdgeToNone) {
  int c = -1, r = -1;
  ASSERT_TRUE(MouseToCell(0, 0, c, r));
  EXPECT_EQ(c, 0);
  EXPECT_EQ(r, 0);
  // Cells are 24 points wide: x = 77 lies in column 3 and y = 190 in row 7. Ten cells end at 239,
  // so 240 is already outside.
  ASSERT_TRUE(MouseToCell(24 * 3 + 5, 24 * 7 + 22, c, r));
  EXPECT_EQ(c, 3);
  EXPECT_EQ(r, 7);
  EXPECT_FALSE(MouseToCell(240, 5, c, r));
  EXPECT_FALSE(MouseToCell(5, 240, c, r));
  EXPECT_FALSE(MouseToCell(-1, 5, c, r));
}

}  // namespace
}  // namespace kw
