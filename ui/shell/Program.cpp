#include "ui/shell/Program.h"

#include <QEvent>
#include <QTimer>

#include "net/shell/Chat.h"
#include "net/shell/Internet.h"
#include "net/shell/TcpTransport.h"
#include "storage/shell/highscore.h"
#include "ui/flow/MainLogic.h"
#include "ui/shell/Keelwar.h"
#include "ui/shell/SoundSettings.h"

namespace kw::shell {

std::filesystem::path MediaBaseFromEnvironment() {
  const QByteArray dir = qgetenv("KW_MEDIA_DIR");
  return dir.isEmpty() ? std::filesystem::path(".") : std::filesystem::path(dir.toStdString());
}

namespace {

// The audio starts once the main window has been drawn, or a little later should no frame come
// (a window started hidden); an effect played before then starts it at once.
constexpr int kAudioStartLatestMs = 300;

class AudioAfterFirstFrame : public QObject {
 public:
  AudioAfterFirstFrame(QWidget& window, SdlSound& sounds) : QObject(&window), sounds_(sounds) {
    window.installEventFilter(this);
    QTimer::singleShot(kAudioStartLatestMs, this, [this] { Start(); });
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    // After the whole frame: the children paint after the window.
    if (event->type() == QEvent::Paint) QTimer::singleShot(0, this, [this] { Start(); });
    return QObject::eventFilter(watched, event);
  }

 private:
  void Start() {
    sounds_.StartAudio();
    deleteLater();
  }
  SdlSound& sounds_;
};

}  // namespace

Program::Program(std::filesystem::path mediaBase)
    : base_(std::move(mediaBase)),
      sounds_(base_, SdlSound::Start::Later),
      soundSwitch_(sounds_, ReadSoundChoice()) {}

Program::~Program() = default;

bool Program::Build(std::string& error) {
  frmKeelWar_ = std::make_unique<TFrmKeelWar>(sounds_, base_);
  if (!frmKeelWar_->tuneOpened()) {
    error = frmKeelWar_->tuneError();
    return false;
  }
  frmInternet_ = std::make_unique<TfrmInternet>(frmKeelWar_.get());
  frmChat_ = std::make_unique<TfrmChat>();
  transport_ = std::make_unique<TcpTransport>(net::kGamePort, net::kConnectTimeoutMs);
  logic_ = std::make_unique<MainLogic>(Ports{frmKeelWar_.get(), frmChat_.get(), &soundSwitch_,
                                             &clock_, transport_.get(), frmInternet_.get()});
  // The dialog reads the table at each press, and the table is the logic's.
  frm_highscore_ = std::make_unique<Tfrm_highscore>(logic_->HighScores);
  frmKeelWar_->Attach(*logic_, *frm_highscore_, soundSwitch_);
  frmInternet_->Attach(*logic_);
  frmChat_->Attach(*logic_);
  transport_->Attach(*logic_);
  return true;
}

void Program::Start() {
  MainLogic& logic = *logic_;
  logic.gate.Run([&logic] { logic.FormCreate(); });
  new AudioAfterFirstFrame(*frmKeelWar_, sounds_);
  frmKeelWar_->show();
}

}  // namespace kw::shell
