/*
 * Loads the score table, writes it back whole and enters new scores. searchScores changes memory
 * alone, so a new entry lasts only once writehighScores has run.
 */
#include <cerrno>
#include <fstream>

#include "storage/FileReplace.h"
#include "storage/IoErrors.h"
#include "ui/MainLogic.h"

namespace kw {

void MainLogic::fillscorearray() {
  // Cleared so that LastFileError cannot report a code left by an earlier call.
  errno = 0;
  std::ifstream file(highScorePath, std::ios::binary);
  if (!file.is_open()) {
    ShowIoError(IoErrorText(LastFileError()));
    return;
  }
  highScoreFileOpen = true;
  errno = 0;
  std::optional<std::string> error = ReadHighScores(file, HighScores);
  if (file.bad()) {
    ShowIoError(IoErrorText(LastFileError()));
    return;
  }
  if (error) ShowIoError(*error);
}

void MainLogic::writehighScores() {
  if (std::optional<std::string> error = ReplaceFile(highScorePath, WriteHighScores(HighScores)))
    ShowIoError(*error);
}

void MainLogic::searchScores(std::int32_t score, int player) {
  std::optional<int> slot = FindLowerScore(HighScores, score);
  if (!slot) return;
  // The entry is overwritten, not pushed down: with 90, 70, 50, a score of 80 replaces 70 and 50
  // stays.
  Thighscore& entry = HighScores[*slot];
  entry.Score = score;
  entry.Name = s.PlayerNames[player];
  entry.TimeText = p_.clock->NowText();
}

void MainLogic::TopScores1Click() { p_.ui->ShowHighScoreDialog(); }

}  // namespace kw
