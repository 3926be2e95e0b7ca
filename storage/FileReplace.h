// Writing a whole file so that a failure never leaves it half written.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kw {

// Writes the bytes to a new file in the target's folder and puts it in the target's place. The
// new file has no name until it is whole (where the file system allows), so a crash or a kill
// leaves nothing behind. On failure the target is as it was and the error text (see
// IoErrors.h) is returned. Where no file can be made beside the target (a folder that may not
// be written), the target itself is rewritten in place. A target that exists but may not be
// written is refused, as rewriting it in place would be, and so is one that is no regular
// file; a symbolic link is followed, so the file it names is the one replaced, keeping its
// permissions.
// OwnerOnly: the file, new or replaced, may be read and written by its owner alone, for what
// must stay private.
enum class FileAccess { Kept, OwnerOnly };
std::optional<std::string> ReplaceFile(const std::string& path, std::string_view bytes,
                                       FileAccess access = FileAccess::Kept);

// Makes a write past the process's file-size limit (ulimit -f) fail with EFBIG, reported as
// "Disk full", instead of raising the signal whose default ends the program. The program
// entry calls it before anything is written.
void IgnoreFileSizeSignal();

}  // namespace kw
