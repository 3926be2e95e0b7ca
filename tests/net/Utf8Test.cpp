// Names and chat lines are cut by characters, never inside one: a cut at a byte bound that
// falls inside a character leaves that character out whole.
#include <gtest/gtest.h>

#include <string>

#include "net/Utf8.h"

namespace kw {
namespace {

const std::string kE = "\xC3\xA9";             // é, two bytes
const std::string kEuro = "\xE2\x82\xAC";      // €, three bytes
const std::string kNote = "\xF0\x9D\x84\x9E";  // a four-byte character

TEST(Utf8Test, CountsCharactersNotBytes) {
  EXPECT_EQ(CountCharacters(""), 0u);
  EXPECT_EQ(CountCharacters("Anna"), 4u);
  EXPECT_EQ(CountCharacters("Ren" + kE + kEuro + kNote), 6u);
  // A byte that starts no character still counts once, and a lone continuation byte not at all.
  EXPECT_EQ(CountCharacters("\xFF"
                            "a"),
            2u);
  EXPECT_EQ(CountCharacters("a\x80"), 1u);
}

TEST(Utf8Test, CutsEndOnAWholeCharacter) {
  const std::string name = "Ren" + kE + kEuro;  // 3 + 2 + 3 bytes
  struct Row {
    std::size_t bytes;
    std::string expected;
  };
  const Row byBytes[] = {{8, name},       {20, name}, {7, "Ren" + kE}, {6, "Ren" + kE},
                         {5, "Ren" + kE}, {4, "Ren"}, {3, "Ren"},      {0, ""}};
  for (const Row& row : byBytes)
    EXPECT_EQ(FirstBytes(name, row.bytes), row.expected) << row.bytes << " bytes";
  EXPECT_EQ(FirstCharacters(name, 4), "Ren" + kE);
  EXPECT_EQ(FirstCharacters(name, 9), name);
  EXPECT_EQ(FirstCharacters(kNote + kNote, 1), kNote);
  EXPECT_EQ(DropLastCharacter(name), "Ren" + kE);
  EXPECT_EQ(DropLastCharacter(kNote), "");
  EXPECT_EQ(DropLastCharacter(""), "");
}

TEST(Utf8Test, ControlCharactersGoAndEverythingElseStays) {
  EXPECT_EQ(WithoutControls("An\tna\r\n\x7F" + kE), "Anna" + kE);
}

}  // namespace
}  // namespace kw
