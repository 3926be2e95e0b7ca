// Where a ship anchored at a cell may end: the candidate end points of manual placement.
#pragma once

#include <vector>

#include "game/Board.h"

namespace kw {

// The end points `span` cells to the left, right, above and below the anchor, in that order,
// each offered when the whole line from the anchor to it lies on the grid and holds no ship.
std::vector<Coord> CandidateEndPoints(const Boards& boards, int board, Coord anchor, int span);

}  // namespace kw
