// The high-score file is outside input: any text reads into the ten entries without reading
// past them or past the read bound, every field within the line bound and in UTF-8 whichever
// encoding each line had, and what the program writes reads back to the same text (a written
// file is a fixed point: line breaks inside a field are already blanks there, long lines are
// already cut, and ISO-8859-1 lines are already UTF-8), also after a bad score line. A win
// entered into any such table loses no entry but the tenth.
#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

#include "storage/HighScoreTable.h"
#include "storage/Latin1.h"

using namespace kw;

namespace {

bool WithinLineBound(const std::string& field) {
  if (field.size() > kMaxHighScoreLineBytes || !IsUtf8(field)) return false;
  std::size_t characters = 0;
  for (char c : field)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
  return characters <= kMaxHighScoreLine;
}

void CheckEntering(const HighScoreTable& before, std::int32_t score) {
  HighScoreTable after = before;
  const Thighscore win{"Win", score, "now"};
  const std::optional<int> slot = EnterScore(after, win);
  if (!slot) {
    if (after != before) std::abort();
    for (const Thighscore& entry : before)
      if (entry.Score < score) std::abort();
    return;
  }
  const int at = *slot;
  if (after[at] != win) std::abort();
  for (int i = 0; i < at; ++i)
    if (after[i] != before[i] || before[i].Score < score) std::abort();
  if (before[at].Score >= score) std::abort();
  for (int i = at + 1; i < kHighScoreEntries; ++i)
    if (after[i] != before[i - 1]) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view input(reinterpret_cast<const char*>(data), size);
  HighScoreTable table;
  std::size_t used = 0;
  ReadHighScores(input, table, &used);
  if (used > kMaxHighScoreRead || used > size) std::abort();
  for (const Thighscore& entry : table)
    if (!WithinLineBound(entry.Name) || !WithinLineBound(entry.TimeText)) std::abort();

  const std::string text = WriteHighScores(table);
  HighScoreTable again;
  if (ReadHighScores(text, again) || WriteHighScores(again) != text) std::abort();
  displayScores(table);

  // The win's score from the input's last bytes, so that it meets the table's own scores too.
  std::int32_t score = 0;
  const std::size_t tail = std::min<std::size_t>(size, sizeof score);
  if (tail > 0) std::memcpy(&score, data + size - tail, tail);
  CheckEntering(table, score);
  CheckEntering(table, table[std::min<std::size_t>(size, 9)].Score);
  return 0;
}
