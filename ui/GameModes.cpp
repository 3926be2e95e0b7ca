#include "ui/MainLogic.h"

namespace kw {

void MainLogic::NewGame1Click() { }
void MainLogic::StartNewGame() { }
void MainLogic::StartSinglePlayerGame() { }
void MainLogic::StartMultiPlayerGame() { }
void MainLogic::ShowGame() { }
void MainLogic::HideGame() { }
bool MainLogic::GameUnderWay() const { return false; }

}  // namespace kw
