// Lines of a ship laid from one end in one direction on a board that already holds another
// ship. Placing by hand, placing at random and a peer's placement must all agree on them: a
// line fits when every cell from its first end to its far end, both included, lies on the grid
// and holds no ship.
#pragma once

#include <algorithm>
#include <vector>

#include "game/Board.h"
#include "support/Fleets.h"

namespace kw::test {

enum class Way { Down, Up, Right, Left };  // in the order of the random direction codes

struct ShipLine {
  const char* what;
  ShipAt existing;  // already on the board
  int type;         // the ship being laid
  Cell first;       // the end laid first: the first click, the drawn cell, a PLC's c1, r1
  Way way;          // from the first end towards the far end
  bool fits;
};

// The random direction code that lays a ship from its drawn cell this way.
inline int RandomDirection(Way way) { return static_cast<int>(way); }

inline Cell FarEnd(const ShipLine& line) {
  const int span = ShipSpan(line.type);
  const auto [c, r] = line.first;
  switch (line.way) {
    case Way::Down: return {c, r + span};
    case Way::Up: return {c, r - span};
    case Way::Right: return {c + span, r};
    case Way::Left: return {c - span, r};
  }
  return line.first;
}

// The ship the line lays, top or left end first.
inline ShipAt LaidShip(const ShipLine& line) {
  const Cell far = FarEnd(line);
  const Cell& a = line.first;
  return {line.type, std::min(a.first, far.first), std::min(a.second, far.second),
          std::max(a.first, far.first), std::max(a.second, far.second)};
}

inline const std::vector<ShipLine>& ShipLines() {
  static const std::vector<ShipLine> lines = {
      {"left, the far cell on a ship",
       {kDestroyer, 2, 4, 2, 5},
       kKeelwar,
       {5, 5},
       Way::Left,
       false},
      {"left to column 0 beside a ship",
       {kDestroyer, 0, 6, 1, 6},
       kKeelwar,
       {3, 5},
       Way::Left,
       true},
      {"left from the last column onto a ship beside it",
       {kSubmarine, 8, 4, 8, 6},
       kDestroyer,
       {9, 5},
       Way::Left,
       false},
      {"up, the far cell on the end of a vertical ship",
       {kSubmarine, 5, 0, 5, 2},
       kKeelwar,
       {5, 5},
       Way::Up,
       false},
      {"up to row 0 beside a vertical ship",
       {kSubmarine, 6, 0, 6, 2},
       kKeelwar,
       {5, 3},
       Way::Up,
       true},
      {"right, the far cell on a ship in the last column",
       {kSubmarine, 9, 5, 9, 7},
       kKeelwar,
       {6, 5},
       Way::Right,
       false},
      {"right to the last column beside a ship",
       {kSubmarine, 9, 6, 9, 8},
       kKeelwar,
       {6, 5},
       Way::Right,
       true},
      {"down, the far cell on a ship in the last row",
       {kDestroyer, 4, 9, 5, 9},
       kKeelwar,
       {5, 6},
       Way::Down,
       false},
      {"down, a ship across the middle of the line",
       {kDestroyer, 2, 3, 3, 3},
       kAircraftCarrier,
       {3, 1},
       Way::Down,
       false},
      {"down to the last row beside a ship",
       {kDestroyer, 1, 9, 2, 9},
       kAircraftCarrier,
       {0, 5},
       Way::Down,
       true},
  };
  return lines;
}

}  // namespace kw::test
