#include "storage/flow/TopScores.h"

#include "ui/MainWindowTexts.h"

namespace kw {

void ShowIoError(const Ports& ports, std::string_view text) {
  ports.ui->ShowBox(std::string(text) + ".", kAppTitle, BoxKind::Error, BoxButtons::Ok);
}

void TopScores::Load() {
  if (std::optional<std::string> error = record_.Load()) ShowIoError(p_, *error);
}

void TopScores::Write() {
  if (std::optional<std::string> error = record_.Save()) ShowIoError(p_, *error);
}

void TopScores::EnterWin(const std::string& name, std::int32_t score) {
  record_.Enter({name, score, p_.clock->NowText()});
  // Once the score has been seen: a crash or a kill after it loses no win.
  record_.Save();
}

void TopScores::Show() {
  // Another program in the folder may have won since the table was read.
  record_.Refresh();
  p_.ui->ShowHighScores();
}

}  // namespace kw
