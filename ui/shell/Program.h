// The program's windows, transport and logic, created in this order: the main window (which
// opens the tune) and the transport; then the logic, with those as its ports; then the main
// window and the transport are given the logic, and only after that does anything run. The
// Internet Game dialog, the chat window and the high-score dialog start hidden, and each is
// built, and given the logic, when the logic or a test first needs it: building them at start-up
// took about a seventh of the way to the first frame.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "ui/shell/QtClock.h"
#include "ui/shell/SdlSound.h"

namespace kw {

class AvahiLocalGames;
class MainLogic;
class RouterPortMapper;
class TcpTransport;
class TfrmChat;
class TfrmInternet;

namespace shell {

class TFrmKeelWar;
class Tfrm_highscore;

// The folder that holds Media: the working directory, or KW_MEDIA_DIR when the tests set it.
std::filesystem::path MediaBaseFromEnvironment();

class Program {
 public:
  explicit Program(std::filesystem::path mediaBase);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Builds the windows, the transport and the logic. False, with the failure's text, when the
  // tune cannot be opened: the program must then end without showing anything, and only the
  // main window has been built.
  bool Build(std::string& error);
  // Runs FormCreate and shows the main window; the audio starts once the window is drawn.
  void Start();

  TFrmKeelWar& FrmKeelWar() { return *frmKeelWar_; }
  // Each hidden window is built by the first call that needs it.
  TfrmInternet& frmInternet();
  TfrmChat& frmChat();
  TcpTransport& transport() { return *transport_; }
  RouterPortMapper& router() { return *router_; }
  AvahiLocalGames& localGames() { return *lan_; }
  MainLogic& logic() { return *logic_; }
  Tfrm_highscore& frm_highscore();
  // Whether each hidden window has been built yet.
  bool InternetDialogBuilt() const;
  bool ChatBuilt() const;
  bool HighScoreDialogBuilt() const { return frm_highscore_ != nullptr; }
  SdlSound& sounds() { return sounds_; }
  QtClock& clock() { return clock_; }

 private:
  std::filesystem::path base_;
  QtClock clock_;
  SdlSound sounds_;
  class InternetOnFirstUse;
  class ChatOnFirstUse;
  // Declared in the order of creation, so that they go in the reverse order: the high-score
  // dialog before the table it shows, the logic before its ports.
  std::unique_ptr<TFrmKeelWar> frmKeelWar_;
  std::unique_ptr<InternetOnFirstUse> frmInternet_;
  std::unique_ptr<ChatOnFirstUse> frmChat_;
  std::unique_ptr<TcpTransport> transport_;
  // Cheap to build: each loads its library when the host or join panel first needs it.
  std::unique_ptr<RouterPortMapper> router_;
  std::unique_ptr<AvahiLocalGames> lan_;
  std::unique_ptr<MainLogic> logic_;
  MainLogic* attachedLogic_ = nullptr;  // what a hidden window is given when it is built
  std::unique_ptr<Tfrm_highscore> frm_highscore_;
};

}  // namespace shell
}  // namespace kw
