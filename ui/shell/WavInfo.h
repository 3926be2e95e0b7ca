// The playing time of a wave file, read from its header. It bounds every wait on a sound and
// keeps the durations when no audio device can be opened.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>

namespace kw::shell {

// What the header says of a RIFF/WAVE file's samples and where they lie.
struct WavLayout {
  std::uint16_t format = 0;  // 1: plain PCM
  std::uint16_t channels = 0;
  std::uint32_t rate = 0;
  std::uint32_t byteRate = 0;
  std::uint16_t bits = 0;
  std::uint64_t dataOffset = 0;
  std::uint64_t dataBytes = 0;  // bounded by the file's end

  int DurationMs() const { return static_cast<int>(dataBytes * 1000 / byteRate); }
};

// Nullopt when the file is missing or malformed.
std::optional<WavLayout> ReadWavLayout(const std::filesystem::path& file);

// Milliseconds of sound in a RIFF/WAVE file; nullopt when the file is missing or malformed.
inline std::optional<int> WavDurationMs(const std::filesystem::path& file) {
  const std::optional<WavLayout> layout = ReadWavLayout(file);
  if (!layout) return std::nullopt;
  return layout->DurationMs();
}

}  // namespace kw::shell
