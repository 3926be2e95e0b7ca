// Whether a straight ship of a given length fits between two cells: the one line test of manual
// placement, automatic placement and a placement received from the remote player.
#pragma once

#include "game/Board.h"

namespace kw {

// True when both ends lie on the grid, on one row or one column, `length` cells apart counting
// both, and no cell between them (both included) holds a ship. Only ShipType is looked at.
bool ShipFits(const Boards& boards, int board, Coord from, Coord to, int length);

}  // namespace kw
