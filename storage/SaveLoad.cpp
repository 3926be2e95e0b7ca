/*
 * Shows an error text in a message box with an OK button, adding the closing full stop itself.
 */
#include "ui/MainLogic.h"

#include <string>

namespace kw {

void MainLogic::SaveGame1Click() { }
void MainLogic::LoadGame1Click() { }
TSavedGame MainLogic::SaveGame() { return {}; }
void MainLogic::LoadGame(const TSavedGame& record) { }
void MainLogic::ShowIoError(std::string_view text) {
  p_.ui->MessageBox(std::string(text) + ".", kAppTitle, BoxKind::Error, BoxButtons::Ok);
}

}  // namespace kw
