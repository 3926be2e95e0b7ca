#include "storage/FileReplace.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdint>
#include <filesystem>
#include <system_error>

#include "storage/IoErrors.h"

namespace kw {
namespace fs = std::filesystem;
namespace {

std::string ErrorText(int error) {
  return IoErrorText(std::error_code(error, std::generic_category()));
}

// Closes the descriptor it holds when it goes.
class Descriptor {
 public:
  explicit Descriptor(int fd = -1) : fd_(fd) {}
  ~Descriptor() { Close(); }
  Descriptor(const Descriptor&) = delete;
  Descriptor& operator=(const Descriptor&) = delete;
  int get() const { return fd_; }
  bool ok() const { return fd_ >= 0; }
  void Reset(int fd) {
    Close();
    fd_ = fd;
  }
  // False, with errno, when closing reports a failed write.
  bool Close() {
    int fd = fd_;
    fd_ = -1;
    return fd < 0 || ::close(fd) == 0;
  }

 private:
  int fd_;
};

// A name beside the target that nothing else uses; short, so that it fits wherever the
// target's own name does.
fs::path FreshSibling(const fs::path& target) {
  static std::uint64_t counter = 0;
  std::uint64_t mix =
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  fs::path candidate;
  for (int attempt = 0; attempt < 100; ++attempt) {
    mix = (mix ^ ++counter) * 0x9E3779B97F4A7C15ull;
    std::string name = ".kw";
    for (int k = 0; k < 8; ++k) name += "0123456789abcdef"[(mix >> (4 * k + 32)) & 15];
    candidate = target.parent_path() / (name + ".tmp");
    std::error_code ec;
    if (!fs::exists(fs::symlink_status(candidate, ec))) break;
  }
  return candidate;
}

// Writes all the bytes from the start of the file; false with errno on failure.
bool WriteFromStart(int fd, std::string_view bytes) {
  std::size_t done = 0;
  while (done < bytes.size()) {
    ssize_t wrote =
        ::pwrite(fd, bytes.data() + done, bytes.size() - done, static_cast<off_t>(done));
    if (wrote < 0 && errno == EINTR) continue;
    if (wrote < 0) return false;
    done += static_cast<std::size_t>(wrote);
  }
  return true;
}

// How one way of writing the new file ended.
struct Outcome {
  enum Kind {
    kDone,
    kFailed,       // the write itself failed: error
    kNotMade,      // no temporary file could be made here: madeError is why
    kUnsupported,  // the file system has no unnamed files
  } kind;
  std::string error;
  int madeError = 0;
};
Outcome Done() { return {Outcome::kDone, {}, 0}; }
Outcome Failed(int error) { return {Outcome::kFailed, ErrorText(error), 0}; }
Outcome NotMade(int error) { return {Outcome::kNotMade, {}, error}; }
Outcome Unsupported() { return {Outcome::kUnsupported, {}, 0}; }

// Gives the written file the target's name: linked in directly when there is no target, else
// linked in under a fresh name and renamed over the target.
Outcome LinkOver(const std::string& from, int linkFlags, const fs::path& target, bool exists) {
  if (!exists && ::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, target.c_str(), linkFlags) == 0)
    return Done();
  if (!exists && errno != EEXIST) return errno == ENOENT ? Unsupported() : Failed(errno);
  for (int attempt = 0; attempt < 10; ++attempt) {
    fs::path fresh = FreshSibling(target);
    if (::linkat(AT_FDCWD, from.c_str(), AT_FDCWD, fresh.c_str(), linkFlags) != 0) {
      if (errno == EEXIST) continue;
      return errno == ENOENT ? Unsupported() : Failed(errno);
    }
    if (::rename(fresh.c_str(), target.c_str()) == 0) return Done();
    int error = errno;
    ::unlink(fresh.c_str());
    return Failed(error);
  }
  return Failed(EEXIST);
}

// The new file made without a name in the target's folder, so that a crash or a kill before
// it is complete leaves nothing behind; it gets a name only once it is whole.
Outcome ReplaceWithUnnamed(const fs::path& folder, const fs::path& target, bool exists,
                           std::optional<mode_t> mode, std::string_view bytes) {
  Descriptor file(::open(folder.c_str(), O_TMPFILE | O_WRONLY | O_CLOEXEC, 0666));
  if (!file.ok()) {
    // Kernels and file systems without unnamed files say so in these ways.
    if (errno == EOPNOTSUPP || errno == EISDIR || errno == EINVAL) return Unsupported();
    return NotMade(errno);
  }
  if (!WriteFromStart(file.get(), bytes)) return Failed(errno);
  if (mode) ::fchmod(file.get(), *mode);
  // Without /proc the file cannot be named; the named way is taken instead.
  const std::string self = "/proc/self/fd/" + std::to_string(file.get());
  return LinkOver(self, AT_SYMLINK_FOLLOW, target, exists);
}

// A named temporary file beside the target, renamed over it; removed again on failure.
Outcome ReplaceWithNamed(const fs::path& target, std::optional<mode_t> mode,
                         std::string_view bytes) {
  fs::path temp;
  Descriptor file;
  for (int attempt = 0; attempt < 10 && !file.ok(); ++attempt) {
    temp = FreshSibling(target);
    file.Reset(::open(temp.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0666));
    if (!file.ok() && errno != EEXIST) break;
  }
  if (!file.ok()) return NotMade(errno);
  auto fail = [&](int error) {
    ::unlink(temp.c_str());
    return Failed(error);
  };
  if (!WriteFromStart(file.get(), bytes)) return fail(errno);
  if (mode) ::fchmod(file.get(), *mode);
  if (!file.Close()) return fail(errno);
  if (::rename(temp.c_str(), target.c_str()) != 0) return fail(errno);
  return Done();
}

// The last way, where no file can be made beside the target: the target itself is rewritten,
// as a plain rewrite would. There is no old copy to fall back on, so a text that cannot fit is
// not begun.
std::optional<std::string> RewriteInPlace(Descriptor& file, std::optional<mode_t> mode,
                                          std::string_view bytes) {
  if (mode) ::fchmod(file.get(), *mode);
  rlimit limit{};
  if (::getrlimit(RLIMIT_FSIZE, &limit) == 0 && limit.rlim_cur != RLIM_INFINITY &&
      bytes.size() > limit.rlim_cur)
    return ErrorText(EFBIG);
  if (::fallocate(file.get(), FALLOC_FL_KEEP_SIZE, 0, static_cast<off_t>(bytes.size())) != 0 &&
      (errno == ENOSPC || errno == EDQUOT || errno == EFBIG))
    return ErrorText(errno);
  if (!WriteFromStart(file.get(), bytes)) return ErrorText(errno);
  if (::ftruncate(file.get(), static_cast<off_t>(bytes.size())) != 0) return ErrorText(errno);
  if (!file.Close()) return ErrorText(errno);
  return std::nullopt;
}

}  // namespace

