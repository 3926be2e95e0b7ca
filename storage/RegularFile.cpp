#include "storage/RegularFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <system_error>

#include "storage/IoErrors.h"

namespace kw {
namespace {

std::string ErrorText(int error) {
  return IoErrorText(std::error_code(error, std::generic_category()));
}

// What a file that is not regular is refused with: the text a folder gets.
std::string NotAFileText() { return ErrorText(EACCES); }

}  // namespace

RegularFile::~RegularFile() {
  if (fd_ >= 0) ::close(fd_);
}

std::optional<std::string> RegularFile::Open(const std::string& path) {
  // Looking first keeps a device or a pipe from being opened at all; the check on the open
  // file below catches one put in the file's place meanwhile.
  struct stat st {};
  if (::stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) return NotAFileText();
  int fd = ::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
  if (fd < 0) return ErrorText(errno);
  if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
    ::close(fd);
    return NotAFileText();
  }
  // A regular file is read blocking, so that a lock on it is waited for, not a failure.
  int flags = ::fcntl(fd, F_GETFL);
  if (flags >= 0) ::fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);
  if (fd_ >= 0) ::close(fd_);
  fd_ = fd;
  return std::nullopt;
}

std::optional<std::string> RegularFile::Read(std::size_t maxBytes, std::string& bytes) {
  if (fd_ < 0) return ErrorText(EBADF);
  char buffer[16384];
  while (maxBytes > 0) {
    ssize_t got = ::read(fd_, buffer, std::min(maxBytes, sizeof buffer));
    if (got < 0 && errno == EINTR) continue;
    if (got < 0) return ErrorText(errno);
    if (got == 0) break;
    bytes.append(buffer, static_cast<std::size_t>(got));
    maxBytes -= static_cast<std::size_t>(got);
  }
  return std::nullopt;
}

}  // namespace kw
