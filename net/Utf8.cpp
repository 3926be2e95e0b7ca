/*
 * Counts, cuts and filters UTF-8 text byte by byte, without decoding code points. The cuts return
 * views into the caller's text, which must outlive them; only WithoutControls builds a new string.
 */
#include "net/Utf8.h"

namespace kw {

namespace {
// Continuation bytes have the bit form 10xxxxxx, so 0xA9 masks to 0x80 and is no start, while 0x41
// and 0xC3 are.
bool StartsCharacter(char byte) { return (static_cast<unsigned char>(byte) & 0xC0) != 0x80; }
}  // namespace

std::size_t CountCharacters(std::string_view text) {
  std::size_t count = 0;
  for (char byte : text)
    if (StartsCharacter(byte)) ++count;
  return count;
}

std::string_view FirstCharacters(std::string_view text, std::size_t characters) {
  std::size_t seen = 0;
  for (std::size_t i = 0; i < text.size(); ++i)
    if (StartsCharacter(text[i]) && seen++ == characters) return text.substr(0, i);
  return text;
}

std::string_view FirstBytes(std::string_view text, std::size_t bytes) {
  if (text.size() <= bytes) return text;
  // text[end] is readable here because the text is longer than the limit.
  std::size_t end = bytes;
  while (end > 0 && !StartsCharacter(text[end])) --end;
  return text.substr(0, end);
}

std::string_view DropLastCharacter(std::string_view text) {
  if (text.empty()) return text;
  std::size_t end = text.size() - 1;
  while (end > 0 && !StartsCharacter(text[end])) --end;
  return text.substr(0, end);
}

std::string WithoutControls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  for (char c : text) {
    // Unsigned, so that bytes from 128 up pass the test below instead of comparing as negative.
    const auto byte = static_cast<unsigned char>(c);
    if (byte >= 32 && byte != 127) out.push_back(c);
  }
  return out;
}

}  // namespace kw
