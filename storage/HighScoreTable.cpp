#include "storage/HighScoreTable.h"

#include <charconv>

namespace kw {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// One line without its end; an empty line at the end of the input.
std::string ReadLine(std::istream& in) {
  std::string line;
  std::getline(in, line);
  if (!line.empty() && line.back() == '\r') line.pop_back();
  return line;
}

bool AtEnd(std::istream& in) { return in.peek() == std::istream::traits_type::eof(); }

std::string OneLine(std::string text) {
  for (char& c : text)
    if (c == '\r' || c == '\n') c = ' ';
  return text;
}

}  // namespace

std::string displayScores(const HighScoreTable& table) {
  std::string text;
  for (const Thighscore& entry : table)
    text += "\r\n" + entry.Name + "\t" + std::to_string(entry.Score) + "\t" + entry.TimeText;
  return text;
}

std::optional<std::int32_t> ParseScore(std::string_view line) {
  std::size_t start = line.find_first_not_of(' ');
  if (start == std::string_view::npos) return std::nullopt;
  line.remove_prefix(start);
  bool plus = line.starts_with('+');
  if (plus) line.remove_prefix(1);
  if (line.empty() || (plus && line.front() == '-')) return std::nullopt;
  std::int32_t value = 0;
  auto [end, error] = std::from_chars(line.data(), line.data() + line.size(), value);
  if (error != std::errc() || end != line.data() + line.size()) return std::nullopt;
  return value;
}

std::optional<std::string> ReadHighScores(std::istream& in, HighScoreTable& table) {
  std::optional<std::string> firstError;
  for (Thighscore& entry : table) {
    if (AtEnd(in)) break;
    entry.Name = ReadLine(in);
    std::string scoreLine = ReadLine(in);
    std::optional<std::int32_t> score = ParseScore(scoreLine);
    if (!score) {
      if (!firstError) firstError = "'" + scoreLine + "' is not a valid integer value";
      // The entry's time line is passed over, so that the entries after it are read from
      // their own lines and none is lost when the table is written back.
      ReadLine(in);
      continue;
    }
    entry.Score = *score;
    entry.TimeText = ReadLine(in);
  }
  return firstError;
}

std::string WriteHighScores(const HighScoreTable& table) {
  std::string text;
  for (const Thighscore& entry : table) {
    text += OneLine(entry.Name);
    text += kLineEnd;
    text += std::to_string(entry.Score);
    text += kLineEnd;
    text += OneLine(entry.TimeText);
    text += kLineEnd;
  }
  return text;
}

std::optional<int> FindLowerScore(const HighScoreTable& table, std::int32_t score) {
  for (int i = 0; i < kHighScoreEntries; ++i)
    if (table[i].Score < score) return i;
  return std::nullopt;
}

}  // namespace kw
