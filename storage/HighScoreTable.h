// The ten-entry table of winning scores.
#pragma once

#include <array>
#include <cstdint>
#include <string>

namespace kw {

inline constexpr int kHighScoreEntries = 10;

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

}  // namespace kw
