// The texts of failed file operations, chosen by the real error.
#pragma once

#include <string>
#include <system_error>

namespace kw {

// The I/O error numbers that have a text of their own.
inline constexpr int kFileNotFound = 2;
inline constexpr int kInvalidFilename = 3;
inline constexpr int kTooManyOpenFiles = 4;
inline constexpr int kFileAccessDenied = 5;
inline constexpr int kReadBeyondEndOfFile = 100;
inline constexpr int kDiskFull = 101;
inline constexpr int kInvalidNumericInput = 106;

// The text of an I/O error number: one of the seven above, else "I/O error <number>".
std::string IoErrorText(int ioError);

// The text of an operating-system error. Errors without a text of their own keep their own
// number, so "I/O error 5" never stands for a refused permission.
std::string IoErrorText(const std::error_code& error);

// The error the last failed standard-library file call left in errno; EIO when it left none.
std::error_code LastFileError();

}  // namespace kw
