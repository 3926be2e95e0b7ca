// Where a window or the transport hands its events: the program's one Game or one of its parts,
// seen through the events that window has. The logic is built after the windows and the transport,
// since they are its ports, and is then attached to each of them once. An event that arrived before
// would have nowhere to go; rather than lose it, the program stops and says which part was
// never wired.
#pragma once

#include <QtGlobal>

namespace kw::shell {

template <class Logic>
class LogicLink {
 public:
  explicit LogicLink(const char* owner) : owner_(owner) {}
  LogicLink(const LogicLink&) = delete;
  LogicLink& operator=(const LogicLink&) = delete;

  void Attach(Logic& logic) { logic_ = &logic; }

  Logic& operator*() const {
    if (!logic_) qFatal("%s: an event arrived before the logic was attached", owner_);
    return *logic_;
  }
  Logic* operator->() const { return &**this; }

 private:
  const char* owner_;
  Logic* logic_ = nullptr;
};

}  // namespace kw::shell
