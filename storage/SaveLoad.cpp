#include "ui/MainLogic.h"

namespace kw {

void MainLogic::SaveGame1Click() { }
void MainLogic::LoadGame1Click() { }
TSavedGame MainLogic::SaveGame() { return {}; }
void MainLogic::LoadGame(const TSavedGame& record) { }
void MainLogic::ShowIoError(std::string_view) {}

}  // namespace kw
