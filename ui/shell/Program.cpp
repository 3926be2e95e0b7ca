#include "ui/shell/Program.h"

#include "storage/shell/highscore.h"
#include "ui/shell/Keelwar.h"

namespace kw::shell {

std::filesystem::path MediaBaseFromEnvironment() {
  const QByteArray dir = qgetenv("KW_MEDIA_DIR");
  return dir.isEmpty() ? std::filesystem::path(".") : std::filesystem::path(dir.toStdString());
}

Program::Program(std::filesystem::path mediaBase) : base_(std::move(mediaBase)), sounds_(base_) {}

Program::~Program() {
  // Nothing reaches the windows and the connection while they go.
  internet_.target = nullptr;
  chat_.target = nullptr;
  net_.target = nullptr;
}

bool Program::Build(std::string& error) {
  frmKeelWar_ = std::make_unique<TFrmKeelWar>(sounds_, clock_, chat_, net_, internet_, base_);
  if (!frmKeelWar_->tuneOpened()) {
    error = frmKeelWar_->tuneError();
    return false;
  }
  MainLogic& logic = frmKeelWar_->logic();
  frmInternet_ = std::make_unique<TfrmInternet>(frmKeelWar_.get());
  frmInternet_->Attach(logic);
  frmChat_ = std::make_unique<TfrmChat>();
  frmChat_->Attach(logic);
  transport_ = std::make_unique<TcpTransport>(net::kGamePort, net::kConnectTimeoutMs);
  transport_->Attach(logic);
  internet_.target = frmInternet_.get();
  chat_.target = frmChat_.get();
  net_.target = transport_.get();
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
