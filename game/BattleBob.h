// Battle Bob's choice of target on board 1, the board of the player he plays against.
#pragma once

#include <cstdint>
#include <optional>

#include "game/Board.h"

namespace kw {

// The cell Battle Bob aims at: pass 1 extends a line of hits at its open end, pass 2 probes
// beside a lone hit, each scanning column by column, row by row. Only the marks on board 1
// count: he never looks at the ships. None when no hit calls for a follow-up.
std::optional<Coord> BattleBobTarget(const Boards& boards);

// A cell he may still fire at at random: neither hit nor missed.
inline bool OpenForShot(std::uint8_t state) { return state != kHit && state != kMiss; }

// Board 1 still has such a cell.
bool HasOpenCell(const Boards& boards);

}  // namespace kw
