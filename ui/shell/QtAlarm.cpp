#include "ui/shell/QtAlarm.h"

#include <algorithm>

#include "net/flow/NetEvents.h"

namespace kw::shell {

QtAlarm::QtAlarm() {
  timer_.setSingleShot(true);
  QObject::connect(&timer_, &QTimer::timeout, &timer_, [this] { Ring(); });
}

void QtAlarm::Set(int milliseconds) {
  ++generation_;
  timer_.start(std::max(0, milliseconds));
}

void QtAlarm::Cancel() {
  ++generation_;
  timer_.stop();
}

void QtAlarm::Ring() {
  ReconnectionEvents& logic = *logic_;
  const int generation = generation_;
  // While a box is up the ring waits in the gate; the core may set or cancel the alarm before
  // it gets there.
  logic.Gate().Run([this, &logic, generation] {
    if (generation == generation_) logic.OnAlarm();
  });
}

}  // namespace kw::shell
