// Character counts and cuts on UTF-8 text. A character is counted at its lead byte, so a cut
// never splits a sequence, and bytes that are not valid UTF-8 still count once each.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

namespace kw {

std::size_t CountCharacters(std::string_view text);

// The first `characters` characters of the text.
std::string_view FirstCharacters(std::string_view text, std::size_t characters);

// The longest start of the text that has at most `bytes` bytes and ends on a whole character.
std::string_view FirstBytes(std::string_view text, std::size_t bytes);

// The text without its last character.
std::string_view DropLastCharacter(std::string_view text);

// The text without control characters (below 32, and 127).
std::string WithoutControls(std::string_view text);

}  // namespace kw
