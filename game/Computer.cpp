/*
 * The turn changes nothing; GetShotCoord returns false, leaving column and row untouched.
 */
#include "ui/MainLogic.h"

namespace kw {

void MainLogic::DoComputerTurn() { }
bool MainLogic::GetShotCoord(int& column, int& row) { return false; }

}  // namespace kw
