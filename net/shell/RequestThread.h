// A thread of its own for slow requests to a router or a daemon: the requests run there one after
// another, and each answer goes back to the owner on the UI thread, unless the owner is gone by
// then. The thread shares its state (Self, which derives from this) with the owner; it holds the
// state too, so that at exit it may finish alone once the owner has stopped waiting.
#pragma once

#include <pthread.h>

#include <QMetaObject>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>

namespace kw::shell {

template <class Self, class Owner>
class RequestThread {
 public:
  using Job = std::function<void(Self&)>;

  // Starts the thread, named for `ps` and debuggers, on a state that it then shares.
  static void Start(const std::shared_ptr<Self>& self, Owner& owner, const char* name) {
    self->owner_ = &owner;
    std::thread([self, name] { self->Run(name); }).detach();
  }

  void Enqueue(Job job) {
    {
      std::lock_guard lock(mutex);
      jobs_.push_back(std::move(job));
    }
    wake_.notify_one();
  }

  // Runs on the UI thread, unless the owner has gone by then.
  void Post(std::function<void(Owner&)> answer) {
    std::lock_guard lock(mutex);
    if (!owner_) return;
    Owner* owner = owner_;
    QMetaObject::invokeMethod(
        owner, [owner, answer = std::move(answer)] { answer(*owner); }, Qt::QueuedConnection);
  }

  // From the owner's destructor: no answer reaches it any more, `shared` changes what the
  // thread shares, and `last` runs as the final request. The owner waits for it at most waitMs.
  void Finish(Job last, int waitMs, const std::function<void()>& shared = {}) {
    std::unique_lock lock(mutex);
    owner_ = nullptr;
    if (shared) shared();
    jobs_.push_back(std::move(last));
    quit_ = true;
    wake_.notify_one();
    finishedChanged_.wait_for(lock, std::chrono::milliseconds(waitMs),
                              [this] { return finished_; });
  }

  // Guards jobs and what Self shares with the UI thread.
  std::mutex mutex;

 protected:
  // On the thread, after the last request; Self may hide it with its own.
  void Stopped() {}

 private:
  void Run(const char* name) {
    pthread_setname_np(pthread_self(), name);
    for (;;) {
      Job job;
      {
        std::unique_lock lock(mutex);
        wake_.wait(lock, [this] { return quit_ || !jobs_.empty(); });
        if (jobs_.empty()) break;
        job = std::move(jobs_.front());
        jobs_.pop_front();
      }
      job(static_cast<Self&>(*this));
    }
    static_cast<Self&>(*this).Stopped();
    std::lock_guard lock(mutex);
    finished_ = true;
    finishedChanged_.notify_all();
  }

  std::condition_variable wake_;
  std::condition_variable finishedChanged_;
  std::deque<Job> jobs_;
  bool quit_ = false;
  bool finished_ = false;
  Owner* owner_ = nullptr;
};

}  // namespace kw::shell
