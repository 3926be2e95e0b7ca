#include "game/Fleet.h"

namespace kw {

bool HasShip(const Boards& boards, int board, int type) {
  for (int column = 0; column < kGridSize; ++column)
    for (int row = 0; row < kGridSize; ++row)
      if (boards(board, column, row).ShipType == type) return true;
  return false;
}

bool WholeFleet(const Boards& boards, int board) {
  for (std::uint8_t type : kFleetTypes)
    if (!HasShip(boards, board, type)) return false;
  return true;
}

}  // namespace kw
