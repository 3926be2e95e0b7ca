#include "storage/HighScoreTable.h"

#include <algorithm>
#include <charconv>

#include "storage/Latin1.h"

namespace kw {
namespace {

constexpr std::string_view kLineEnd = "\r\n";

// Lines of the text, each without its end and cut to the bound, within the bytes the table may
// read. An empty line at the end of the text.
class LineReader {
 public:
  explicit LineReader(std::string_view text) : text_(text.substr(0, kMaxHighScoreRead)) {}

  bool AtEnd() const { return at_ == text_.size(); }
  std::size_t Used() const { return at_; }

  // The next line as UTF-8; cut tells whether it was longer than the bound. A line that is not
  // UTF-8 was written by an older program, in ISO-8859-1: one byte a character.
  std::string Line(bool* cut = nullptr) {
    std::size_t end = text_.find('\n', at_);
    if (end == std::string_view::npos) end = text_.size();
    std::string_view line = text_.substr(at_, end - at_);
    at_ = std::min(end + 1, text_.size());
    // One byte more than the bound, for a CR that may end the line.
    const bool dropped = line.size() > kMaxHighScoreLineBytes + 1;
    if (dropped)
      line = line.substr(0, kMaxHighScoreLineBytes + 1);
    else if (line.ends_with('\r'))
      line.remove_suffix(1);
    std::string kept;
    bool shortened = false;
    if (IsUtf8(line, dropped)) {
      std::size_t characters = 0, bytes = 0;
      for (; bytes < line.size(); ++bytes) {
        const bool startsCharacter = (static_cast<unsigned char>(line[bytes]) & 0xC0) != 0x80;
        if (startsCharacter && ++characters > kMaxHighScoreLine) break;
      }
      kept = line.substr(0, std::min(bytes, kMaxHighScoreLineBytes));
      shortened = kept.size() != line.size();
    } else {
      kept = FromLatin1(line.substr(0, kMaxHighScoreLine));
      shortened = line.size() > kMaxHighScoreLine;
    }
    if (cut) *cut = dropped || shortened;
    return kept;
  }

 private:
  std::string_view text_;
  std::size_t at_ = 0;
};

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

std::optional<std::string> ReadHighScores(std::string_view text, HighScoreTable& table,
                                          std::size_t* used) {
  LineReader reader(text);
  std::optional<std::string> firstError;
  for (Thighscore& entry : table) {
    if (reader.AtEnd()) break;
    entry.Name = reader.Line();
    bool cut = false;
    std::string scoreLine = reader.Line(&cut);
    // A cut score line has digits that were never read.
    std::optional<std::int32_t> score = cut ? std::nullopt : ParseScore(scoreLine);
    if (!score) {
      if (!firstError) firstError = "'" + scoreLine + "' is not a valid integer value";
      // The entry's time line is passed over, so that the entries after it are read from
      // their own lines and none is lost when the table is written back.
      reader.Line();
      continue;
    }
    entry.Score = *score;
    entry.TimeText = reader.Line();
  }
  if (used) *used = reader.Used();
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

std::optional<int> EnterScore(HighScoreTable& table, const Thighscore& entry) {
  const auto lower = std::find_if(table.begin(), table.end(),
                                  [&](const Thighscore& old) { return old.Score < entry.Score; });
  if (lower == table.end()) return std::nullopt;
  std::move_backward(lower, table.end() - 1, table.end());
  *lower = entry;
  return static_cast<int>(lower - table.begin());
}

}  // namespace kw
