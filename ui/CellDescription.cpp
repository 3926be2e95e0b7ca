/*
 * Joins a cell's name to the ship or shot result that the given view lets the player know.
 */
#include "ui/CellDescription.h"

#include "ui/MainWindowTexts.h"

namespace kw {

std::string CellName(int column, int row) {
  // Both indexes count from zero, so column 2, row 4 gives "C5".
  return std::string(1, static_cast<char>('A' + column)) + std::to_string(row + 1);
}

std::string DescribeCell(const Match& match, const View& view, int board, int column, int row) {
  std::string text = CellName(column, row);
  text += kCellSeparator;
  // Must precede the lookup, so that no off-grid position reaches match.cell.
  if (!OnGrid(column, row)) return text + Tr(kCellUnknown);
  const TCell& cell = match.cell(board, column, row);
  const GridView& grid = view.grid(board);
  // A shown ship outranks the cell's state; only a hit is added after it.
  if (grid.fleetShown && ValidShipType(cell.ShipType)) {
    const std::string ship = ShipName(cell.ShipType);
    text += grid.owner == view.viewer ? YourShipText(ship)
                                      : TheirShipText(match.name(grid.owner), ship);
    if (cell.State == kHit) text += std::string(kCellSeparator) + Tr(kCellHit);
    return text;
  }
  switch (cell.State) {
    case kHit: return text + Tr(kCellHit);
    case kMiss: return text + Tr(kCellMiss);
    case kCandidate: return text + Tr(kCellEndPoint);
    // Without the fleet shown, "unknown" avoids revealing whether a ship lies there.
    default: return text + Tr(grid.fleetShown ? kCellWater : kCellUnknown);
  }
}

}  // namespace kw
