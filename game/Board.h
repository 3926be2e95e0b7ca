// The two 10 by 10 boards, the ship catalogue and the small pure helpers on them.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/FleetTable.h"

namespace kw {

inline constexpr int kGridSize = 10;

// Cell State codes.
inline constexpr std::uint8_t kUntouched = 0;
inline constexpr std::uint8_t kHit = 1;
inline constexpr std::uint8_t kMiss = 2;
inline constexpr std::uint8_t kCandidate = 3;

struct TCell {
  std::uint8_t ShipType = 0;
  std::uint8_t State = 0;
  std::int32_t StartCol = 0;
  std::int32_t StartRow = 0;
  std::int32_t EndCol = 0;
  std::int32_t EndRow = 0;

  friend bool operator==(const TCell&, const TCell&) = default;
};

// Board[player][column][row], player 1..2. Storage order is player, column, row (row fastest).
class Boards {
 public:
  TCell& operator()(int player, int column, int row) { return cells_[player - 1][column][row]; }
  const TCell& operator()(int player, int column, int row) const {
    return cells_[player - 1][column][row];
  }
  friend bool operator==(const Boards&, const Boards&) = default;

 private:
  std::array<std::array<std::array<TCell, kGridSize>, kGridSize>, 2> cells_{};
};

using FleetFlags = std::array<bool, kFleetSize>;  // in fleet order

// A cell of a board.
struct Coord {
  int column = 0;
  int row = 0;
  friend bool operator==(const Coord&, const Coord&) = default;
};

inline bool OnGrid(int column, int row) {
  return column >= 0 && column < kGridSize && row >= 0 && row < kGridSize;
}
inline bool ValidShipType(int type) { return FactsOf(type) != nullptr; }

// Slot of a ship type in the fleet-ordered flag sets; -1 for anything that is not a ship type.
int FleetSlot(int type);

// Span (length minus one) of a ship type; 0 for any other value.
int ShipSpan(int type);

// Display name of a type code; false (name untouched) for a code above 5.
bool GetShipName(int type, std::string& name);
std::string ShipName(int type);

// Direction from the first cell to the second; Up also for the same cell.
enum class Bearing : std::uint8_t { Up = 0, Left = 1, Down = 2, Right = 3 };
Bearing GetBearing(int c1, int r1, int c2, int r2);
inline bool AlongRow(Bearing bearing) {
  return bearing == Bearing::Left || bearing == Bearing::Right;
}

}  // namespace kw
