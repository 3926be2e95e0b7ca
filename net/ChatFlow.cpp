/*
 * Shows chat lines in the chat window, opening it when hidden; SendMessage and btnChatClick have
 * empty bodies.
 */
#include "ui/MainLogic.h"

namespace kw {

void MainLogic::SendMessage(std::string_view text) { }
void MainLogic::PostMessage(std::string_view text) {
  p_.chat->AppendLine(text);
  if (!p_.chat->IsVisible()) p_.chat->Show();
  p_.chat->BringToFront();
}
void MainLogic::btnChatClick() { }

}  // namespace kw
