/*
 * Words a failed file operation in two steps: an operating-system error is first matched to one of
 * the numbers that have a text, and the int overload then gives that text through the translation
 * calls.
 */
#include "storage/IoErrors.h"

#include <cerrno>

#include "game/Translate.h"

namespace kw {

std::string IoErrorText(int ioError) {
  switch (ioError) {
    case kFileNotFound: return Tr(KW_TR("File not found"));
    case kInvalidFilename: return Tr(KW_TR("Invalid filename"));
    case kTooManyOpenFiles: return Tr(KW_TR("Too many open files"));
    case kFileAccessDenied: return Tr(KW_TR("File access denied"));
    case kReadBeyondEndOfFile: return Tr(KW_TR("Read beyond end of file"));
    case kDiskFull: return Tr(KW_TR("Disk full"));
    case kInvalidNumericInput: return Tr(KW_TR("Invalid numeric input"));
    default: return TrFill(KW_TR("I/O error %1"), {std::to_string(ioError)});
  }
}

std::string IoErrorText(const std::error_code& error) {
  // Only in these two categories is the value compared with errno constants.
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
  // Filled in here, not through the int overload: EIO is 5 on Linux and would come out as "File
  // access denied".
  return TrFill(KW_TR("I/O error %1"), {std::to_string(error.value())});
}

std::error_code LastFileError() {
  // An error_code of 0 would mean success.
  int err = errno;
  return std::error_code(err != 0 ? err : EIO, std::generic_category());
}

}  // namespace kw
