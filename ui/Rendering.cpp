/*
 * Defines the board drawing routines with empty bodies, so a call draws nothing and leaves the
 * game state as it was.
 */
#include "ui/MainLogic.h"

namespace kw {

void MainLogic::PaintGame() { }
void MainLogic::ErasePaint(int player) { }
void MainLogic::ColorCell(int player, int column, int row, std::uint32_t rgb) { }
void MainLogic::PaintCellStates(int player) { }
void MainLogic::PaintShips(int player) { }
void MainLogic::PaintShip(int player, int column, int row) { }
void MainLogic::PaintPic(int player, const Rect& rect, Picture picture) { }

}  // namespace kw
