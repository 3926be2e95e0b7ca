// The playing time of a wave file, read from its header. It bounds every wait on a sound and
// keeps the durations when no audio device can be opened.
#pragma once

#include <filesystem>
#include <optional>

namespace kw::shell {

// Milliseconds of sound in a RIFF/WAVE file; nullopt when the file is missing or malformed.
std::optional<int> WavDurationMs(const std::filesystem::path& file);

}  // namespace kw::shell
