// The chat window, which is also the program's message log: the lines typed and sent, and the
// notes of the program. Every line is shown as it is given: a friend's line is theirs, whatever
// it says, so the program's own notes come here already in the player's language (Tr).
#pragma once

#include <string_view>

#include "net/flow/NetEvents.h"
#include "ui/flow/Ports.h"

namespace kw {

class Game;

class ChatLog final : public ChatEvents {
 public:
  ChatLog(Game& game, const Ports& ports) : game_(game), p_(ports) {}

  EventGate& Gate() override;
  void OnSend(std::string_view text) override;

  // A line in the log, the window brought up.
  void Post(std::string_view text);
  // A line in the log, for when the player opens it.
  void Note(std::string_view text);
  // The local player's line, posted and sent to the peer when connected.
  void Say(std::string_view text);
  void Show();

 private:
  Game& game_;
  Ports p_;
};

}  // namespace kw