std::optional<std::string> ReplaceFile(const std::string& path, std::string_view bytes,
                                       FileAccess access) {
  std::error_code ec;
  fs::path target = path;
  if (fs::is_symlink(target, ec)) {
    fs::path resolved = fs::weakly_canonical(target, ec);
    if (!ec) target = resolved;
  }
  // An existing target is opened for writing first: that changes nothing in it but meets the
  // same refusal that rewriting it would, and it is the way to rewrite it in place. A pipe, a
  // socket or a device in its place is no file to replace, and is never opened.
  struct stat st {};
  const bool exists = ::stat(target.c_str(), &st) == 0;
  Descriptor current;
  if (exists) {
    if (S_ISDIR(st.st_mode)) return ErrorText(EISDIR);
    if (!S_ISREG(st.st_mode)) return ErrorText(EACCES);
    current.Reset(::open(target.c_str(), O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!current.ok()) return ErrorText(errno);
    if (::fstat(current.get(), &st) != 0 || !S_ISREG(st.st_mode)) return ErrorText(EACCES);
    ::fcntl(current.get(), F_SETFL, ::fcntl(current.get(), F_GETFL) & ~O_NONBLOCK);
  }
  // The replacement keeps the permissions of the file it replaces, unless it is the owner's
  // alone; a new file gets the usual ones.
  std::optional<mode_t> mode;
  if (access == FileAccess::OwnerOnly)
    mode = S_IRUSR | S_IWUSR;
  else if (exists)
    mode = st.st_mode & 07777;
  const fs::path folder = target.has_parent_path() ? target.parent_path() : fs::path(".");

  Outcome outcome = ReplaceWithUnnamed(folder, target, exists, mode, bytes);
  if (outcome.kind == Outcome::kUnsupported) outcome = ReplaceWithNamed(target, mode, bytes);
  switch (outcome.kind) {
    case Outcome::kDone: return std::nullopt;
    case Outcome::kFailed: return outcome.error;
    default: break;
  }
  // No file could be made beside the target, as in a folder that may not be written.
  if (!exists) return ErrorText(outcome.madeError);
  return RewriteInPlace(current, mode, bytes);
}

void IgnoreFileSizeSignal() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace kw
