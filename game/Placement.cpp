/*
 * Defines the MainLogic members of manual placement with empty bodies: a call changes neither the
 * board nor the placement state. The arguments are ignored, so no column, row, span or type makes
 * a difference to the result.
 */
#include "ui/MainLogic.h"

namespace kw {

void MainLogic::btnPlaceShipClick(Control button) { }
void MainLogic::PlaceBoat(int player, int column, int row) { }
void MainLogic::PlaceInProgress(int player, int column, int row, int span) { }
void MainLogic::SetPlacements(int player, int column, int row, int span) { }
void MainLogic::CheckHorizontal(int player, int row, int firstCol, int lastCol) { }
void MainLogic::CheckVertical(int player, int column, int firstRow, int lastRow) { }
void MainLogic::ClearPlacements(int player) { }
void MainLogic::SetEndPt(int player, int column, int row, int type) { }
void MainLogic::BoatPlaced(int player, int ac, int ar, int ec, int er, int type) { }
void MainLogic::PlaceVertical(int player, int column, int r1, int r2, int type) { }
void MainLogic::PlaceHorizontal(int player, int row, int c1, int c2, int type) { }
void MainLogic::SuccessPlace(int type) { }

}  // namespace kw
