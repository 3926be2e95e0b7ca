/*
 * Builds the four points at distance span from the anchor and keeps those whose whole line
 * ShipFits accepts; the result may be empty.
 */
#include "game/EndPoints.h"

#include "game/ShipFits.h"

namespace kw {

std::vector<Coord> CandidateEndPoints(const Boards& boards, int board, Coord anchor, int span) {
  const Coord ends[] = {{anchor.column - span, anchor.row},
                        {anchor.column + span, anchor.row},
                        {anchor.column, anchor.row - span},
                        {anchor.column, anchor.row + span}};
  std::vector<Coord> offered;
  // The length counts both ends: a span of 4 covers 5 cells.
  for (const Coord& end : ends)
    if (ShipFits(boards, board, anchor, end, span + 1)) offered.push_back(end);
  return offered;
}

}  // namespace kw
