/*
 * Checks a line's ends before its cells, so the board is read only at coordinates already known to
 * be on the grid.
 */
#include "game/ShipFits.h"

#include <algorithm>
#include <cstdlib>

namespace kw {

bool ShipFits(const Boards& boards, int board, Coord from, Coord to, int length) {
  if (!OnGrid(from.column, from.row) || !OnGrid(to.column, to.row)) return false;
  if (from.column != to.column && from.row != to.row) return false;
  // One difference is zero here, so the larger one measures the line: columns 2 to 5 give 3 + 1 =
  // 4 cells.
  const int cells = std::max(std::abs(to.column - from.column), std::abs(to.row - from.row)) + 1;
  if (cells != length) return false;
  for (int column = std::min(from.column, to.column); column <= std::max(from.column, to.column);
       ++column)
    for (int row = std::min(from.row, to.row); row <= std::max(from.row, to.row); ++row)
      if (boards(board, column, row).ShipType != kNoShip) return false;
  return true;
}

}  // namespace kw
