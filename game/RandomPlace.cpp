/*
 * Defines the MainLogic members of automatic placement with empty bodies; they place nothing.
 */
#include "ui/MainLogic.h"

namespace kw {

void MainLogic::btnRandomPlaceClick() { }
void MainLogic::RandomGenerate() { }
void MainLogic::RandomPlace(int player) { }
void MainLogic::TryPlacing(int player, int span, int type) { }

}  // namespace kw
