/*
 * Encodes pictures and samples into complete BMP, WAV and PNG files held in byte vectors, and
 * writes such a vector to disk. The encoders append fields in file order through small helpers
 * that fix the byte order: little-endian for BMP and WAV, big-endian for PNG. Sizes are worked out
 * before they are written, as nothing is patched afterwards. PNG output also relies on the two
 * checksums here.
 */
#include "Files.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <fstream>
#include <string_view>
#include <system_error>

namespace kw::mediagen {
namespace {

void PutLe16(Bytes& out, std::uint32_t value) {
  out.push_back(static_cast<std::uint8_t>(value & 0xFF));
  out.push_back(static_cast<std::uint8_t>((value >> 8) & 0xFF));
}

// Low half first, so 0x12345678 is stored as 78 56 34 12.
void PutLe32(Bytes& out, std::uint32_t value) {
  PutLe16(out, value & 0xFFFF);
  PutLe16(out, value >> 16);
}

void PutBe32(Bytes& out, std::uint32_t value) {
  for (int shift = 24; shift >= 0; shift -= 8) {
    out.push_back(static_cast<std::uint8_t>((value >> shift) & 0xFF));
  }
}

void PutText(Bytes& out, std::string_view text) { out.insert(out.end(), text.begin(), text.end()); }

void PutPngChunk(Bytes& out, std::string_view type, const Bytes& data) {
  PutBe32(out, static_cast<std::uint32_t>(data.size()));
  // An index rather than a pointer, because the appends below may reallocate the vector. The
  // checksum covers type and data but not the length, and the length counts the data alone.
  const std::size_t typeStart = out.size();
  PutText(out, type);
  out.insert(out.end(), data.begin(), data.end());
  PutBe32(out, Crc32(out.data() + typeStart, out.size() - typeStart));
}

}  // namespace

// The value is inverted on entry and on exit, so passing an earlier result as crc continues it:
// two pieces checked in turn give the same value as both joined.
std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc) {
  static const std::array<std::uint32_t, 256> kTable = [] {
    std::array<std::uint32_t, 256> table{};
    for (std::uint32_t n = 0; n < 256; ++n) {
      std::uint32_t c = n;
      // Bits are taken lowest first, which is why the polynomial is in its reflected form and the
      // shifts go right.
      for (int k = 0; k < 8; ++k) c = (c & 1) ? 0xEDB88320u ^ (c >> 1) : c >> 1;
      table[n] = c;
    }
    return table;
  }();
  crc = ~crc;
  for (std::size_t i = 0; i < size; ++i) crc = kTable[(crc ^ data[i]) & 0xFF] ^ (crc >> 8);
  return ~crc;
}

std::uint32_t Adler32(const std::uint8_t* data, std::size_t size) {
  constexpr std::uint32_t kModulus = 65521;
  std::uint32_t a = 1;
  std::uint32_t b = 0;
  for (std::size_t i = 0; i < size; ++i) {
    // Reducing at every byte keeps both sums below 65521, so nothing overflows. Empty input gives
    // 1.
    a = (a + data[i]) % kModulus;
    b = (b + a) % kModulus;
  }
  return (b << 16) | a;
}

Bytes EncodeBmp(const RgbImage& image) {
  // Rounds the row up to a multiple of four: 23 pixels take 69 bytes and are stored as 72.
  const std::uint32_t rowBytes = (static_cast<std::uint32_t>(image.width) * 3 + 3) & ~3u;
  const std::uint32_t pixelBytes = rowBytes * static_cast<std::uint32_t>(image.height);
  constexpr std::uint32_t kHeaderBytes = 14 + 40;
  constexpr std::uint32_t kPixelsPerMetre = 2835;  // 72 dpi

  Bytes out;
  out.reserve(kHeaderBytes + pixelBytes);
  PutText(out, "BM");
  PutLe32(out, kHeaderBytes + pixelBytes);
  PutLe32(out, 0);
  PutLe32(out, kHeaderBytes);
  PutLe32(out, 40);
  PutLe32(out, static_cast<std::uint32_t>(image.width));
  PutLe32(out, static_cast<std::uint32_t>(image.height));  // positive: bottom-up
  PutLe16(out, 1);
  PutLe16(out, 24);
  PutLe32(out, 0);  // no compression
  PutLe32(out, pixelBytes);
  PutLe32(out, kPixelsPerMetre);
  PutLe32(out, kPixelsPerMetre);
  PutLe32(out, 0);
  PutLe32(out, 0);
  // The positive height in the header promises the bottom row first, so this loop's direction and
  // that sign must change together.
  for (int y = image.height - 1; y >= 0; --y) {
    for (int x = 0; x < image.width; ++x) {
      const Rgb8 p = image.At(x, y);
      out.push_back(p.b);
      out.push_back(p.g);
      out.push_back(p.r);
    }
    for (std::uint32_t pad = static_cast<std::uint32_t>(image.width) * 3; pad < rowBytes; ++pad) {
      out.push_back(0);
    }
  }
  return out;
}

