// The program's windows and logic. The player's sound options are read from the user's settings
// first, so that a tune turned off is never heard; then the main window (which opens the tune) is
// built, then the logic with the real ports, and the main window is given the logic; only after
// that does anything run. The Internet Game dialog, the chat window, the high-score dialog and the
// transport are built, and given the logic, when the logic or a test first needs them: building
// the windows at start-up took about a seventh of the way to the first frame.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "ui/flow/SoundSwitch.h"
#include "ui/shell/QtAlarm.h"
#include "ui/shell/QtClock.h"
#include "ui/shell/SdlSound.h"

namespace kw {

class AvahiLocalGames;
class FairCrypto;
class Game;
class Network;
struct NetModule;
class RouterPortMapper;
class ChatWindow;
class InternetDialog;

namespace shell {

class MainWindow;
class HighScoreDialog;

// The folder that holds Media: the working directory, or KW_MEDIA_DIR when the tests set it.
std::filesystem::path MediaBaseFromEnvironment();

class Program {
 public:
  // The network module (net/shell/NetModule.h) comes from loadNet when the first internet game
  // needs it; null when it cannot be had.
  using NetModuleLoader = std::function<const NetModule*()>;
  Program(std::filesystem::path mediaBase, NetModuleLoader loadNet);
  ~Program();
  Program(const Program&) = delete;
  Program& operator=(const Program&) = delete;

  // Builds the windows, the transport and the logic. False, with the failure's text, when the
  // tune cannot be opened: the program must then end without showing anything, and only the
  // main window has been built.
  bool Build(std::string& error);
  // Runs StartUp and shows the main window; the audio starts once the window is drawn.
  void Start();

  MainWindow& mainWindow() { return *mainWindow_; }
  // Each hidden window is built by the first call that needs it.
  InternetDialog& internetDialog();
  ChatWindow& chatWindow();
  Network& transport();
  // The fair game's digests and salts; the network module is loaded at the first of them.
  FairCrypto& crypto();
  RouterPortMapper& router() { return *router_; }
  AvahiLocalGames& localGames() { return *lan_; }
  Game& logic() { return *logic_; }
  HighScoreDialog& highScoreWindow();
  // Whether each hidden window has been built yet.
  bool InternetDialogBuilt() const;
  bool ChatBuilt() const;
  bool HighScoreDialogBuilt() const { return highScoreWindow_ != nullptr; }
  bool TransportMade() const;
  SdlSound& sounds() { return sounds_; }
  SoundSwitch& soundSwitch() { return soundSwitch_; }
  QtClock& clock() { return clock_; }
  QtAlarm& alarm() { return *alarm_; }

 private:
  std::filesystem::path base_;
  QtClock clock_;
  SdlSound sounds_;
  SoundSwitch soundSwitch_;  // what of the sound the player hears, between the logic and sounds_
  NetModuleLoader loadNet_;
  bool netLoaded_ = false;
  const NetModule* net_ = nullptr;
  class InternetOnFirstUse;
  class ChatOnFirstUse;
  class TransportOnFirstUse;
  class CryptoOnFirstUse;
  const NetModule* Net();  // loaded at the first call
  // Declared in the order of creation, so that they go in the reverse order: the high-score
  // dialog before the table it shows, the logic before its ports.
  std::unique_ptr<MainWindow> mainWindow_;
  std::unique_ptr<InternetOnFirstUse> internetDialog_;
  std::unique_ptr<ChatOnFirstUse> chatWindow_;
  std::unique_ptr<TransportOnFirstUse> transport_;
  std::unique_ptr<CryptoOnFirstUse> crypto_;
  // Cheap to build: each loads its library when the host or join panel first needs it.
  std::unique_ptr<RouterPortMapper> router_;
  std::unique_ptr<AvahiLocalGames> lan_;
  std::unique_ptr<QtAlarm> alarm_;
  std::unique_ptr<Game> logic_;
  std::unique_ptr<HighScoreDialog> highScoreWindow_;
};

}  // namespace shell
}  // namespace kw
