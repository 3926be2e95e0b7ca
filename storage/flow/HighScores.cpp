/*
 * Reads, updates and rewrites the high-score table, reporting file errors through ShowIoError.
 * searchScores changes only the table in memory, so a new entry lasts only once writehighScores
 * has run.
 */
#include "storage/FileReplace.h"
#include "storage/IoErrors.h"
#include "storage/RegularFile.h"
#include "ui/flow/MainLogic.h"

namespace kw {

void MainLogic::fillscorearray() {
  RegularFile file;
  if (std::optional<std::string> error = file.Open(highScorePath)) {
    ShowIoError(*error);
    return;
  }
  // Set as soon as the file opens, so it stays true even when reading or parsing then fails.
  highScoreFileOpen = true;
  std::string text;
  if (std::optional<std::string> error = file.Read(kMaxHighScoreRead, text)) {
    ShowIoError(*error);
    return;
  }
  if (std::optional<std::string> error = ReadHighScores(text, HighScores)) ShowIoError(*error);
}

void MainLogic::writehighScores() {
  if (std::optional<std::string> error = ReplaceFile(highScorePath, WriteHighScores(HighScores)))
    ShowIoError(*error);
}

void MainLogic::searchScores(std::int32_t score, int player) {
  std::optional<int> slot = FindLowerScore(HighScores, score);
  if (!slot) return;
  // The entry found is overwritten in place; nothing is shifted down here.
  Thighscore& entry = HighScores[*slot];
  entry.Score = score;
  entry.Name = s.PlayerNames[player];
  entry.TimeText = p_.clock->NowText();
}

void MainLogic::TopScores1Click() { p_.ui->ShowHighScoreDialog(); }

}  // namespace kw
