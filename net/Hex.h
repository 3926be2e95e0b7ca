// Bytes as lower-case hex digits and back, for the fair game's messages and its saved file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace kw::hex {

inline void Put(std::string& out, const std::uint8_t* bytes, std::size_t size) {
  constexpr char kDigits[] = "0123456789abcdef";
  for (std::size_t i = 0; i < size; ++i) {
    out.push_back(kDigits[bytes[i] >> 4]);
    out.push_back(kDigits[bytes[i] & 0xF]);
  }
}

inline int Digit(char c) {
  if (c >= '0' && c <= '9') return c - '0';
  if (c >= 'a' && c <= 'f') return c - 'a' + 10;
  return -1;
}

// Exactly 2 * size lower-case digits.
inline bool Read(std::string_view text, std::uint8_t* bytes, std::size_t size) {
  if (text.size() != 2 * size) return false;
  for (std::size_t i = 0; i < size; ++i) {
    const int high = Digit(text[2 * i]), low = Digit(text[2 * i + 1]);
    if (high < 0 || low < 0) return false;
    bytes[i] = static_cast<std::uint8_t>(high << 4 | low);
  }
  return true;
}

inline std::string OfText(std::string_view text) {
  std::string out;
  out.reserve(2 * text.size());
  Put(out, reinterpret_cast<const std::uint8_t*>(text.data()), text.size());
  return out;
}

// False for an odd length or anything but lower-case digits.
inline bool ReadText(std::string_view digits, std::string& text) {
  if (digits.size() % 2 != 0) return false;
  text.resize(digits.size() / 2);
  return Read(digits, reinterpret_cast<std::uint8_t*>(text.data()), text.size());
}

}  // namespace kw::hex
