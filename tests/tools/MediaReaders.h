// Minimal readers for the files the media generator writes, independent of its writers,
// so a fault in either shows up as a mismatch.
#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

namespace kw::test {

using Bytes = std::vector<std::uint8_t>;

// A file that can't be opened yields an empty vector, not an error, and the parsers below turn
// that down by their size checks.
inline Bytes ReadAll(const std::filesystem::path& path) {
  std::ifstream file(path, std::ios::binary);
  return Bytes(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
}

// Starts at the last byte and shifts it up as the lower ones come in: the bytes 36 00 (hex) give
// 0, then 0 << 8 | 0x36 = 54. Nothing checks the index, so the caller must know that at + size
// lies within b.
inline std::uint32_t Le(const Bytes& b, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | b[at + i];
  return value;
}

inline std::uint32_t Be32(const Bytes& b, std::size_t at) {
  // Each byte is widened before its shift; left as a uint8_t it would be promoted to int, whose
  // sign bit a top byte of 0x80 or more would reach.
  return (std::uint32_t{b[at]} << 24) | (std::uint32_t{b[at + 1]} << 16) |
         (std::uint32_t{b[at + 2]} << 8) | b[at + 3];
}

struct Rgb {
  int r, g, b;
  bool operator==(const Rgb&) const = default;
};

struct Bitmap {
  int width = 0;
  int height = 0;
  std::vector<Rgb> pixels;  // top row first
  Rgb At(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// Uncompressed 24-bit BMP with a BITMAPINFOHEADER, either row order.
inline std::optional<Bitmap> ParseBmp(const Bytes& b) {
  // 54 is the 14-byte file header plus the 40-byte info header, so the fixed offsets read below
  // all exist.
  if (b.size() < 54 || b[0] != 'B' || b[1] != 'M') return std::nullopt;
  const std::uint32_t offset = Le(b, 10, 4);
  // A header longer than 40 bytes is accepted, because the pixels are found through the offset and
  // not by assuming they follow it.
  if (Le(b, 14, 4) < 40 || Le(b, 26, 2) != 1 || Le(b, 28, 2) != 24 || Le(b, 30, 4) != 0) {
    return std::nullopt;
  }
  Bitmap bitmap;
  bitmap.width = static_cast<std::int32_t>(Le(b, 18, 4));
  // A negative height means that the top row is stored first. The sign is kept here to pick the
  // row order, while the bitmap gets the plain size.
  const auto rawHeight = static_cast<std::int32_t>(Le(b, 22, 4));
  bitmap.height = rawHeight < 0 ? -rawHeight : rawHeight;
  if (bitmap.width <= 0 || bitmap.height <= 0) return std::nullopt;
  // Rows are padded to a multiple of four bytes: a width of 5 needs 15, and (15 + 3) / 4 * 4 gives
  // 16.
  const std::size_t rowBytes = (static_cast<std::size_t>(bitmap.width) * 3 + 3) / 4 * 4;
  if (offset + rowBytes * bitmap.height > b.size()) return std::nullopt;
  for (int y = 0; y < bitmap.height; ++y) {
    // With a height of 10 stored bottom up, y = 0 reads file row 9.
    const int fileRow = rawHeight > 0 ? bitmap.height - 1 - y : y;
    const std::size_t row = offset + rowBytes * fileRow;
    for (int x = 0; x < bitmap.width; ++x) {
      const std::size_t p = row + 3 * static_cast<std::size_t>(x);
      // The file stores blue, green, red.
      bitmap.pixels.push_back({b[p + 2], b[p + 1], b[p]});
    }
  }
  return bitmap;
}

struct Wave {
  int sampleRate = 0;
  int bits = 0;
  std::vector<double> samples;  // -1..1
  // Needs a parsed wave: ParseWav rejects a rate of zero or less, but a default Wave has rate 0.
  double Seconds() const { return static_cast<double>(samples.size()) / sampleRate; }
};

// Mono PCM RIFF/WAVE, 8 or 16 bits, chunks in any order.
inline std::optional<Wave> ParseWav(const Bytes& b) {
  // The RIFF size leaves out the first eight bytes and must match exactly, so a cut file and one
  // with extra bytes at the end both fail.
  if (b.size() < 12 || std::string(b.begin(), b.begin() + 4) != "RIFF" ||
      std::string(b.begin() + 8, b.begin() + 12) != "WAVE" || Le(b, 4, 4) + 8 != b.size()) {
    return std::nullopt;
  }
  Wave wave;
  // Samples can't be decoded before their width is known, so a data chunk ahead of the format is
  // passed over like an unknown one.
  bool haveFormat = false;
  for (std::size_t at = 12; at + 8 <= b.size();) {
    const std::string id(b.begin() + at, b.begin() + at + 4);
    const std::uint32_t size = Le(b, at + 4, 4);
    const std::size_t body = at + 8;
    if (body + size > b.size()) return std::nullopt;
    if (id == "fmt ") {
      if (size < 16 || Le(b, body, 2) != 1 || Le(b, body + 2, 2) != 1) return std::nullopt;
      wave.sampleRate = static_cast<int>(Le(b, body + 4, 4));
      wave.bits = static_cast<int>(Le(b, body + 14, 2));
      if (wave.sampleRate <= 0 || (wave.bits != 8 && wave.bits != 16)) return std::nullopt;
      // With one channel, a sample frame is exactly one sample: 1 or 2 bytes.
      if (Le(b, body + 12, 2) != static_cast<std::uint32_t>(wave.bits / 8)) return std::nullopt;
      haveFormat = true;
    } else if (id == "data" && haveFormat) {
      // Only whole samples are taken; an odd last byte of 16-bit data is dropped.
      for (std::size_t i = 0; i + wave.bits / 8 <= size; i += wave.bits / 8) {
        if (wave.bits == 8) {
          // 8-bit samples are unsigned around 128, so 0 becomes -1 and 255 becomes 127/128.
          wave.samples.push_back((b[body + i] - 128) / 128.0);
        } else {
          // The cast brings back the sign: 0x8000 becomes -32768, and so -1.
          wave.samples.push_back(static_cast<std::int16_t>(Le(b, body + i, 2)) / 32768.0);
        }
      }
      return wave;
    }
    // A chunk of odd size is followed by a pad byte that its size doesn't count: after 5 bytes the
    // next header is 6 further on.
    at = body + size + (size & 1);
  }
  return std::nullopt;
}

inline std::uint32_t ReferenceCrc32(const std::uint8_t* data, std::size_t size) {
  std::uint32_t crc = 0xFFFFFFFFu;
  for (std::size_t i = 0; i < size; ++i) {
    crc ^= data[i];
    // 0u - 1u is all ones and 0u - 0u is zero, so the polynomial is mixed in only when the bit
    // shifted out was set.
    for (int k = 0; k < 8; ++k) crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
  }
  return ~crc;
}

struct Png {
  int width = 0;
  int height = 0;
  std::vector<std::uint8_t> rgba;  // unfiltered rows
  int Alpha(int x, int y) const { return rgba[(static_cast<std::size_t>(y) * width + x) * 4 + 3]; }
};

// RGBA PNG whose zlib stream uses stored blocks and rows use no filter: what the generator
// writes. Every chunk CRC and the Adler-32 are checked.
inline std::optional<Png> ParsePng(const Bytes& b) {
  const std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  if (b.size() < 8 || !std::equal(std::begin(kSignature), std::end(kSignature), b.begin())) {
    return std::nullopt;
  }
  Png png;
  Bytes zlib;
  bool ended = false;
  for (std::size_t at = 8; at + 12 <= b.size() && !ended;) {
    const std::uint32_t length = Be32(b, at);
    if (at + 12 + length > b.size()) return std::nullopt;
    const std::string type(b.begin() + at + 4, b.begin() + at + 8);
    // The CRC covers the four type bytes and the data but not the length field, hence length + 4.
    if (ReferenceCrc32(&b[at + 4], length + 4) != Be32(b, at + 8 + length)) return std::nullopt;
    const std::size_t data = at + 8;
    if (type == "IHDR") {
      png.width = static_cast<int>(Be32(b, data));
      png.height = static_cast<int>(Be32(b, data + 4));
      if (b[data + 8] != 8 || b[data + 9] != 6) return std::nullopt;
    } else if (type == "IDAT") {
      // The zlib stream may be split over several IDAT chunks, at any byte, so it is joined before
      // it is read.
      zlib.insert(zlib.end(), b.begin() + data, b.begin() + data + length);
    } else if (type == "IEND") {
      ended = true;
    }
    at += 12 + length;
  }
  // Six bytes are the two of the header and the four of the Adler-32. The header, read as one
  // big-endian number, must divide by 31: 0x7801 is 30721 = 31 * 991.
  if (!ended || zlib.size() < 6 || ((zlib[0] << 8) | zlib[1]) % 31 != 0) return std::nullopt;
  Bytes raw;
  std::size_t at = 2;
  for (bool last = false; !last;) {
    // Bit 0 marks the last block and bits 1 and 2 are its type, 0 for stored. Stored data ends on
    // a byte boundary, so a byte index is enough to find the next block.
    if (at + 5 > zlib.size() || (zlib[at] & 0x06) != 0) return std::nullopt;
    last = zlib[at] & 1;
    const std::uint32_t length = Le(zlib, at + 1, 2);
    // The length is followed by its complement, so the two differ in all 16 bits.
    if ((length ^ Le(zlib, at + 3, 2)) != 0xFFFF || at + 5 + length > zlib.size()) {
      return std::nullopt;
    }
    raw.insert(raw.end(), zlib.begin() + at + 5, zlib.begin() + at + 5 + length);
    at += 5 + length;
  }
  // The Adler-32 sums start at 1 and 0: a single byte 0x41 makes both 0x42, giving 0x00420042.
  std::uint32_t a = 1, s = 0;
  for (std::uint8_t byte : raw) {
    a = (a + byte) % 65521;
    s = (s + a) % 65521;
  }
  if (at + 4 > zlib.size() || Be32(zlib, at) != ((s << 16) | a)) return std::nullopt;
  // The extra byte is the filter type before each row, which is checked and left out of rgba; a
  // width of 2 gives 9 bytes.
  const std::size_t rowBytes = 1 + 4 * static_cast<std::size_t>(png.width);
  if (raw.size() != rowBytes * png.height) return std::nullopt;
  for (int y = 0; y < png.height; ++y) {
    if (raw[rowBytes * y] != 0) return std::nullopt;
    png.rgba.insert(png.rgba.end(), raw.begin() + rowBytes * y + 1,
                    raw.begin() + rowBytes * (y + 1));
  }
  return png;
}

}  // namespace kw::test
