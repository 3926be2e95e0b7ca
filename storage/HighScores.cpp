#include "ui/MainLogic.h"

namespace kw {

void MainLogic::fillscorearray() { }
void MainLogic::writehighScores() { }
void MainLogic::searchScores(std::int32_t score, int player) { }
void MainLogic::TopScores1Click() { }

}  // namespace kw
