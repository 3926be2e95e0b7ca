// The game's one alarm, on a single-shot QTimer of the UI thread: it rings
// ReconnectionEvents::OnAlarm through the game's gate, so that a box that is up holds the ring
// until it is closed.
#pragma once

#include <QTimer>

#include "ui/flow/Ports.h"
#include "ui/shell/LogicLink.h"

namespace kw {

class ReconnectionEvents;

namespace shell {

class QtAlarm : public Alarm {
 public:
  QtAlarm();

  void Attach(ReconnectionEvents& logic) { logic_.Attach(logic); }

  void Set(int milliseconds) override;
  void Cancel() override;
  // Set and not yet rung.
  bool pending() const { return timer_.isActive(); }

 private:
  void Ring();

  LogicLink<ReconnectionEvents> logic_{"QtAlarm"};
  QTimer timer_;
  int generation_ = 0;  // counts sets and cancels; a ring the gate still holds from before is void
};

}  // namespace shell
}  // namespace kw
