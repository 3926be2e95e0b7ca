// The program's windows, transport and logic, created in this order: the main window (which
// opens the tune), the Internet Game dialog, the chat window and the transport; then the logic,
// with those as its ports; then the high-score dialog, which shows the table the logic holds. The
// dialogs and the chat window start hidden. Each window and the transport is then given the
// logic; only after that does anything run. The player's sound options are read from the user's
// settings first, so that a tune turned off is never heard.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "ui/flow/SoundSwitch.h"
#include "ui/shell/QtClock.h"
#include "ui/shell/SdlSound.h"

namespace kw {

class MainLogic;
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
  TfrmInternet& frmInternet() { return *frmInternet_; }
  TfrmChat& frmChat() { return *frmChat_; }
  TcpTransport& transport() { return *transport_; }
  MainLogic& logic() { return *logic_; }
  Tfrm_highscore& frm_highscore() { return *frm_highscore_; }
  SdlSound& sounds() { return sounds_; }
  SoundSwitch& soundSwitch() { return soundSwitch_; }
  QtClock& clock() { return clock_; }

 private:
  std::filesystem::path base_;
  QtClock clock_;
  SdlSound sounds_;
  SoundSwitch soundSwitch_;  // what of the sound the player hears, between the logic and sounds_
  // Declared in the order of creation, so that they go in the reverse order: the high-score
  // dialog before the table it shows, the logic before its ports.
  std::unique_ptr<TFrmKeelWar> frmKeelWar_;
  std::unique_ptr<TfrmInternet> frmInternet_;
  std::unique_ptr<TfrmChat> frmChat_;
  std::unique_ptr<TcpTransport> transport_;
  std::unique_ptr<MainLogic> logic_;
  std::unique_ptr<Tfrm_highscore> frm_highscore_;
};

}  // namespace shell
}  // namespace kw
