/*
 * Defines the MainLogic members of firing and winning with empty bodies; CheckSink answers false.
 */
#include "ui/MainLogic.h"

namespace kw {

void MainLogic::CannonFired(int board, int column, int row) { }
void MainLogic::CheckBoard(int board) { }
bool MainLogic::CheckSink(int board, int type) { return false; }
void MainLogic::DeclareVictory(int winner) { }
void MainLogic::DeclareLoss(int loser) { }

}  // namespace kw
