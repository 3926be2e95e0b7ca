#include "ui/shell/Program.h"

#include "storage/shell/highscore.h"
#include "ui/shell/Keelwar.h"

namespace kw::shell {

std::filesystem::path MediaBaseFromEnvironment() {
  const QByteArray dir = qgetenv("KW_MEDIA_DIR");
  return dir.isEmpty() ? std::filesystem::path(".") : std::filesystem::path(dir.toStdString());
}

Program::Program(std::filesystem::path mediaBase) : base_(std::move(mediaBase)), sounds_(base_) {}

Program::~Program() = default;

bool Program::Build(std::string& error) {
  frmKeelWar_ = std::make_unique<TFrmKeelWar>(sounds_, clock_, chat_, net_, base_);
  if (!frmKeelWar_->tuneOpened()) {
    error = frmKeelWar_->tuneError();
    return false;
  }
  frm_highscore_ = std::make_unique<Tfrm_highscore>(frmKeelWar_->logic().HighScores);
  frmKeelWar_->SetHighScoreDialog(frm_highscore_.get());
  return true;
}

void Program::Start() {
  MainLogic& logic = frmKeelWar_->logic();
  logic.gate.Run([&logic] { logic.FormCreate(); });
  frmKeelWar_->show();
}

}  // namespace kw::shell
