/*
 * Walks the chunks of a RIFF/WAVE file until it reaches the samples, noting the format on the way.
 * The format chunk has to come before the data chunk, whose arrival ends the walk. A failed read,
 * a wrong signature or a missing chunk gives nullopt instead of a half-filled layout.
 */
#include "ui/shell/WavInfo.h"

#include <algorithm>
#include <array>
#include <climits>
#include <cstdint>
#include <cstring>
#include <cstdio>
#include <memory>

namespace kw::shell {
namespace {

std::uint16_t Le16(const unsigned char* p) { return static_cast<std::uint16_t>(p[0] | (p[1] << 8)); }

std::uint32_t Le32(const unsigned char* p) {
  // The top byte is widened first: shifted as an int, 128 or more would reach the sign bit.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace

std::optional<WavLayout> ReadWavLayout(const std::filesystem::path& file) {
  std::error_code ec;
  const auto fileSize = std::filesystem::file_size(file, ec);
  if (ec) return std::nullopt;
  // stdio, not a stream: a stream would set up the C++ locale at start-up for one header.
  std::unique_ptr<std::FILE, int (*)(std::FILE*)> in(std::fopen(file.c_str(), "rb"), &std::fclose);
  if (!in) return std::nullopt;
  auto read = [&in](auto& bytes) {
    return std::fread(bytes.data(), 1, bytes.size(), in.get()) == bytes.size();
  };
  std::array<unsigned char, 12> riff{};
  if (!read(riff) ||
      std::memcmp(riff.data(), "RIFF", 4) != 0 || std::memcmp(riff.data() + 8, "WAVE", 4) != 0)
    return std::nullopt;

  WavLayout layout;
  std::uint64_t offset = 12;
  while (offset + 8 <= fileSize) {
    std::array<unsigned char, 8> head{};
    if (offset > static_cast<std::uint64_t>(LONG_MAX) ||
        std::fseek(in.get(), static_cast<long>(offset), SEEK_SET) != 0 || !read(head))
      return std::nullopt;
    const std::uint64_t size = Le32(head.data() + 4);
    const std::uint64_t body = offset + 8;
    if (std::memcmp(head.data(), "fmt ", 4) == 0) {
      std::array<unsigned char, 16> fmt{};
      // Twelve bytes reach through the byte rate; the sample bits, at 14, need a chunk of 16.
      if (size < 12 || std::fread(fmt.data(), 1, std::min<std::uint64_t>(size, fmt.size()),
                                  in.get()) < 12)
        return std::nullopt;
      layout.format = Le16(fmt.data());
      layout.channels = Le16(fmt.data() + 2);
      layout.rate = Le32(fmt.data() + 4);
      layout.byteRate = Le32(fmt.data() + 8);
      layout.bits = size >= 16 ? Le16(fmt.data() + 14) : 0;
    } else if (std::memcmp(head.data(), "data", 4) == 0) {
      // DurationMs divides by this rate, so no layout leaves here with zero.
      if (layout.byteRate == 0) return std::nullopt;
      // A streaming writer may leave the size open; the file's end bounds it.
      layout.dataOffset = body;
      layout.dataBytes = std::min<std::uint64_t>(size, fileSize - body);
      return layout;
    }
    // Chunks are padded to even length: one of 5 bytes at offset 12 has its body at 20 and its
    // successor at 26.
    offset = body + size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace kw::shell
