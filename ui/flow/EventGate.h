// Serialises every event into the core. An event that arrives while a handler is running (a
// modal box, a waiting sound) is queued and delivered, in order, after the outermost handler
// returns, so the core is never re-entered.
#pragma once

#include <deque>
#include <functional>
#include <utility>

namespace kw {

class EventGate {
 public:
  // Runs the event now when no handler is running, else queues it.
  void Run(std::function<void()> event) {
    if (depth_ > 0) {
      queue_.push_back(std::move(event));
      return;
    }
    Enter(event);
    while (depth_ == 0 && !queue_.empty()) {
      std::function<void()> next = std::move(queue_.front());
      queue_.pop_front();
      Enter(next);
    }
  }

  // Runs `wait` (a modal dialog that must see events, such as the connection events that close
  // the Internet Game dialog) with the gate open; queued events are delivered first.
  void OpenWhile(const std::function<void()>& wait) {
    const int saved = depth_;
    depth_ = 0;
    while (!queue_.empty()) {
      std::function<void()> next = std::move(queue_.front());
      queue_.pop_front();
      Enter(next);
    }
    wait();
    depth_ = saved;
  }

  bool busy() const { return depth_ > 0; }
  std::size_t pending() const { return queue_.size(); }

 private:
  void Enter(const std::function<void()>& event) {
    ++depth_;
    event();
    --depth_;
  }

  int depth_ = 0;
  std::deque<std::function<void()>> queue_;
};

}  // namespace kw
