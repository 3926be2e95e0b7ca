// Geometry of the two 10 by 10 grids: 23-pixel cells with a 1-pixel line after each.
#pragma once

#include "game/Board.h"
#include "ui/Rect.h"

namespace kw {

inline constexpr int kCellSize = 23;
inline constexpr int kCellPitch = 24;  // cell plus its grid line
inline constexpr int kGridLineWidth = 1;

// Client areas inside the grids' 1-pixel frame: Board1 is 242 x 241 outside, Board2 243 x 243.
inline constexpr int kClientWidth[3] = {0, 240, 241};
inline constexpr int kClientHeight[3] = {0, 239, 241};

inline int GridIndex(int player) { return player == 1 ? 1 : 2; }

// The rectangle of cell (column, row), clipped to the grid's client area.
inline Rect CellRect(int player, int column, int row) {
  const int g = GridIndex(player);
  Rect r{column * kCellPitch, row * kCellPitch, column * kCellPitch + kCellSize,
         row * kCellPitch + kCellSize};
  if (r.right > kClientWidth[g]) r.right = kClientWidth[g];
  if (r.bottom > kClientHeight[g]) r.bottom = kClientHeight[g];
  return r;
}

// Cell (column, row) under a point of a grid's client area, or false when it falls on no cell.
inline bool MouseToCell(int x, int y, int& column, int& row) {
  if (x < 0 || y < 0) return false;
  const int c = x / kCellPitch;
  const int r = y / kCellPitch;
  if (!OnGrid(c, r)) return false;
  column = c;
  row = r;
  return true;
}

}  // namespace kw
