// Names between the core's UTF-8 and the saved game's 8-bit ISO-8859-1 characters.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kw {

// The first maxChars characters of a UTF-8 text, one byte each. A character outside
// ISO-8859-1, a control character (below 32) and a byte that starts no valid UTF-8 sequence
// each become one "?": a stored name is then always one the loader accepts.
std::string ToLatin1(std::string_view utf8, std::size_t maxChars);

// ISO-8859-1 bytes as UTF-8.
std::string FromLatin1(std::string_view latin1);

// Whether the bytes are valid UTF-8 throughout. With cutShort, the text may end inside a
// character, as a line cut at a byte bound does.
bool IsUtf8(std::string_view text, bool cutShort = false);

}  // namespace kw
