/*
 * Decides a sinking from the board alone: one cell of the ship gives the recorded line, which is
 * walked until a cell is not hit.
 */
#include "game/Sink.h"

namespace kw {

bool IsSunk(const Boards& boards, int board, int type) {
  const TCell* found = nullptr;
  for (int column = 0; column < kGridSize && !found; ++column)
    for (int row = 0; row < kGridSize && !found; ++row)
      if (boards(board, column, row).ShipType == type) found = &boards(board, column, row);
  if (!found) return false;

  const int c1 = found->StartCol, r1 = found->StartRow;
  const int c2 = found->EndCol, r2 = found->EndRow;
  const bool alongRow = AlongRow(GetBearing(c1, r1, c2, r2));
  const int from = alongRow ? c1 : r1;
  const int to = alongRow ? c2 : r2;
  const int step = to >= from ? 1 : -1;
  // The exit test follows the hit test so that the end cell counts too: from 4 to 2, cells 4, 3
  // and 2 are read.
  for (int i = from;; i += step) {
    const TCell& cell = alongRow ? boards(board, i, r1) : boards(board, c1, i);
    if (cell.State != kHit) return false;
    if (i == to) break;
  }
  return true;
}

}  // namespace kw
