// Reading a file whose name came from outside: it may name a pipe, a socket or a device.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace kw {

// A regular file open for reading. Anything else is refused before it is read, and opening
// never waits: a pipe with no writer or a device would otherwise hold the program.
class RegularFile {
 public:
  RegularFile() = default;
  ~RegularFile();
  RegularFile(const RegularFile&) = delete;
  RegularFile& operator=(const RegularFile&) = delete;

  // Opens the file; on failure the error text (see IoErrors.h). A folder, a pipe, a socket
  // and a device give "File access denied".
  std::optional<std::string> Open(const std::string& path);

  // Appends up to maxBytes from the current position to bytes; fewer only at the end of the
  // file. On failure the error text.
  std::optional<std::string> Read(std::size_t maxBytes, std::string& bytes);

 private:
  int fd_ = -1;
};

}  // namespace kw
