// Byte-exact writers for the file formats the game reads: BMP pictures, PCM wave files, and
// PNG icons. Each builds the whole file in memory so the caller writes it in one go.
#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "Raster.h"

namespace kw::mediagen {

using Bytes = std::vector<std::uint8_t>;

// 24-bit, uncompressed, bottom-up rows padded to four bytes.
Bytes EncodeBmp(const RgbImage& image);

// Mono PCM; samples are clamped to -1..1. Eight-bit files are unsigned with silence at 128.
Bytes EncodeWav(const std::vector<float>& samples, int sampleRate, int bitsPerSample);

// 8-bit RGBA with stored (uncompressed) deflate blocks, so no compressor is needed.
Bytes EncodePng(const RgbaImage& image);

std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0);
std::uint32_t Adler32(const std::uint8_t* data, std::size_t size);

// Creates the parent folders; false when any step fails.
bool WriteBytes(const std::filesystem::path& path, const Bytes& bytes);

}  // namespace kw::mediagen
