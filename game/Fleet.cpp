/*
 * Answers what lies on a board by scanning its cells afresh on each call, so nothing here has to
 * be kept in step when the boards change.
 */
#include "game/Fleet.h"

#include <algorithm>

namespace kw {

bool HasShip(const Boards& boards, int board, int type) {
  for (int column = 0; column < kGridSize; ++column)
    for (int row = 0; row < kGridSize; ++row)
      if (boards(board, column, row).ShipType == type) return true;
  return false;
}

std::optional<std::pair<Coord, Coord>> ShipEnds(const Boards& boards, int board, int type) {
  for (int column = 0; column < kGridSize; ++column)
    for (int row = 0; row < kGridSize; ++row) {
      const TCell& cell = boards(board, column, row);
      if (cell.ShipType != type) continue;
      // The first cell found speaks for the whole ship, as Match::Place writes the same two ends
      // into each cell; min and max put the top or left end first.
      return std::pair{
          Coord{std::min(cell.StartCol, cell.EndCol), std::min(cell.StartRow, cell.EndRow)},
          Coord{std::max(cell.StartCol, cell.EndCol), std::max(cell.StartRow, cell.EndRow)}};
    }
  return std::nullopt;
}

bool WholeFleet(const Boards& boards, int board) {
  for (std::uint8_t type : kFleetTypes)
    if (!HasShip(boards, board, type)) return false;
  return true;
}

}  // namespace kw
