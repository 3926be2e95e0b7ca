#include "net/flow/ChatLog.h"

#include <string>

#include "net/Framing.h"
#include "net/NetTexts.h"
#include "net/WireCodec.h"
#include "ui/flow/Game.h"

namespace kw {

EventGate& ChatLog::Gate() { return game_.gate(); }

void ChatLog::OnSend(std::string_view text) { Say(text); }

void ChatLog::Say(std::string_view text) {
  // With no role chosen there is no remote player: the line is player 1's, as at one machine.
  const int seat = game_.internet().role() == InternetRole::Joiner ? 2 : 1;
  const std::string line = game_.match().name(seat) + std::string(net::kSays) +
                           std::string(net::kLineBreak) + std::string(text);
  Post(line);
  // Without a connection the line stays in the log: a chat window that a saved game brought up
  // must not report a connection problem and stop a game at this machine.
  // A line written while the friend is away is kept, to go when they are back.
  if ((p_.net && p_.net->IsOpen()) || game_.reconnection().waiting())
    game_.internet().Send(wire::EncodeChat(line, kMaxFrameBytes));
}

void ChatLog::Post(std::string_view text) {
  p_.chat->AppendLine(text);
  if (!p_.chat->IsVisible()) p_.chat->Show();
  p_.chat->BringToFront();
}

void ChatLog::Note(std::string_view text) { p_.chat->AppendLine(text); }

void ChatLog::Show() { p_.chat->Show(); }

}  // namespace kw
