#include "ui/shell/Program.h"

#include <QEvent>
#include <QTimer>

#include "net/NetTexts.h"
#include "net/flow/NetEvents.h"
#include "net/shell/ChatWindow.h"
#include "net/shell/InternetDialog.h"
#include "net/shell/LocalNetwork.h"
#include "net/shell/NetModule.h"
#include "net/shell/RouterPort.h"
#include "storage/shell/HighScoreDialog.h"
#include "ui/flow/Game.h"
#include "ui/shell/MainWindow.h"
#include "ui/shell/PlayerSettings.h"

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
  explicit InternetOnFirstUse(Program& program) : program_(program) {}

  InternetDialog& Window() {
    if (!window_) {
      window_ = std::make_unique<InternetDialog>(program_.mainWindow_.get(), [this] {
        const NetModule* net = program_.Net();
        return net ? net->machineAddresses() : std::string();
      });
      window_->Attach(program_.logic_->internet());
    }
    return *window_;
  }
  bool Built() const { return window_ != nullptr; }

  void SetVisible(InternetControl control, bool visible) override {
    Window().SetVisible(control, visible);
  }
  void SetHostProgress(std::string_view caption) override { Window().SetHostProgress(caption); }
  void SetStatus(std::string_view text) override { Window().SetStatus(text); }
  std::string FriendAddress() const override { return Self().Window().FriendAddress(); }
  void SetYourAddress(std::string_view text) override { Window().SetYourAddress(text); }
  std::string MachineAddresses() const override { return Self().Window().MachineAddresses(); }
  void SetFriendAddress(std::string_view text) override { Window().SetFriendAddress(text); }
  void SetFoundGames(const std::vector<std::string>& entries) override {
    Window().SetFoundGames(entries);
  }
  void Close() override { Window().Close(); }
  void RunModal() override { Window().RunModal(); }

 private:
  InternetOnFirstUse& Self() const { return const_cast<InternetOnFirstUse&>(*this); }

  Program& program_;
  std::unique_ptr<InternetDialog> window_;
};

// The chat window's port: built, and given the logic, at the first line or showing.
class Program::ChatOnFirstUse final : public ChatUi {
 public:
  explicit ChatOnFirstUse(Program& program) : program_(program) {}