Bytes EncodeWav(const std::vector<float>& samples, int sampleRate, int bitsPerSample) {
  // Any depth other than 8 is stored as two bytes while the header repeats the caller's number, so
  // pass only 8 or 16.
  const std::uint32_t bytesPerSample = bitsPerSample == 8 ? 1 : 2;
  const auto dataBytes = static_cast<std::uint32_t>(samples.size() * bytesPerSample);
  const std::uint32_t pad = dataBytes & 1;  // chunks are word-aligned

  Bytes out;
  out.reserve(44 + dataBytes + pad);
  PutText(out, "RIFF");
  // The RIFF size leaves out its own first eight bytes but includes the pad, while the data size
  // below excludes it. Three 8-bit samples give 36 + 3 + 1 = 40 here and 3 there, in a 48-byte
  // file.
  PutLe32(out, 36 + dataBytes + pad);
  PutText(out, "WAVE");
  PutText(out, "fmt ");
  PutLe32(out, 16);
  PutLe16(out, 1);  // PCM
  PutLe16(out, 1);  // mono
  PutLe32(out, static_cast<std::uint32_t>(sampleRate));
  PutLe32(out, static_cast<std::uint32_t>(sampleRate) * bytesPerSample);
  PutLe16(out, bytesPerSample);
  PutLe16(out, static_cast<std::uint32_t>(bitsPerSample));
  PutText(out, "data");
  PutLe32(out, dataBytes);
  for (float sample : samples) {
    const float clamped = std::clamp(sample, -1.0f, 1.0f);
    if (bytesPerSample == 1) {
      // Maps -1..1 to 1..255, so both directions swing equally around 128.
      out.push_back(static_cast<std::uint8_t>(128 + std::lround(clamped * 127.0f)));
    } else {
      const auto value = static_cast<std::int16_t>(std::lround(clamped * 32767.0f));
      PutLe16(out, static_cast<std::uint16_t>(value));
    }
  }
  if (pad) out.push_back(0);
  return out;
}

Bytes EncodePng(const RgbaImage& image) {
  Bytes out;
  const std::uint8_t kSignature[] = {0x89, 'P', 'N', 'G', '\r', '\n', 0x1A, '\n'};
  out.insert(out.end(), std::begin(kSignature), std::end(kSignature));

  Bytes header;
  PutBe32(header, static_cast<std::uint32_t>(image.width));
  PutBe32(header, static_cast<std::uint32_t>(image.height));
  header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter, no interlace
  PutPngChunk(out, "IHDR", header);

  Bytes raw;
  raw.reserve(static_cast<std::size_t>(image.height) * (1 + 4 * image.width));
  for (int y = 0; y < image.height; ++y) {
    raw.push_back(0);  // no filter on this row
    for (int x = 0; x < image.width; ++x) {
      const Rgba8 p = image.At(x, y);
      raw.insert(raw.end(), {p.r, p.g, p.b, p.a});
    }
  }

  // The zlib header; read as one big-endian number, the two bytes must be a multiple of 31, so
  // they cannot be changed separately.
  Bytes zlib = {0x78, 0x01};
  constexpr std::size_t kMaxStored = 65535;
  std::size_t offset = 0;
  // A stored block's length field has 16 bits, so longer data is split. A 256-pixel icon has 256 *
  // 1025 = 262400 raw bytes, which makes four full blocks and one of 260. Running the body first
  // gives even empty data its final block.
  do {
    const std::size_t length = std::min(kMaxStored, raw.size() - offset);
    const bool last = offset + length == raw.size();
    zlib.push_back(last ? 1 : 0);
    PutLe16(zlib, static_cast<std::uint32_t>(length));
    // The length is repeated with its bits inverted, as the format requires for stored blocks.
    PutLe16(zlib, static_cast<std::uint32_t>(~length & 0xFFFF));
    zlib.insert(zlib.end(), raw.begin() + static_cast<std::ptrdiff_t>(offset),
                raw.begin() + static_cast<std::ptrdiff_t>(offset + length));
    offset += length;
  } while (offset < raw.size());
  // The checksum is taken over the raw rows, not the blocks that wrap them.
  PutBe32(zlib, Adler32(raw.data(), raw.size()));
  PutPngChunk(out, "IDAT", zlib);
  PutPngChunk(out, "IEND", {});
  return out;
}

bool WriteBytes(const std::filesystem::path& path, const Bytes& bytes) {
  std::error_code error;
  std::filesystem::create_directories(path.parent_path(), error);
  // Only the error code matters: create_directories also returns false when the folders already
  // exist.
  if (error) return false;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  if (!file) return false;
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  // Flushing here brings late write errors into the result; the destructor would drop them
  // silently.
  return static_cast<bool>(file.flush());
}

}  // namespace kw::mediagen
