#include <string>

#include "net/Framing.h"
#include "net/NetTexts.h"
#include "net/WireCodec.h"
#include "ui/flow/MainLogic.h"

namespace kw {

void MainLogic::SendMessage(std::string_view text) {
  // With no role chosen there is no remote player: the line is player 1's, as at one machine.
  const std::string& name = s.PlayerNames[s.Role == InternetRole::Joiner ? 2 : 1];
  const std::string line =
      name + std::string(net::kSays) + std::string(net::kLineBreak) + std::string(text);
  PostMessage(line);
  // Without a connection the line stays in the log: a chat window that a saved game brought up
  // must not report a connection problem and stop a game at this machine.
  if (p_.net && p_.net->IsOpen()) SendData(wire::EncodeChat(line, kMaxFrameBytes));
}

void MainLogic::PostMessage(std::string_view text) {
  p_.chat->AppendLine(text);
  if (!p_.chat->IsVisible()) p_.chat->Show();
  p_.chat->BringToFront();
}

void MainLogic::ShowChat() { p_.chat->Show(); }

void MainLogic::OnSend(std::string_view text) { SendMessage(text); }

}  // namespace kw
