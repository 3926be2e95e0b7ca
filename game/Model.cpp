/*
 * Defines three MainLogic members that change nothing; CheckStatus answers false.
 */
#include "ui/MainLogic.h"

namespace kw {

void MainLogic::ResetGame() { }
void MainLogic::ShowButtons() { }
bool MainLogic::CheckStatus() const { return false; }

}  // namespace kw
