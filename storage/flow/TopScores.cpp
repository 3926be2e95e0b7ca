#include "storage/flow/TopScores.h"

#include <filesystem>
#include <system_error>

#include "storage/StorageTexts.h"
#include "ui/MainWindowTexts.h"

namespace kw {

void ShowIoError(const Ports& ports, std::string_view text) {
  ports.ui->ShowBox(std::string(text) + ".", kAppTitle, BoxKind::Error, BoxButtons::Ok);
}

void TopScores::Load() {
  if (std::optional<std::string> error = record_.Load()) ShowIoError(p_, *error);
}

void TopScores::Write() {
  std::optional<std::string> error = record_.Save();
  if (error && !toldNotWritten_) ShowIoError(p_, *error);
}

void TopScores::EnterWin(const std::string& name, std::int32_t score) {
  record_.Enter({name, score, p_.clock->NowText()});
  // Once the score has been seen: a crash or a kill after it loses no win.
  std::optional<std::string> error = record_.Save();
  if (!error || toldNotWritten_ || record_.Unsaved() == 0) return;
  toldNotWritten_ = true;
  // The full path: the working directory is not one the player sees.
  std::error_code ec;
  std::filesystem::path file = std::filesystem::absolute(record_.Path(), ec);
  if (ec) file = record_.Path();
  p_.ui->ShowBox(ScoreFileNotWrittenText(file.lexically_normal().string(), *error), kAppTitle,
                 BoxKind::Error, BoxButtons::Ok);
}

void TopScores::Show() {
  // Another program in the folder may have won since the table was read.
  record_.Refresh();
  p_.ui->ShowHighScores();
}

}  // namespace kw
