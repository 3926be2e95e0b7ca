/*
 * Turns a failed file call into a message: LastFileError wraps errno, and the error_code overload
 * maps related codes to one I/O number whose text the int overload gives.
 */
#include "storage/IoErrors.h"

#include <cerrno>

namespace kw {

std::string IoErrorText(int ioError) {
  switch (ioError) {
    case kFileNotFound: return "File not found";
    case kInvalidFilename: return "Invalid filename";
    case kTooManyOpenFiles: return "Too many open files";
    case kFileAccessDenied: return "File access denied";
    case kReadBeyondEndOfFile: return "Read beyond end of file";
    case kDiskFull: return "Disk full";
    case kInvalidNumericInput: return "Invalid numeric input";
    default: return "I/O error " + std::to_string(ioError);
  }
}

std::string IoErrorText(const std::error_code& error) {
  // Only in these categories is the value compared with errno constants.
  if (error.category() == std::generic_category() || error.category() == std::system_category()) {
    switch (error.value()) {
      case ENOENT: return IoErrorText(kFileNotFound);
      case ENOTDIR:
      case ENAMETOOLONG: return IoErrorText(kInvalidFilename);
      case EMFILE:
      case ENFILE: return IoErrorText(kTooManyOpenFiles);
      case EACCES:
      case EPERM:
      case EROFS:
      case EISDIR: return IoErrorText(kFileAccessDenied);
      case ENOSPC:
      case EDQUOT:
      case EFBIG: return IoErrorText(kDiskFull);
      default: break;
    }
  }
  // Not passed to the int overload, whose numbers mean other things: EIO, 5 on Linux, would read
  // "File access denied".
  return "I/O error " + std::to_string(error.value());
}

std::error_code LastFileError() {
  int err = errno;
  // Zero would mean success, so a failure that set no errno becomes EIO.
  return std::error_code(err != 0 ? err : EIO, std::generic_category());
}

}  // namespace kw
