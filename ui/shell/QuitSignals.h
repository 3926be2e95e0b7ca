// A logout, a shutdown or Ctrl+C ends a program with SIGTERM, SIGHUP or SIGINT. Caught, each
// closes the program the way its window's close box does, so that the close handler runs and
// the high scores are written.
#pragma once

#include <QObject>
#include <functional>

class QSocketNotifier;

namespace kw::shell {

class QuitSignals : public QObject {
 public:
  // onQuit runs on the UI thread when the first of the signals comes. Any signal after it has
  // its default effect again, so that a program that cannot close can still be stopped.
  explicit QuitSignals(std::function<void()> onQuit, QObject* parent = nullptr);
  ~QuitSignals() override;
  QuitSignals(const QuitSignals&) = delete;
  QuitSignals& operator=(const QuitSignals&) = delete;

 private:
  void Arrived();

  std::function<void()> onQuit_;
  QSocketNotifier* notifier_ = nullptr;
};

}  // namespace kw::shell
