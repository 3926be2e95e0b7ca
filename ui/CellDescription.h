// What the player looking at the screen may know of one cell of a grid, as a screen reader
// says it: the cell's name ("A1" to "J10": columns are letters left to right, rows are numbers
// top to bottom), then what the cell shows. A ship is named only where the view shows it.
#pragma once

#include <string>

#include "game/View.h"

namespace kw {

std::string CellName(int column, int row);

// `board` is 1 (the left grid) or 2 (the right grid); `view` is the match's as shown.
std::string DescribeCell(const Match& match, const View& view, int board, int column, int row);

}  // namespace kw
