// What the screen shows of a match: for each grid, whether its fleet is shown, the ships drawn
// and the marks, and the order the grids are drawn in. The drawing and the screen reader both
// read it, so what a player may see of a ship is decided here alone.
#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "game/Match.h"

namespace kw {

enum class Mark : std::uint8_t { None, Hit, Miss, EndPoint };

// A ship as drawn: its type and its cells from the end it was laid from to the other.
struct ShipOnView {
  std::uint8_t type = kNoShip;
  Coord start;
  Coord end;
  friend bool operator==(const ShipOnView&, const ShipOnView&) = default;
};

struct GridView {
  int owner = 1;  // the player whose fleet lies on the board
  bool fleetShown = false;
  std::vector<ShipOnView> ships;  // none unless the fleet is shown; column by column
  std::array<std::array<Mark, kGridSize>, kGridSize> marks{};  // [column][row]
  friend bool operator==(const GridView&, const GridView&) = default;
};

struct View {
  Phase phase = Phase::Idle;
  int viewer = 1;                  // the player whose screen it is
  std::array<int, 2> order{1, 2};  // the boards, in drawing order
  std::array<GridView, 2> grids;   // [board - 1]
  const GridView& grid(int board) const { return grids[board == 2 ? 1 : 0]; }
  friend bool operator==(const View&, const View&) = default;
};

// No fleet is shown while the hand-over box is up, both once the game is over, else only the
// seated player's own (Battle Bob's stays hidden; against him the screen is always player 1's).
// The seated player's board is drawn first; board 1 where the screen is no one player's or
// always the person's.
View ViewOf(const Match& match, int localSeat, bool handOverShowing);
// One grid of that view.
GridView GridOf(const Match& match, int localSeat, bool handOverShowing, int board);

}  // namespace kw
