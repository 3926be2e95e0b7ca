// Where one random draw lays a ship: from the drawn cell down, up, right or left.
#pragma once

#include <optional>

#include "game/Board.h"
#include "game/Random.h"

namespace kw {

struct ShipLine {
  Coord first;  // the top or left end
  Coord last;   // the other end
  bool vertical = false;
  friend bool operator==(const ShipLine&, const ShipLine&) = default;
};

// RandDir 0 lays the ship down from the drawn cell, 1 up, 2 right, 3 left; none when the far
// end would leave the grid or the direction is no direction. Other ships are not looked at.
std::optional<ShipLine> DrawnShip(const RandomDraw& draw, int span);

}  // namespace kw
