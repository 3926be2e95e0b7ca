// Whether a ship has been sunk.
#pragma once

#include "game/Board.h"

namespace kw {

// True when the first cell of the type on the board (column by column, row by row) names a
// line of cells that are all hit. A ship that is not on the board is not sunk.
bool IsSunk(const Boards& boards, int board, int type);

}  // namespace kw