  ChatWindow& Window() {
    if (!window_) {
      window_ = std::make_unique<ChatWindow>();
      window_->Attach(program_.logic_->chat());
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
  Program& program_;
  std::unique_ptr<ChatWindow> window_;
};

// The transport's port: the network module is loaded, and the transport made, when the first
// internet game listens, connects or sends. Where the module cannot be loaded, a listen or
// connect fails as a socket would that the system does not support.
class Program::TransportOnFirstUse final : public Network {
 public:
  explicit TransportOnFirstUse(Program& program) : program_(program) {}

  bool Made() const { return transport_ != nullptr; }

  bool IsOpen() const override { return transport_ && transport_->IsOpen(); }
  bool Send(std::string_view text) override {
    Network* transport = Get();
    return transport && transport->Send(text);
  }
  void Listen() override {
    if (Network* transport = Get())
      transport->Listen();
    else
      Unsupported(/*hosting=*/true);
  }
  void Connect(std::string_view host) override {
    if (Network* transport = Get())
      transport->Connect(host);
    else
      Unsupported(/*hosting=*/false);
  }
  void ConnectPrivately(std::string_view host) override {
    if (Network* transport = Get())
      transport->ConnectPrivately(host);
    else
      Unsupported(/*hosting=*/false);
  }
  void Close() override {
    if (transport_) transport_->Close();
  }
  std::string PrivateCode() const override {
    return transport_ ? transport_->PrivateCode() : std::string();
  }
  std::vector<std::uint8_t> ChannelBinding() const override {
    return transport_ ? transport_->ChannelBinding() : std::vector<std::uint8_t>();
  }

 private:
  Network* Get() {
    if (!transport_)
      if (const NetModule* net = program_.Net())
        transport_ = net->makeTransport(program_.logic_->internet());
    return transport_.get();
  }
  // Reported after the call that asked, as the socket's own errors are.
  void Unsupported(bool hosting) {
    TransportEvents& logic = program_.logic_->internet();
    QTimer::singleShot(0, program_.mainWindow_.get(), [&logic, hosting] {
      logic.Gate().Run([&logic, hosting] {
        const net::WsaError& error = net::kWsaNotSupported;
        if (hosting)
          logic.TCPServerError(error.number, error.description);
        else
          logic.TCPClientError(error.number, error.description);
      });
    });
  }

  Program& program_;
  std::unique_ptr<Network> transport_;
};

// The fair game's digests and salts: the network module is loaded at the first call. Only a
// connection of that module's transport is ever a fair game's, so the module is there by then.
class Program::CryptoOnFirstUse final : public FairCrypto {
 public:
  explicit CryptoOnFirstUse(Program& program) : program_(program) {}

  fair::Digest Sha256(std::span<const std::uint8_t> bytes) override { return Get().Sha256(bytes); }
  fair::Salt NewSalt() override { return Get().NewSalt(); }

 private:
  FairCrypto& Get() {
    if (!crypto_) {
      const NetModule* net = program_.Net();
      // Without it, a made-up digest or salt would give the fleet away.
      if (!net) qFatal("Network: a fair game without the network module");
      crypto_ = &net->crypto();
    }
    return *crypto_;
  }

  Program& program_;
  FairCrypto* crypto_ = nullptr;
};

Program::Program(std::filesystem::path mediaBase, NetModuleLoader loadNet)
    : base_(std::move(mediaBase)),
      sounds_(base_, SdlSound::Start::Later),
      soundSwitch_(sounds_, ReadSoundChoice()),
      loadNet_(std::move(loadNet)) {}

const NetModule* Program::Net() {
  if (!netLoaded_) {
    netLoaded_ = true;
    net_ = loadNet_ ? loadNet_() : nullptr;
  }
  return net_;
}

Program::~Program() = default;

bool Program::Build(std::string& error) {
  mainWindow_ = std::make_unique<MainWindow>(sounds_, base_);
  if (!mainWindow_->tuneOpened()) {
    error = mainWindow_->tuneError();
    return false;
  }
  internetDialog_ = std::make_unique<InternetOnFirstUse>(*this);
  chatWindow_ = std::make_unique<ChatOnFirstUse>(*this);
  transport_ = std::make_unique<TransportOnFirstUse>(*this);
  crypto_ = std::make_unique<CryptoOnFirstUse>(*this);
  router_ = std::make_unique<RouterPortMapper>(RouterPortMapper::OptionsFromEnvironment());
  lan_ = std::make_unique<AvahiLocalGames>();
  alarm_ = std::make_unique<QtAlarm>();
  logic_ = std::make_unique<Game>(Ports{mainWindow_.get(), chatWindow_.get(), &soundSwitch_,
                                        &clock_, transport_.get(), internetDialog_.get(),
                                        router_.get(), lan_.get(), crypto_.get(), alarm_.get()});
  mainWindow_->Attach(
      *logic_, [this]() -> QDialog& { return highScoreWindow(); }, soundSwitch_);
  mainWindow_->Attach(logic_->reconnection());
  router_->Attach(logic_->reach());
  lan_->Attach(logic_->reach());
  alarm_->Attach(logic_->reconnection());
  return true;
}

InternetDialog& Program::internetDialog() { return internetDialog_->Window(); }
ChatWindow& Program::chatWindow() { return chatWindow_->Window(); }
bool Program::InternetDialogBuilt() const { return internetDialog_->Built(); }
bool Program::ChatBuilt() const { return chatWindow_->Built(); }
Network& Program::transport() { return *transport_; }
FairCrypto& Program::crypto() { return *crypto_; }
bool Program::TransportMade() const { return transport_->Made(); }

HighScoreDialog& Program::highScoreWindow() {
  // The dialog reads the table at each press, and the table is the logic's.
  if (!highScoreWindow_)
    highScoreWindow_ = std::make_unique<HighScoreDialog>(logic_->scores().record().Table());
  return *highScoreWindow_;
}

void Program::Start() {
  Game& logic = *logic_;
  logic.gate().Run([&logic] { logic.StartUp(); });
  new AudioAfterFirstFrame(*mainWindow_, sounds_);
  mainWindow_->show();
}

}  // namespace kw::shell
