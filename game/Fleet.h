// What a board holds of a fleet.
#pragma once

#include <optional>
#include <utility>

#include "game/Board.h"

namespace kw {

// A ship of the type lies on the board.
bool HasShip(const Boards& boards, int board, int type);

// Where the ship of the type lies: its top or left end, then the other; none when it is not
// on the board.
std::optional<std::pair<Coord, Coord>> ShipEnds(const Boards& boards, int board, int type);

// Every ship type lies on the board.
bool WholeFleet(const Boards& boards, int board);

// Every flag of the set is raised: all five ships placed, or all five sunk.
inline bool AllSet(const FleetFlags& flags) {
  for (bool flag : flags)
    if (!flag) return false;
  return true;
}

}  // namespace kw
