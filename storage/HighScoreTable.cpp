#include "storage/HighScoreTable.h"

namespace kw {

std::string displayScores(const HighScoreTable& table) {
  std::string text;
  for (const Thighscore& entry : table)
    text += "\r\n" + entry.Name + "\t" + std::to_string(entry.Score) + "\t" + entry.TimeText;
  return text;
}

}  // namespace kw
