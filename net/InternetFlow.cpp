/*
 * Defines the MainLogic members of the internet game with empty bodies.
 */
#include "ui/MainLogic.h"

namespace kw {

void MainLogic::StartInternetGame() { }
void MainLogic::InternetBoardMouseDown(Control grid, int x, int y) { }
void MainLogic::InternetbtnDonePlacingClick() { }

}  // namespace kw
