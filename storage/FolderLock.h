// Programs writing the same file take turns through a lock on its folder.
#pragma once

#include <chrono>
#include <string>

namespace kw {

// An exclusive lock on a folder, held while the object lives. Advisory: it keeps out only those
// who ask for it. The folder, not the file, is locked, because the file is replaced by a new one
// on every write and a lock on the old one would guard nothing.
class FolderLock {
 public:
  // Waits up to `patience` for the lock. Without it (a folder that cannot be opened, or a holder
  // that never lets go, such as a stopped program) the caller goes on unlocked: each write is
  // whole either way, and a program must never hang on another.
  FolderLock(const std::string& folder, std::chrono::milliseconds patience);
  ~FolderLock();
  FolderLock(const FolderLock&) = delete;
  FolderLock& operator=(const FolderLock&) = delete;

  bool Held() const { return held_; }

 private:
  int fd_ = -1;
  bool held_ = false;
};

}  // namespace kw
