// Real files for the storage tests: a fresh folder per test and ways to make writes fail; and
// a saved game put into a harness's game.
#pragma once

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "storage/SavedGame.h"
#include "tests/support/FakePorts.h"

namespace kw::test {

namespace fs = std::filesystem;

// A new empty folder under the system's temporary folder, removed with everything in it.
class TempDir {
 public:
  TempDir() {
    static int serial = 0;
    path_ = fs::temp_directory_path() /
            ("kw-storage-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    fs::remove_all(path_);
    fs::create_directories(path_);
  }
  ~TempDir() {
    std::error_code ec;
    fs::permissions(path_, fs::perms::owner_all, fs::perm_options::add, ec);
    fs::remove_all(path_, ec);
  }
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;

  const fs::path& path() const { return path_; }
  std::string operator/(const std::string& name) const { return (path_ / name).string(); }

  // File names in the folder, sorted.
  std::vector<std::string> Names() const {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_))
      names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
  }

 private:
  fs::path path_;
};

inline std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

inline void WriteAll(const std::string& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
}

// While it lives, no file of this process can grow beyond `bytes`: a write past it fails
// with EFBIG, for root as for anyone, the way a full disk fails a write.
class FileSizeLimit {
 public:
  explicit FileSizeLimit(rlim_t bytes) {
    getrlimit(RLIMIT_FSIZE, &old_);
    oldSignal_ = std::signal(SIGXFSZ, SIG_IGN);
    rlimit limit = old_;
    limit.rlim_cur = bytes;
    setrlimit(RLIMIT_FSIZE, &limit);
  }
  ~FileSizeLimit() {
    setrlimit(RLIMIT_FSIZE, &old_);
    std::signal(SIGXFSZ, oldSignal_);
  }
  FileSizeLimit(const FileSizeLimit&) = delete;
  FileSizeLimit& operator=(const FileSizeLimit&) = delete;

 private:
  rlimit old_{};
  void (*oldSignal_)(int) = nullptr;
};

// Things in a file's place that are no regular file. A named pipe is made with bytes waiting
// in it and this end kept open, so that a reader or writer that opens it never blocks: code
// that treats it as a file then reads or replaces it instead of hanging the test.
class SpecialFile {
 public:
  static SpecialFile Fifo(const std::string& path, const std::string& waiting) {
    SpecialFile f;
    if (::mkfifo(path.c_str(), 0666) == 0) f.fd_ = ::open(path.c_str(), O_RDWR | O_NONBLOCK);
    if (f.fd_ >= 0 && !waiting.empty() && ::write(f.fd_, waiting.data(), waiting.size()) < 0)
      f.fd_ = -1;
    return f;
  }
  static SpecialFile Socket(const std::string& path) {
    SpecialFile f;
    f.fd_ = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    std::strncpy(address.sun_path, path.c_str(), sizeof address.sun_path - 1);
    if (f.fd_ >= 0 && ::bind(f.fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0)
      f.fd_ = -1;
    return f;
  }
  SpecialFile(SpecialFile&& other) noexcept : fd_(other.fd_) { other.fd_ = -1; }
  ~SpecialFile() {
    if (fd_ >= 0) ::close(fd_);
  }
  bool made() const { return fd_ >= 0; }

 private:
  SpecialFile() = default;
  int fd_ = -1;
};

// The kind of what is at a path: 'f' file, 'p' pipe, 's' socket, 'd' folder, 0 nothing.
inline char KindAt(const std::string& path) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) return 0;
  if (S_ISREG(st.st_mode)) return 'f';
  if (S_ISFIFO(st.st_mode)) return 'p';
  if (S_ISSOCK(st.st_mode)) return 's';
  if (S_ISDIR(st.st_mode)) return 'd';
  return '?';
}

// How a child process ended: its exit code, or the signal that killed it.
struct ChildEnd {
  bool exited = false;
  int code = -1;   // when exited
  int signal = 0;  // when killed
};

// Runs the body in a forked child and waits for it. What the body does to its process (limits,
// signals, a lower user) stays there; its return value is the child's exit code.
inline ChildEnd RunInChild(const std::function<int()>& body) {
  std::fflush(nullptr);
  pid_t pid = ::fork();
  if (pid == 0) ::_exit(body());
  ChildEnd end;
  int status = 0;
  if (pid < 0 || ::waitpid(pid, &status, 0) != pid) return end;
  if (WIFEXITED(status)) end.exited = true, end.code = WEXITSTATUS(status);
  if (WIFSIGNALED(status)) end.signal = WTERMSIG(status);
  return end;
}

// The unprivileged user that a root process becomes to meet permissions as a player does.
inline constexpr uid_t kNobody = 65534;

// Makes the calling process (a child of the test) an ordinary user, so that folder and file
// permissions bind it. False when that fails. A process that is no root is one already.
inline bool BecomeOrdinaryUser() {
  if (::geteuid() != 0) return true;
  return ::setgroups(0, nullptr) == 0 && ::setresgid(kNobody, kNobody, kNobody) == 0 &&
         ::setresuid(kNobody, kNobody, kNobody) == 0 && ::geteuid() == kNobody;
}

// What the harness has shown and noted so far, forgotten: the event log, the chat lines, the
// boxes, the status texts and the drawing. What is on the screen stays.
inline void Forget(Harness& h) {
  h.log.clear();
  h.chat.lines.clear();
  h.ui.boxes.clear();
  h.ui.statusHistory.clear();
  h.ui.ClearDrawing();
  h.ui.filled.clear();
}

// The game of a record's fields goes on at the harness, loaded as Load Game loads it, and what
// the load showed and noted is forgotten. False when the record was refused.
inline bool LoadQuietly(Harness& h, const SavedGameFields& fields) {
  h.game.saves().Load(EncodeSavedGame(fields));
  const bool loaded = h.ui.boxes.empty();
  Forget(h);
  return loaded;
}

}  // namespace kw::test
