// The program's windows and ports, created in their order: the main window (which opens the
// tune), the Internet Game dialog, the chat window and the high-score dialog, the last three
// hidden.
#pragma once

#include <filesystem>
#include <memory>
#include <string>

#include "net/shell/Chat.h"
#include "net/shell/Internet.h"
#include "net/shell/TcpTransport.h"
#include "ui/shell/LateBoundPorts.h"
#include "ui/shell/QtClock.h"
#include "ui/shell/SdlSound.h"

namespace kw::shell {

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

  // Builds the windows. False, with the failure's text, when the tune cannot be opened: the
  // program must then end without showing anything.
  bool Build(std::string& error);
  // Runs FormCreate and shows the main window.
  void Start();

  TFrmKeelWar& FrmKeelWar() { return *frmKeelWar_; }
  Tfrm_highscore& frm_highscore() { return *frm_highscore_; }
  SdlSound& sounds() { return sounds_; }

 private:
  std::filesystem::path base_;
  QtClock clock_;
  SdlSound sounds_;
  ChatPort chat_;
  NetworkPort net_;
  InternetPort internet_;
  std::unique_ptr<TFrmKeelWar> frmKeelWar_;
  std::unique_ptr<TfrmInternet> frmInternet_;
  std::unique_ptr<TfrmChat> frmChat_;
  std::unique_ptr<TcpTransport> transport_;
  std::unique_ptr<Tfrm_highscore> frm_highscore_;
};

}  // namespace kw::shell
