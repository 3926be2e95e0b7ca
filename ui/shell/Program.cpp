#include "ui/shell/Program.h"

#include <QEvent>
#include <QTimer>

#include "net/shell/Chat.h"
#include "net/shell/Internet.h"
#include "net/shell/LocalNetwork.h"
#include "net/shell/RouterPort.h"
#include "net/shell/TcpTransport.h"
#include "storage/shell/highscore.h"
#include "ui/flow/MainLogic.h"
#include "ui/shell/Keelwar.h"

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

// The Internet Game dialog's port: the dialog is built, and given the logic, at the first call.
class Program::InternetOnFirstUse final : public InternetUi {
 public:
  InternetOnFirstUse(QWidget* parent, MainLogic*& logic) : parent_(parent), logic_(logic) {}

  TfrmInternet& Window() {
    if (!window_) {
      window_ = std::make_unique<TfrmInternet>(parent_);
      window_->Attach(*logic_);
    }
    return *window_;
  }
  bool Built() const { return window_ != nullptr; }

  void SetVisible(InternetControl control, bool visible) override {
    Window().SetVisible(control, visible);
  }
  void SetLabel2(std::string_view caption) override { Window().SetLabel2(caption); }
  void SetStatus(std::string_view text) override { Window().SetStatus(text); }
  std::string HostIP() const override { return Self().Window().HostIP(); }
  void SetYourIP(std::string_view text) override { Window().SetYourIP(text); }
  std::string MachineAddresses() const override { return Self().Window().MachineAddresses(); }
  void SetHostIP(std::string_view text) override { Window().SetHostIP(text); }
  void SetLocalGames(const std::vector<std::string>& entries) override {
    Window().SetLocalGames(entries);
  }
  void Close() override { Window().Close(); }
  void RunModal() override { Window().RunModal(); }

 private:
  InternetOnFirstUse& Self() const { return const_cast<InternetOnFirstUse&>(*this); }

  QWidget* parent_;
  MainLogic*& logic_;
  std::unique_ptr<TfrmInternet> window_;
};

// The chat window's port: built, and given the logic, at the first line or showing.
class Program::ChatOnFirstUse final : public ChatUi {
 public:
  explicit ChatOnFirstUse(MainLogic*& logic) : logic_(logic) {}

  TfrmChat& Window() {
    if (!window_) {
      window_ = std::make_unique<TfrmChat>();
      window_->Attach(*logic_);
    }
    return *window_;
  }
  bool Built() const { return window_ != nullptr; }

  void AppendLine(std::string_view text) override { Window().AppendLine(text); }
  bool IsVisible() const override { return window_ && window_->IsVisible(); }
  void Show() override { Window().Show(); }
  void BringToFront() override { Window().BringToFront(); }
  void SetStatus(std::string_view text) override { Window().SetStatus(text); }

 private:
  MainLogic*& logic_;
  std::unique_ptr<TfrmChat> window_;
};

Program::Program(std::filesystem::path mediaBase)
    : base_(std::move(mediaBase)), sounds_(base_, SdlSound::Start::Later) {}

Program::~Program() = default;

bool Program::Build(std::string& error) {
  frmKeelWar_ = std::make_unique<TFrmKeelWar>(sounds_, base_);
  if (!frmKeelWar_->tuneOpened()) {
    error = frmKeelWar_->tuneError();
    return false;
  }
  frmInternet_ = std::make_unique<InternetOnFirstUse>(frmKeelWar_.get(), attachedLogic_);
  frmChat_ = std::make_unique<ChatOnFirstUse>(attachedLogic_);
  transport_ = std::make_unique<TcpTransport>(net::kGamePort, net::kConnectTimeoutMs);
  router_ = std::make_unique<RouterPortMapper>(RouterPortMapper::OptionsFromEnvironment());
  lan_ = std::make_unique<AvahiLocalGames>();
  logic_ = std::make_unique<MainLogic>(Ports{frmKeelWar_.get(), frmChat_.get(), &sounds_, &clock_,
                                             transport_.get(), frmInternet_.get(), router_.get(),
                                             lan_.get()});
  attachedLogic_ = logic_.get();
  frmKeelWar_->Attach(*logic_, [this]() -> QDialog& { return frm_highscore(); });
  transport_->Attach(*logic_);
  router_->Attach(*logic_);
  lan_->Attach(*logic_);
  return true;
}

TfrmInternet& Program::frmInternet() { return frmInternet_->Window(); }
TfrmChat& Program::frmChat() { return frmChat_->Window(); }
bool Program::InternetDialogBuilt() const { return frmInternet_->Built(); }
bool Program::ChatBuilt() const { return frmChat_->Built(); }

Tfrm_highscore& Program::frm_highscore() {
  // The dialog reads the table at each press, and the table is the logic's.
  if (!frm_highscore_) frm_highscore_ = std::make_unique<Tfrm_highscore>(logic_->HighScores);
  return *frm_highscore_;
}

void Program::Start() {
  MainLogic& logic = *logic_;
  logic.gate.Run([&logic] { logic.FormCreate(); });
  new AudioAfterFirstFrame(*frmKeelWar_, sounds_);
  frmKeelWar_->show();
}

}  // namespace kw::shell
