/*
 * Walks the chunks of a RIFF/WAVE file from byte 12, takes the byte rate from "fmt " and the
 * length from "data", and divides them without reading a sample.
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

std::uint32_t Le32(const unsigned char* p) {
  // The top byte is widened to unsigned first: as an int, 0x80 or more shifted by 24 would not
  // fit.
  return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
}

}  // namespace

std::optional<int> WavDurationMs(const std::filesystem::path& file) {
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

  std::uint32_t byteRate = 0;
  std::uint64_t offset = 12;
  while (offset + 8 <= fileSize) {
    std::array<unsigned char, 8> head{};
    if (offset > static_cast<std::uint64_t>(LONG_MAX) ||
        std::fseek(in.get(), static_cast<long>(offset), SEEK_SET) != 0 || !read(head))
      return std::nullopt;
    const std::uint64_t size = Le32(head.data() + 4);
    const std::uint64_t body = offset + 8;
    if (std::memcmp(head.data(), "fmt ", 4) == 0) {
      std::array<unsigned char, 12> fmt{};
      if (size < fmt.size() || !read(fmt))
        return std::nullopt;
      byteRate = Le32(fmt.data() + 8);
    } else if (std::memcmp(head.data(), "data", 4) == 0) {
      // "fmt " has to come before "data"; this also keeps the division below from dividing by
      // zero.
      if (byteRate == 0) return std::nullopt;
      // A streaming writer may leave the size open; the file's end bounds it.
      const std::uint64_t bytes = std::min<std::uint64_t>(size, fileSize - body);
      // 44100 bytes at 88200 bytes a second give 500 ms; the product is 64 bits wide, so it cannot
      // wrap.
      return static_cast<int>(bytes * 1000 / byteRate);
    }
    // Chunks start on even offsets: one of 5 bytes at 12 has its body at 20 and the next chunk at
    // 26.
    offset = body + size + (size & 1);
  }
  return std::nullopt;
}

}  // namespace kw::shell
