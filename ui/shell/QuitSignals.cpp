/*
 * Carries the first quit signal out of its handler to the UI thread: the handler writes a byte to
 * a socket pair, and the notifier on the other end runs Arrived, which calls onQuit_. The pair is
 * process-wide, so one object at a time.
 */
#include "ui/shell/QuitSignals.h"

#include <sys/socket.h>
#include <unistd.h>

#include <QSocketNotifier>
#include <cerrno>
#include <csignal>

namespace kw::shell {
namespace {

constexpr int kQuitSignals[] = {SIGTERM, SIGHUP, SIGINT};

// The handler may only write: the UI thread reads the other end and does the closing.
int wakeFds[2] = {-1, -1};

void OnSignal(int number) {
  // The write may change errno, which the interrupted code may be about to read.
  const int saved = errno;
  const char byte = static_cast<char>(number);
  [[maybe_unused]] ssize_t wrote = ::write(wakeFds[1], &byte, 1);
  errno = saved;
}

void RestoreDefaults() {
  for (int number : kQuitSignals) std::signal(number, SIG_DFL);
}

}  // namespace

QuitSignals::QuitSignals(std::function<void()> onQuit, QObject* parent)
    : QObject(parent), onQuit_(std::move(onQuit)) {
  // Non-blocking, so the handler cannot stall and the read loop in Arrived ends once drained. On
  // failure no handler is installed.
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0, wakeFds) != 0) return;
  notifier_ = new QSocketNotifier(wakeFds[0], QSocketNotifier::Read, this);
  connect(notifier_, &QSocketNotifier::activated, this, [this] { Arrived(); });
  struct sigaction action {};
  action.sa_handler = OnSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  for (int number : kQuitSignals) ::sigaction(number, &action, nullptr);
}

QuitSignals::~QuitSignals() {
  // Before the closing, so that no later signal writes to a closed descriptor.
  RestoreDefaults();
  for (int& fd : wakeFds) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

void QuitSignals::Arrived() {
  char bytes[16];
  while (::read(wakeFds[0], bytes, sizeof bytes) > 0) {
  }
  notifier_->setEnabled(false);
  RestoreDefaults();
  if (onQuit_) onQuit_();
}

}  // namespace kw::shell
