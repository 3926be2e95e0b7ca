// Names between UTF-8 and the saved game's ISO-8859-1: which byte sequences are characters, and
// what a text cut at a byte bound may end with.
#include <gtest/gtest.h>

#include <string>

#include "storage/Latin1.h"

namespace kw {
namespace {

struct Bytes {
  const char* name;
  std::string text;
  bool valid;     // IsUtf8(text)
  bool cutValid;  // IsUtf8(text, true)
  std::string latin1;
};

TEST(Latin1, SequencesAtTheBoundsOfUtf8) {
  const Bytes cases[] = {
      // Whole characters, each stored as one byte or one "?".
      {"U+0080, the least two-byte", "\xC2\x80", true, true, "\x80"},
      {"U+00FF", "\xC3\xBF", true, true, "\xFF"},
      {"U+0100, past Latin-1", "\xC4\x80", true, true, "?"},
      {"U+0800, the least three-byte", "\xE0\xA0\x80", true, true, "?"},
      {"U+D7FF, below the surrogates", "\xED\x9F\xBF", true, true, "?"},
      {"U+E000, above the surrogates", "\xEE\x80\x80", true, true, "?"},
      {"U+10000, the least four-byte", "\xF0\x90\x80\x80", true, true, "?"},
      {"U+10FFFF, the last", "\xF4\x8F\xBF\xBF", true, true, "?"},
      // Not characters: each byte is one "?", even where its value would be Latin-1.
      {"an overlong slash", "\xC0\xAF", false, false, "??"},
      {"overlong U+007F", "\xC1\xBF", false, false, "??"},
      {"an overlong three-byte zero", "\xE0\x80\x80", false, false, "???"},
      {"overlong U+07FF", "\xE0\x9F\xBF", false, false, "???"},
      {"overlong U+FFFF", "\xF0\x8F\xBF\xBF", false, false, "????"},
      {"surrogate U+D800", "\xED\xA0\x80", false, false, "???"},
      {"surrogate U+DFFF", "\xED\xBF\xBF", false, false, "???"},
      {"U+110000, past the last", "\xF4\x90\x80\x80", false, false, "????"},
      {"a lone continuation byte", "\x80", false, false, "?"},
      {"no lead byte", "\xF8\x80", false, false, "??"},
      // Cut short: the start of one character, and nothing after it that cannot continue it.
      {"a two-byte lead at the end", "ab\xC3", false, true, "ab?"},
      {"a three-byte lead at the end", "\xE2", false, true, "?"},
      {"three bytes, one missing", "\xE2\x82", false, true, "??"},
      {"a four-byte lead at the end", "\xF0", false, true, "?"},
      {"four bytes, one missing", "\xF0\x9F\x98", false, true, "???"},
      {"a whole character, then a cut one", "\xC3\xA9\xC3", false, true, "\xE9?"},
      {"a bad byte before the cut", "\x80\xC3", false, false, "??"},
      // A wrong continuation byte is no cut.
      {"two bytes, the second no continuation", "\xC3(", false, false, "?("},
      {"three bytes cut, the second no continuation", "\xE2(", false, false, "?("},
      {"three bytes, the third no continuation", "\xE2\x82(", false, false, "?" "?("},
      {"four bytes cut, the third no continuation", "\xF0\x9F(", false, false, "?" "?("},
      {"a lead byte where a continuation should be", "\xE2\xC3", false, false, "??"},
  };
  for (const Bytes& c : cases) {
    SCOPED_TRACE(c.name);
    EXPECT_EQ(IsUtf8(c.text), c.valid);
    EXPECT_EQ(IsUtf8(c.text, true), c.cutValid);
    EXPECT_EQ(ToLatin1(c.text, 40), c.latin1);
  }
}

}  // namespace
}  // namespace kw
