// The ten-entry table of winning scores and its text file.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "storage/StorageTexts.h"

namespace kw {

inline constexpr int kHighScoreEntries = 10;

// A line of the file is kept to the characters a name may have, and to four bytes for each;
// the rest of a longer line is passed over.
inline constexpr std::size_t kMaxHighScoreLine = 255;
inline constexpr std::size_t kMaxHighScoreLineBytes = 4 * kMaxHighScoreLine;
// Ten entries of three such lines take far less than this; no more of a file is ever read.
inline constexpr std::size_t kMaxHighScoreRead = 64 * 1024;

struct Thighscore {
  std::string Name;
  std::int32_t Score = 0;
  std::string TimeText;
  friend bool operator==(const Thighscore&, const Thighscore&) = default;
};

using HighScoreTable = std::array<Thighscore, kHighScoreEntries>;  // entries 1..10 at 0..9

// What one press of "View High Scores" appends to the dialog's text box: for each entry a line
// break (CR LF), the name, a tab, the score, a tab and the time text.
std::string displayScores(const HighScoreTable& table);

// Reads up to ten entries of three lines (name, decimal score, time text) from the file's text
// into the table, line ends CR LF or LF; the rest of the text is never read, nor anything past
// the first kMaxHighScoreRead bytes, where the text ends for the table. used is set to the bytes
// read. Lines are cut as above. A name or time line that is not UTF-8 is ISO-8859-1, as older
// programs wrote them, so a file may mix the two line by line. An entry whose score line is not
// a decimal integer, is missing or was cut keeps its new name and its old score and time, and
// reading goes on with the next entry. Returns the conversion error text of the first such line.
// A string, not a stream: a stream sets up the C++ locale, a quarter of a megabyte that the
// program would hold from start-up for nothing.
std::optional<std::string> ReadHighScores(std::string_view text, HighScoreTable& table,
                                          std::size_t* used = nullptr);

// The file's text: 30 lines with CR LF, in UTF-8, which holds any name a player can type. A
// line break inside a name or time text would shift every later line, so it is written as a
// blank.
std::string WriteHighScores(const HighScoreTable& table);

// The score line's value: optional leading blanks, an optional sign, decimal digits, within
// 32 bits; none otherwise.
std::optional<std::int32_t> ParseScore(std::string_view line);

// Puts the entry in before the first entry with a strictly lower score; the entries from there
// on move down one place and the tenth falls out, so no other entry is lost. A table that is not
// sorted (a file edited by hand) keeps its order otherwise. Returns where the entry went; none
// when every entry is as good, and the table is unchanged.
std::optional<int> EnterScore(HighScoreTable& table, const Thighscore& entry);

}  // namespace kw
