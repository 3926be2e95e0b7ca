// What a shot at a cell does to it and to the shooter's tally.
#pragma once

#include <cstdint>

#include "game/Board.h"

namespace kw {

struct ShotResult {
  bool hit = false;
  std::uint8_t state = kMiss;  // the cell's new State
  int tallyChange = 0;         // added to the shooter's Tally
  friend bool operator==(const ShotResult&, const ShotResult&) = default;
};

// A shot at a ship is a hit and earns a point; a shot at water is a miss and costs one.
inline ShotResult ResolveShot(const TCell& cell) {
  if (cell.ShipType != kNoShip) return {true, kHit, +1};
  return {false, kMiss, -1};
}

}  // namespace kw
