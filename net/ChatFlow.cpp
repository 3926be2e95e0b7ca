#include "ui/MainLogic.h"

namespace kw {

void MainLogic::SendMessage(std::string_view text) { }
void MainLogic::PostMessage(std::string_view text) { }
void MainLogic::btnChatClick() { }

}  // namespace kw
