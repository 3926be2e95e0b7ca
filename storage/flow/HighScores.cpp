#include "storage/IoErrors.h"
#include "ui/flow/MainLogic.h"

namespace kw {

void MainLogic::fillscorearray() {
  if (std::optional<std::string> error = highScores.Load()) ShowIoError(*error);
}

void MainLogic::writehighScores() {
  if (std::optional<std::string> error = highScores.Save()) ShowIoError(*error);
}

void MainLogic::SaveWonScore() { highScores.Save(); }

void MainLogic::searchScores(std::int32_t score, int player) {
  highScores.Enter({s.PlayerNames[player], score, p_.clock->NowText()});
}

void MainLogic::ShowTopScores() {
  // Another program in the folder may have won since the table was read.
  highScores.Refresh();
  p_.ui->ShowHighScoreDialog();
}

}  // namespace kw
