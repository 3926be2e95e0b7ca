// Maps a media name as the program spells it ("Media\sounds\Hit.wav") onto a file below a
// folder: backslashes become separators, and each part matches a real entry whatever its
// letter case, so the names work on a case-sensitive file system too.
#pragma once

#include <filesystem>
#include <string_view>

namespace kw {

// The path of the file, or the name with its separators mapped when no such file exists.
std::filesystem::path ResolveMediaPath(std::string_view name,
                                       const std::filesystem::path& base = ".");

}  // namespace kw
