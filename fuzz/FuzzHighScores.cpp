// The high-score file is outside input: any text reads into the ten entries without reading
// past them or past the read bound, every field within the line bound, and what the program
// writes reads back to the same text (a written file is a fixed point: line breaks inside a
// field are already blanks there, and long lines are already cut), also after a bad score line.
#include <cstdint>
#include <cstdlib>
#include <string>

#include "storage/HighScoreTable.h"

using namespace kw;

namespace {

bool WithinLineBound(const std::string& field) {
  if (field.size() > kMaxHighScoreLineBytes) return false;
  std::size_t characters = 0;
  for (char c : field)
    if ((static_cast<unsigned char>(c) & 0xC0) != 0x80) ++characters;
  return characters <= kMaxHighScoreLine;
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
  return 0;
}
