/*
 * Checks the two forms of IoErrorText: one takes a system error code, the other a plain number,
 * and both fall back to "I/O error" and the number when they have no text for it.
 */
#include <gtest/gtest.h>

#include <cerrno>

#include "storage/IoErrors.h"

namespace kw {
namespace {

TEST(IoErrors, TheRealErrorChoosesTheText) {
  const std::pair<int, const char*> rows[] = {
      {ENOENT, "File not found"},
      {ENOTDIR, "Invalid filename"},
      {ENAMETOOLONG, "Invalid filename"},
      {EMFILE, "Too many open files"},
      {ENFILE, "Too many open files"},
      {EACCES, "File access denied"},
      {EPERM, "File access denied"},
      {EROFS, "File access denied"},
      {EISDIR, "File access denied"},
      {ENOSPC, "Disk full"},
      {EFBIG, "Disk full"},  // past the file-size limit: the same as a full disk to a player
      {EIO, "I/O error 5"},
  };
  for (auto [err, text] : rows)
    EXPECT_EQ(IoErrorText(std::error_code(err, std::generic_category())), text) << err;
}

TEST(IoErrors, NumbersWithATextOfTheirOwn) {
  // These numbers are not errno values: 5 here means denied access, while EIO, also 5 on Linux,
  // gives "I/O error 5" above. The argument's type picks the meaning.
  const std::pair<int, const char*> rows[] = {
      {2, "File not found"},
      {3, "Invalid filename"},
      {4, "Too many open files"},
      {5, "File access denied"},
      {100, "Read beyond end of file"},
      {101, "Disk full"},
      {106, "Invalid numeric input"},
      {7, "I/O error 7"},
      {103, "I/O error 103"},
  };
  for (auto [code, text] : rows) EXPECT_EQ(IoErrorText(code), text) << code;
}

}  // namespace
}  // namespace kw
