#include "storage/Latin1.h"

#include <cstdint>

namespace kw {
namespace {

constexpr char kUnstorable = '?';

// Length of the valid UTF-8 sequence at text[i] and its code point; 0 when none starts there.
std::size_t DecodeUtf8(std::string_view text, std::size_t i, char32_t& cp) {
  auto byte = [&](std::size_t k) { return static_cast<std::uint8_t>(text[k]); };
  std::uint8_t lead = byte(i);
  std::size_t length = 0;
  char32_t min = 0;
  if (lead < 0x80) {
    cp = lead;
    return 1;
  } else if ((lead & 0xE0) == 0xC0) {
    length = 2, cp = lead & 0x1F, min = 0x80;
  } else if ((lead & 0xF0) == 0xE0) {
    length = 3, cp = lead & 0x0F, min = 0x800;
  } else if ((lead & 0xF8) == 0xF0) {
    length = 4, cp = lead & 0x07, min = 0x10000;
  } else {
    return 0;
  }
  // This has to come before the continuation bytes are read, or a sequence cut off by the end of
  // the text would be read past it.
  if (i + length > text.size()) return 0;
  for (std::size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    cp = (cp << 6) | (byte(i + k) & 0x3F);
  }
  // Overlong forms and surrogates are not characters.
  if (cp < min || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) return 0;
  return length;
}

}  // namespace

std::string ToLatin1(std::string_view utf8, std::size_t maxChars) {
  std::string out;
  std::size_t i = 0;
  while (i < utf8.size() && out.size() < maxChars) {
    char32_t cp = 0;
    std::size_t length = DecodeUtf8(utf8, i, cp);
    if (length == 0) {
      out += kUnstorable;
      // Stepping one byte lets decoding resume at the next valid lead byte, so a three-byte
      // surrogate form gives three question marks.
      ++i;
      continue;
    }
    out += (cp < 32 || cp > 0xFF) ? kUnstorable : static_cast<char>(cp);
    i += length;
  }
  return out;
}

bool IsUtf8(std::string_view text, bool cutShort) {
  std::size_t i = 0;
  while (i < text.size()) {
    char32_t cp = 0;
    const std::size_t length = DecodeUtf8(text, i, cp);
    if (length == 0) break;
    i += length;
  }
  if (i == text.size()) return true;
  if (!cutShort) return false;
  // What is left must be the start of one character: a lead byte of a longer sequence and the
  // continuation bytes that fit before the end.
  const auto lead = static_cast<std::uint8_t>(text[i]);
  const std::size_t needed = (lead & 0xE0) == 0xC0 ? 2 : (lead & 0xF0) == 0xE0 ? 3
                             : (lead & 0xF8) == 0xF0                ? 4
                                                                    : 0;
  if (needed == 0 || text.size() - i >= needed) return false;
  for (std::size_t k = i + 1; k < text.size(); ++k)
    if ((static_cast<std::uint8_t>(text[k]) & 0xC0) != 0x80) return false;
  return true;
}

std::string FromLatin1(std::string_view latin1) {
  std::string out;
  out.reserve(latin1.size() * 2);
  for (char c : latin1) {
    auto b = static_cast<std::uint8_t>(c);
    if (b < 0x80) {
      out += c;
    } else {
      // For example, 0xE9 becomes 0xC3 0xA9.
      out += static_cast<char>(0xC0 | (b >> 6));
      out += static_cast<char>(0x80 | (b & 0x3F));
    }
  }
  return out;
}

}  // namespace kw
