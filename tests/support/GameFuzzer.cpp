#include "support/GameFuzzer.h"

#include <unistd.h>

#include <algorithm>
#include <array>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "net/NetTexts.h"
#include "net/WireCodec.h"
#include "storage/SavedGame.h"
#include "storage/StorageTexts.h"
#include "support/ExpectedView.h"
#include "support/FakePorts.h"
#include "support/Fleets.h"
#include "ui/Media.h"
#include "ui/flow/Game.h"
#include "ui/flow/ShipButtons.h"
#include "ui/flow/SoundSwitch.h"

namespace kw::test {
namespace {

namespace fs = std::filesystem;

// A whole game fits within this; longer inputs would only slow the search.
constexpr std::size_t kMaxEvents = 300;

// The folder for this process's saved games and high-score file: made once, removed at exit.
class Folder {
 public:
  // The folder is made by the first call and removed when the program's statics are destroyed. The
  // private constructor makes this the only way to get one.
  static const fs::path& Path() {
    static Folder folder;
    return folder.path_;
  }
  ~Folder() {
    // The overload with an error code keeps a failed removal from throwing out of a destructor,
    // which would end the process.
    std::error_code ec;
    fs::remove_all(path_, ec);
  }

 private:
  // The process id keeps fuzzers that run side by side out of each other's files. Creating the
  // folder may throw: without it no run could save or load.
  Folder() : path_(Base() / ("kw_gamefuzz_" + std::to_string(::getpid()))) {
    fs::create_directories(path_);
  }
  // Files are created, replaced and removed in every run: a folder in memory, where there is
  // one, spares the disk that churn.
  static fs::path Base() {
    // With the error code, a missing folder simply gives false here. The access test is needed as
    // well, because a folder that exists may still refuse writes.
    std::error_code ec;
    const fs::path memory = "/dev/shm";
    if (fs::is_directory(memory, ec) && ::access(memory.c_str(), W_OK) == 0) return memory;
    return fs::temp_directory_path();
  }
  fs::path path_;
};

std::string FileIn(const std::string& name) { return (Folder::Path() / name).string(); }

// Every slot is removed before a run that follows a save. Slot 2 is written only through the name
// without extension in SavePath(), while OpenPath() offers all three.
constexpr int kSlots = 3;
std::string Slot(int k) { return FileIn("slot" + std::to_string(k) + ".kwr"); }

// A file that cannot be opened gives an empty string, which Damaged() takes to mean that the slot
// has not been saved.
std::string ReadAll(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The input: each read takes the next byte; past the end every read is 0.
class Bytes {
 public:
  // The bytes are not copied, so the caller's buffer must outlive the run.
  Bytes(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  bool done() const { return at_ >= size_; }
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  // Gives a number from 0 to n - 1. With one choice or none no byte is used; up to 256 choices
  // take one byte, more take two with the high one first. For n = 1300 the bytes 5 and 21 make 5 *
  // 256 + 21 = 1301, which gives 1. Past the end of the input the result is 0, so case 0 of each
  // switch is what exhausted input chooses.
  int Pick(int n) {
    if (n <= 1) return 0;
    unsigned v = Byte();
    if (n > 256) v = v << 8 | Byte();
    return static_cast<int>(v % static_cast<unsigned>(n));
  }
  // One pick sets the length, from 0 to most inclusive, and the characters follow. They are raw
  // bytes, so control characters and broken UTF-8 occur.
  std::string Text(std::size_t most) {
    const std::size_t length = static_cast<std::size_t>(Pick(static_cast<int>(most) + 1));
    std::string text;
    // Input that runs out cuts the text short here; otherwise it would be filled up with zero
    // bytes.
    for (std::size_t i = 0; i < length && !done(); ++i) text.push_back(static_cast<char>(Byte()));
    return text;
  }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  // Never passes size_: Byte() advances it only while there is a byte left.
  std::size_t at_ = 0;
};

// The local end of the connection, as the transport keeps it. What the peer does arrives
// through the scripted peer below; nothing of a connection that has been closed arrives.
class ScriptedNet : public Network {
 public:
  // PeerActs() moves the connection from listening or connecting to open. hosting survives
  // Close(), and failSends lasts until the next Close().
  bool listening = false, connecting = false, open = false, hosting = false, failSends = false;
  // Grows with each Close(), and so with each Listen() and Connect() too. Deliver() compares it to
  // tell an event of the present connection from one that belongs to an earlier one. Going from
  // listening to open does not change it.
  int generation = 0;

  bool active() const { return listening || connecting || open; }
  bool IsOpen() const override { return open; }
  bool Send(std::string_view) override { return open && !failSends; }
  void Listen() override {
    Close();
    listening = hosting = true;
  }
  void Connect(std::string_view) override {
    Close();
    connecting = true;
    hosting = false;
  }
  void ConnectPrivately(std::string_view host) override { Connect(host); }
  void Close() override {
    ++generation;
    listening = connecting = open = false;
    failSends = false;
  }
};

// What the runs of this process may have left in the folder.
struct Leftovers {
  // Both flags start as true, so the first run of a process prepares the files whatever the folder
  // holds. After that, code that may write a file must set its flag again.
  bool savedGames = true;
  bool highScores = true;
  static Leftovers& Of() {
    static Leftovers left;
    return left;
  }
};

// Declared ahead because FuzzUi keeps a pointer to it, while FuzzUi's methods call its members and
// so are defined after the class.
class Fuzzer;

// The main window's dialogs, answered from the input at the moment they are shown.
class FuzzUi : public FakeUi {
 public:
  Fuzzer* owner = nullptr;
  Answer ShowBox(std::string_view text, std::string_view caption, BoxKind kind,
                 BoxButtons buttons) override;
  std::optional<std::string> AskText(std::string_view caption, std::string_view prompt,
                                     std::string_view defaultText) override;
  std::optional<std::string> AskSavePath(std::string_view title, std::string_view filter,
                                         std::string_view ext) override;
  std::optional<std::string> AskOpenPath(std::string_view title, std::string_view filter) override;
  NewGameResult AskNewGame() override;
};

// What the player or the peer does next.
enum class Do : std::uint8_t {
  Click,  // on a grid
  Button,
  NewGame,
  F8,
  LoadGame,
  SaveGame,
  TopScores,
  About,
  Repaint,
  Quit,
  ChatSend,
  Peer,
  DialogNew,
  DialogJoin,
  DialogConnect,
  DialogBack,
  DialogCancel,
  DialogCloseBox,
  DialogChooseGame,  // an entry of the list of games found
  RouterAnswers,     // the router's answer to a request, maybe a late one
  LanFinds,          // the local network's search finds games, or loses them
  LanUnavailable,    // the search cannot run
  SoundEffects,      // the Options menu's items
  Music,
  TuneEnds,
};

// Only Click and Button carry a control. Other events leave it at kCount, which is one past the
// last name in NameOf() and must not be used as an index there.
struct Action {
  Do what;
  Control control = Control::kCount;  // the grid or the button
};

const char* NameOf(const Action& a) {
  switch (a.what) {
    case Do::Click:
    case Do::Button: {
      static const std::array<std::string, static_cast<int>(Control::kCount)> kNames = [] {
        std::array<std::string, static_cast<int>(Control::kCount)> names;
        for (int c = 0; c < static_cast<int>(Control::kCount); ++c)
          names[c] = FakeUi::Name(static_cast<Control>(c));
        return names;
      }();
      return kNames[static_cast<int>(a.control)].c_str();
    }
    case Do::NewGame: return "New Game";
    case Do::F8: return "F8";
    case Do::LoadGame: return "Load Game";
    case Do::SaveGame: return "Save Game";
    case Do::TopScores: return "Top Scores";
    case Do::About: return "About";
    case Do::Repaint: return "repaint";
    case Do::Quit: return "Quit";
    case Do::ChatSend: return "chat Send";
    case Do::Peer: return "peer";
    case Do::DialogNew: return "dialog Start a New Game";
    case Do::DialogJoin: return "dialog Join a Friends Game";
    case Do::DialogConnect: return "dialog Connect";
    case Do::DialogBack: return "dialog Cancel (back)";
    case Do::DialogCancel: return "dialog Cancel";
    case Do::DialogCloseBox: return "dialog close box";
    case Do::DialogChooseGame: return "dialog choose a game";
    case Do::RouterAnswers: return "router answers";
    case Do::LanFinds: return "local network finds";
    case Do::LanUnavailable: return "local network search unavailable";
    case Do::SoundEffects: return "Options Sound Effects";
    case Do::Music: return "Options Music";
    case Do::TuneEnds: return "the tune ends";
  }
  return "";
}

class Fuzzer {
 public:
  Fuzzer(const std::uint8_t* data, std::size_t size, bool keepTrace)
      : in_(data, size),
        keepTrace_(keepTrace),
        switch_(sounds_),
        game_(Ports{&ui_, &chat_, &switch_, &clock_, &net_, &internet_, &router_, &lan_}) {
    ui_.owner = this;
    ui_.recordDrawing = false;
    ui_.enabled[Control::SaveGameItem] = false;  // as the menu is built
    clock_.now = 40'000'000;
    sounds_.onWait = [this] { WhileModal(); };
    internet_.onRun = [this] { DialogLoop(); };
    internet_.onCloseBox = [this] { game_.gate().Run([this] { game_.internet().OnCancel(); }); };
    // Every run starts from the same files: no saved games and an empty high-score table.
    // Only what an earlier run may have left is removed or written again.
    Leftovers& left = Leftovers::Of();
    if (left.savedGames) {
      for (int k = 0; k < kSlots; ++k) fs::remove(Slot(k), ec_);
      fs::remove(FileIn("damaged.kwr"), ec_);
      left.savedGames = false;
    }
    game_.scores().record() = HighScoreRecord(FileIn("highscore.txt.txt"));
    if (left.highScores) {
      std::ofstream(game_.scores().record().Path(), std::ios::binary | std::ios::trunc);
      left.highScores = false;
    }
  }

  FuzzRun Run() {
    ++run_.events;
    Note([] { return "start-up"; });
    game_.gate().Run([this] { game_.StartUp(); });
    Check();
    std::vector<Action> actions;
    while (run_.finding.empty() && !quit_ && !in_.done() && run_.events < kMaxEvents) {
      actions.clear();
      Actions(actions);
      Event(actions[static_cast<std::size_t>(in_.Pick(static_cast<int>(actions.size())))]);
    }
    return run_;
  }

  // ---- Answers of the dialogs ------------------------------------------------------------

  void OnBox(std::string_view text, std::string_view caption, BoxButtons buttons) {
    // Runs before the fake box takes its answer, so the answer must be queued here on each path,
    // for boxes with a single button too.
    Note([&] { return "  box " + std::string(caption) + ": " + std::string(text); });
    // Counts declared winners by the box that announces them. StartOfGame() sets the count back,
    // and Check() accepts at most one per game.
    if (caption == "Congratulations" || text.ends_with(" you have been defeated!")) ++outcomes_;
    // The views have to be checked now, while the box is up: by the check after the event the box
    // is gone and the boards may show something else.
    if (caption == "End Turn") CheckViews("while the hand-over box is up");
    Answer answer = Answer::Ok;
    if (buttons == BoxButtons::YesNo) {
      // Three answers in four are Yes, so that more games get past their questions.
      answer = in_.Pick(4) == 0 ? Answer::No : Answer::Yes;
      // A No here means that the running game stays, so Event() must not take a new starting point
      // for the tallies.
      if (answer == Answer::No && caption == "Notice") newGameGoesAhead_ = false;
    }
    ui_.boxAnswers.push_back(answer);
    WhileModal();
  }

  // Picks 0 to 4 take a name from the list and 5 cancels the box. The long name and the one with a
  // two-byte UTF-8 letter try the limits of what a saved game can hold; see PlainName().
  std::optional<std::string> Name() {
    static const char* const kNames[] = {"Anna", "Bea", "Theodora Annabel Whitlock", "Zo\xC3\xAB",
                                         ""};
    const int pick = in_.Pick(6);
    if (pick == 5) return std::nullopt;
    return std::string(kNames[pick]);
  }

  // Mixes paths that can be written with ones that cannot, so that failing saves are played as
  // well as good ones.
  std::optional<std::string> SavePath() {
    switch (in_.Pick(7)) {
      case 0: return std::nullopt;
      case 1: return Slot(0);
      case 2: return Slot(1);
      case 3: return FileIn("slot2");  // the extension is added
      case 4: return FileIn("no-such-folder/game.kwr");
      case 5: return FolderFile();
      default: return std::string();
    }
  }

  // A folder where a file is expected: it can be neither written nor read as a saved game.
  static std::string FolderFile() {
    // Left in place until the whole folder is removed at exit; asking for it again changes
    // nothing.
    const std::string path = FileIn("folder.kwr");
    std::error_code ec;
    fs::create_directories(path, ec);
    return path;
  }

  // A slot that has not been saved in this run is also a missing file, so loading from it tries
  // the same failure as the path that is never saved. Case 4 writes its file at this moment.
  std::optional<std::string> OpenPath() {
    switch (in_.Pick(8)) {
      case 0: return std::nullopt;
      case 1: return Slot(0);
      case 2: return Slot(1);
      case 3: return Slot(2);
      case 4: return Damaged();
      case 5: return FileIn("never-saved.kwr");
      case 6: return FolderFile();
      default: return std::string();
    }
  }

  NewGameResult NewGame() {
    switch (in_.Pick(4)) {
      case 0: newGameGoesAhead_ = true; return {GameKind::SinglePlayer, false};
      case 1: newGameGoesAhead_ = true; return {GameKind::MultiPlayer, false};
      case 2: newGameGoesAhead_ = true; return {GameKind::Internet, false};
      default: return {GameKind::None, true};  // Cancel, or the close box, which counts as Cancel
    }
  }

  // A line of the trace, made only when the trace is kept.
  template <typename Line>
  void Note(Line line) {
    // The callable is not run at all without a trace, so it must have no side effects. If it read
    // a byte of the input, the same input would play differently with the trace on.
    if (keepTrace_) run_.trace += std::string(line()) + "\n";
  }

 private:
  // ---- Events ----------------------------------------------------------------------------

  void Event(const Action& action) {
    ++run_.events;
    Note([&] { return NameOf(action); });
    ui_.statusHistory.clear();
    ui_.boxes.clear();
    chat_.lines.clear();
    sounds_.played.clear();
    newGameGoesAhead_ = false;
    const int marksBefore = Marks();
    game_.gate().Run([this, action] { Perform(action); });
    if (ui_.closed && !quit_) {
      // The window closes: its close handler runs and the program ends.
      Leftovers::Of().highScores = true;
      game_.gate().Run([this] { game_.ShutDown(); });
      quit_ = true;
      CheckLocalNetwork();
      return;
    }
    const bool replacesGame =
        action.what == Do::NewGame || action.what == Do::F8 || action.what == Do::LoadGame;
    const bool loaded =
        std::find(chat_.lines.begin(), chat_.lines.end(), kGameLoadedNote) != chat_.lines.end();
    if (replacesGame && (newGameGoesAhead_ || loaded)) StartOfGame();
    // Each shot waits for its launch, heard or not, so that the turns keep their pace. Past a
    // game that was replaced or ended (its marks cleared) the shots are not counted.
    const int shots = Marks() - marksBefore;
    if (!replacesGame && shots >= 0) {
      const auto launches =
          std::count_if(sounds_.played.begin(), sounds_.played.end(), [](const std::string& sound) {
            return sound == std::string(media::kMissile) + "|wait" ||
                   sound == std::string(media::kMissile) + "|silent";
          });
      if (launches != shots)
        Fail(std::to_string(shots) + " shots waited for " + std::to_string(launches) + " launches");
    }
    if (focus_ && !(ui_.isVisible(*focus_) && ui_.isEnabled(*focus_))) focus_.reset();
    Check();
  }

  void Perform(const Action& a) {
    switch (a.what) {
      case Do::Click: return ClickGrid(a.control);
      case Do::Button:
        focus_ = a.control;
        switch (a.control) {
          case Control::DonePlacingButton: return game_.OnDonePlacing();
          case Control::PlaceForMeButton: return game_.placement().PlaceForMe();
          case Control::PlayButton: return game_.Play();
          case Control::ChatButton: return game_.chat().Show();
          default: return game_.placement().Choose(a.control);
        }
      case Do::NewGame: return game_.NewGame();
      case Do::F8: return game_.KeyDown(kKeyF8);
      case Do::LoadGame: return game_.saves().LoadFromFile();
      case Do::SaveGame: Leftovers::Of().savedGames = true; return SaveAndCheck();
      case Do::TopScores: return game_.scores().Show();
      case Do::About: return game_.ShowAbout();
      case Do::Repaint: return game_.Repaint();
      case Do::Quit:
        // Mostly the menu is opened and left: a quit ends the run.
        if (in_.Pick(8) == 0) return game_.Quit();
        return;
      case Do::ChatSend: {
        const std::string text = in_.Text(12);
        Note([&] { return "  \"" + text + "\""; });
        return game_.chat().OnSend(text);
      }
      case Do::Peer: return PeerActs();
      case Do::DialogNew: return game_.internet().OnHost();
      case Do::DialogJoin: return game_.internet().OnJoin();
      case Do::DialogConnect: return game_.internet().OnConnect();
      case Do::DialogBack: return game_.internet().OnBack();
      case Do::DialogCancel:
      case Do::DialogCloseBox:
        return game_.internet().OnCancel();  // the close box counts as Cancel
      case Do::DialogChooseGame: {
        // Past the end too: the list may have changed under the pointer.
        const int index = in_.Pick(static_cast<int>(internet_.games.size()) + 1);
        Note([&] { return "  entry " + std::to_string(index); });
        return game_.internet().OnFoundGameChosen(index);
      }
      case Do::RouterAnswers: return RouterAnswers();
      case Do::LanFinds: return LanFinds();
      case Do::LanUnavailable: return game_.reach().OnLocalSearchUnavailable();
      case Do::SoundEffects: return switch_.SetEffects(!switch_.choice().effects);
      case Do::Music: return switch_.SetMusic(!switch_.choice().music);
      case Do::TuneEnds: return game_.OnTuneEnded();
    }
  }

  void RouterAnswers() {
    static const char* const kExternal[] = {"11.77.0.1", "100.64.0.1", "0.0.0.0", "192.168.1.1",
                                            "not an address"};
    const int pick = in_.Pick(static_cast<int>(std::size(kExternal)) + 1);
    if (pick == static_cast<int>(std::size(kExternal))) {
      Note([] { return "  not mapped"; });
      return game_.reach().OnPortNotMapped();
    }
    Note([&] { return std::string("  mapped at ") + kExternal[pick]; });
    game_.reach().OnPortMapped(kExternal[pick]);
  }

  void LanFinds() {
    static const char* const kNames[] = {"Anna", "Ben", "", "Anna (2)"};
    static const char* const kAddresses[] = {"192.168.7.5", "2001:db8::5", "fe80::5", "10.0.0.9"};
    std::vector<net::FoundGame> found;
    for (int n = in_.Pick(4); n > 0; --n)
      found.push_back({kNames[in_.Pick(4)], kAddresses[in_.Pick(4)]});
    Note([&] { return "  " + std::to_string(found.size()) + " announcements"; });
    game_.reach().OnLocalGamesChanged(found);
  }

  // The router is asked, and the game announced, only while this side listens as the host;
  // the local network is searched only while the join panel is up.
  void CheckLocalNetwork() {
    if (!run_.finding.empty()) return;
    const bool hostListening = net_.listening && game_.internet().role() == InternetRole::Host;
    if (router_.open && !hostListening) Fail("the router's port is open while not listening");
    if (lan_.published && !hostListening) Fail("the game is announced while not listening");
    if (lan_.browsing && !(internet_.open && internet_.isVisible(InternetControl::FoundGames)))
      Fail("the local network is searched with no join panel up");
    if (internet_.isVisible(InternetControl::RouterNote) && !hostListening)
      Fail("the router's line shows while not listening");
    if (quit_ && (router_.open || lan_.published || lan_.browsing))
      Fail("the program ended with the router's port or the announcement still open");
  }

  // Takes the present tally and marks as the new starting point, and forgets the winners of the
  // game before.
  void StartOfGame() {
    outcomes_ = 0;
    for (int p = 1; p <= 2; ++p) tallyOffset_[p] = TallyOffset(p);
  }

  bool Clickable(Control c) const {
    if (!ui_.isVisible(c) || !ui_.isEnabled(c)) return false;
    const bool shipButton = ShipOfButton(c) != kNoShip;
    return !shipButton || ui_.isVisible(Control::PlaceShipsBox);
  }

  void Actions(std::vector<Action>& a) {
    for (Control grid : {Control::Board1, Control::Board2}) {
      if (!ui_.isVisible(grid)) continue;
      // Clicks are what most of a game is made of.
      for (int weight = 0; weight < 4; ++weight) a.push_back({Do::Click, grid});
    }
    for (Control c : {Control::DonePlacingButton, Control::PlaceForMeButton, Control::PlayButton,
                      Control::ChatButton})
      if (Clickable(c)) a.push_back({Do::Button, c});
    for (Control ship : kShipButtons)
      if (Clickable(ship)) a.push_back({Do::Button, ship});
    a.push_back({Do::NewGame});
    if (!focus_) a.push_back({Do::F8});
    a.push_back({Do::LoadGame});
    if (ui_.isEnabled(Control::SaveGameItem)) a.push_back({Do::SaveGame});
    a.push_back({Do::TopScores});
    a.push_back({Do::About});
    a.push_back({Do::Repaint});
    a.push_back({Do::Quit});
    if (chat_.visible) a.push_back({Do::ChatSend});
    a.push_back({Do::SoundEffects});
    a.push_back({Do::Music});
    // Also just after the music went off: an end the player's output had already told.
    a.push_back({Do::TuneEnds});
    if (net_.active())
      for (int weight = 0; weight < 3; ++weight) a.push_back({Do::Peer});
  }

  void ClickGrid(Control grid) {
    focus_ = grid;
    const int c = in_.Pick(11), r = in_.Pick(11);
    // Column or row 10 is a point on the grid's last line of pixels, on no cell.
    const int x = c < 10 ? CellX(c) : 240, y = r < 10 ? CellY(r) : 240;
    Note([&] { return "  at " + std::to_string(c) + "," + std::to_string(r); });
    game_.OnBoardClick(grid, x, y);
  }

  // While a box is up or a waiting sound plays, the peer may go on: what it sends waits in
  // the gate until the handler has returned.
  void WhileModal() {
    // The pick is made only while there is a connection, so games without one spend no byte here.
    if (net_.active() && in_.Pick(8) == 0) {
      Note([&] { return "  meanwhile:"; });
      PeerActs();
    }
  }

  // ---- The Internet Game dialog ----------------------------------------------------------

  void DialogLoop() {
    std::vector<Action> a;
    while (internet_.open && !in_.done() && run_.events < kMaxEvents) {
      a.clear();
      const std::pair<InternetControl, Do> buttons[] = {
          {InternetControl::HostButton, Do::DialogNew},
          {InternetControl::JoinButton, Do::DialogJoin},
          {InternetControl::ConnectButton, Do::DialogConnect},
          {InternetControl::BackButton, Do::DialogBack},
          {InternetControl::CancelButton, Do::DialogCancel}};
      for (auto [control, what] : buttons)
        if (internet_.isVisible(control)) a.push_back({what});
      a.push_back({Do::DialogCloseBox});
      if (net_.active())
        for (int weight = 0; weight < 3; ++weight) a.push_back({Do::Peer});
      if (internet_.isVisible(InternetControl::FoundGames) && !internet_.games.empty())
        a.push_back({Do::DialogChooseGame});
      // Answers come while asked for, and late ones after.
      if (router_.opens > 0) a.push_back({Do::RouterAnswers});
      if (lan_.browses > 0) {
        a.push_back({Do::LanFinds});
        a.push_back({Do::LanUnavailable});
      }
      const Action action = a[static_cast<std::size_t>(in_.Pick(static_cast<int>(a.size())))];
      ++run_.events;
      Note([&] { return NameOf(action); });
      game_.gate().Run([this, action] { Perform(action); });
      CheckLocalNetwork();
    }
  }

  // ---- The scripted peer -----------------------------------------------------------------

  void Deliver(std::function<void()> event) {
    const int generation = net_.generation;
    game_.gate().Run([this, generation, event] {
      if (generation == net_.generation) event();
    });
  }

  void PeerSends(std::string text) {
    Note([&] { return "  peer sends " + text; });
    const bool hosting = net_.hosting;
    Deliver([this, hosting, text] {
      if (hosting)
        game_.internet().TCPServerDataArrival(text);
      else
        game_.internet().TCPClientDataArrival(text);
    });
  }

  void PeerError(const net::WsaError& error) {
    Note([&] { return "  connection error " + std::to_string(error.number); });
    const bool hosting = net_.hosting;
    net_.Close();  // the error ends the connection: nothing more of it arrives
    Deliver([this, hosting, error] {
      if (hosting)
        game_.internet().TCPServerError(error.number, error.description);
      else
        game_.internet().TCPClientError(error.number, error.description);
    });
  }

  void PeerActs() {
    static const net::WsaError kErrors[] = {net::kWsaConnectionReset, net::kWsaConnectionAborted,
                                            net::kWsaTimedOut,        net::kWsaHostUnreachable,
                                            net::kWsaAddressInUse,    net::kWsaHostNotFound};
    const net::WsaError anyError = kErrors[in_.Pick(static_cast<int>(std::size(kErrors)))];
    if (net_.listening) {
      if (in_.Pick(4) == 0) return PeerError(anyError);
      Note([&] { return "  peer connects"; });
      net_.listening = false;
      net_.open = true;
      peerShips_ = 0;
      return Deliver([this] { game_.internet().TCPServerConnectionRequest(); });
    }
    if (net_.connecting) {
      switch (in_.Pick(4)) {
        case 0: return PeerError(net::kWsaRefused);
        case 1: return PeerError(anyError);
        default:
          Note([&] { return "  peer accepts"; });
          net_.connecting = false;
          net_.open = true;
          peerShips_ = 0;
          return Deliver([this] { game_.internet().TCPClientConnect(); });
      }
    }
    if (!net_.open) return;
    switch (in_.Pick(14)) {
      case 0: return PeerSends(wire::EncodeName(in_.Pick(2) ? "Bea" : "Carl"));
      case 1:
      case 2: {
        // Its fleet, a ship at a time, onto the board where we keep it.
        if (peerShips_ == 0) peerFleet_ = in_.Pick(2);
        const ShipAt& ship = (peerFleet_ ? kFleetB : kFleetA)[peerShips_ % 5];
        ++peerShips_;
        return PeerSends(wire::EncodePlace(1, ship.type, ship.c1, ship.r1, ship.c2, ship.r2));
      }
      case 3: return PeerSends(std::string(wire::kReadyText));
      case 4: {
        // A shot at our fleet: the first cell not yet fired at, in or out of turn.
        for (int c = 0; c < kGridSize; ++c)
          for (int r = 0; r < kGridSize; ++r)
            if (game_.match().cell(2, c, r).State == kUntouched)
              return PeerSends(wire::EncodeMove(1, c, r));
        return PeerSends(wire::EncodeMove(1, 0, 0));
      }
      case 5: return PeerSends(wire::EncodeMove(1, in_.Pick(10), in_.Pick(10)));
      case 6: return PeerSends(wire::EncodeChat(in_.Text(20), 4096));
      case 7:
        return PeerSends(wire::EncodePlace(in_.Pick(3), in_.Pick(7), in_.Pick(11), in_.Pick(11),
                                           in_.Pick(11), in_.Pick(11)));
      case 8: return PeerSends(wire::EncodeMove(in_.Pick(3), in_.Pick(11), in_.Pick(11)));
      case 9: return PeerSends(in_.Text(24));
      case 10: return PeerError(anyError);
      case 11: return PeerError(net::kWsaConnectionReset);  // the peer closes
      case 12:
        Note([&] { return "  sends fail"; });
        net_.failSends = true;
        return;
      default: return PeerSends(wire::EncodeName(in_.Text(8)));
    }
  }

  // ---- Files -----------------------------------------------------------------------------

  // A damaged copy of a saved game: cut short, bytes changed or bytes added.
  std::string Damaged() {
    std::string bytes = ReadAll(Slot(in_.Pick(kSlots)));
    if (bytes.empty()) {
      const TSavedGame record = EncodeSavedGame(FieldsOf(game_));
      bytes.assign(record.bytes.begin(), record.bytes.end());
    }
    switch (in_.Pick(3)) {
      case 0: bytes.resize(static_cast<std::size_t>(in_.Pick(1300)), '\0'); break;
      case 1:
        for (int n = in_.Pick(4); n >= 0; --n) {
          const int at = in_.Pick(static_cast<int>(bytes.size()));
          bytes[static_cast<std::size_t>(at)] = static_cast<char>(in_.Byte());
        }
        break;
      default: bytes += in_.Text(8); break;
    }
    Leftovers::Of().savedGames = true;
    const std::string path = FileIn("damaged.kwr");
    std::ofstream(path, std::ios::binary | std::ios::trunc) << bytes;
    return path;
  }

  void SaveAndCheck() {
    game_.saves().SaveToFile();
    std::string path;
    for (const std::string& line : chat_.lines)
      if (line.starts_with(kFileSavedAsNote)) path = line.substr(kFileSavedAsNote.size());
    if (path.empty()) return;
    // What the file holds loads back, in another run of the program, as the game it was.
    FakeUi ui;
    FakeChat chat;
    FakeSounds sounds;
    FakeClock clock;
    FakeNetwork net;
    FakeInternet internet;
    Game other(Ports{&ui, &chat, &sounds, &clock, &net, &internet});
    ui.fileAnswers.push_back(path);
    other.saves().LoadFromFile();
    if (!ui.boxes.empty()) {
      const TSavedGame record = EncodeSavedGame(FieldsOf(game_));
      return Fail("the saved game does not load: " + ui.boxes.front().text + " (" +
                  DecodeSavedGame(record).refusal + ")");
    }
    const std::string fault = LoadedAsSaved(SnapshotOf(game_), SnapshotOf(other));
    if (!fault.empty()) Fail("the saved game loads back with " + fault);
  }

  // The first ship of kFleetA reads "0,0-4,0".
  static std::string Ends(const TCell& cell) {
    return std::to_string(cell.StartCol) + "," + std::to_string(cell.StartRow) + "-" +
           std::to_string(cell.EndCol) + "," + std::to_string(cell.EndRow);
  }

  // Only such names are required to come back unchanged. A letter outside ASCII fails whether char
  // is signed or not: its bytes are below 32 in the one case and above 126 in the other.
  static bool PlainName(const std::string& name) {
    return name.size() <= kMaxSavedNameLength &&
           std::all_of(name.begin(), name.end(), [](char ch) { return ch >= 32 && ch < 127; });
  }

  // What a save writes of the game as it stands.
  static SavedGameFields FieldsOf(Game& game) {
    SavedGameFields fields;
    fields.match = game.match().Record();
    fields.OpponentDonePlacing = game.internet().opponentDonePlacing();
    fields.LocalDonePlacing = game.internet().localDonePlacing();
    fields.handOverShowing = game.turns().handOverShowing();
    fields.Disconnected = game.internet().disconnected();
    return fields;
  }

  // What a saved game and the game it loads back as are compared by.
  struct Snapshot {
    Match match;
    bool handOverShowing = false;
    bool opponentDonePlacing = false;
    bool localDonePlacing = false;
  };
  static Snapshot SnapshotOf(Game& game) {
    return {game.match(), game.turns().handOverShowing(), game.internet().opponentDonePlacing(),
            game.internet().localDonePlacing()};
  }

  static std::string LoadedAsSaved(const Snapshot& saved, const Snapshot& loaded) {
    const Match& before = saved.match;
    const Match& after = loaded.match;
    Boards expected = before.boards();
    // A placement goes on after loading, but not the click that was pending.
    if (before.placing() && !before.over())
      for (int p = 1; p <= 2; ++p)
        for (int c = 0; c < kGridSize; ++c)
          for (int r = 0; r < kGridSize; ++r)
            if (expected(p, c, r).State == kCandidate) expected(p, c, r).State = kUntouched;
    for (int p = 1; p <= 2; ++p)
      for (int c = 0; c < kGridSize; ++c)
        for (int r = 0; r < kGridSize; ++r) {
          const TCell& a = expected(p, c, r);
          const TCell& b = after.cell(p, c, r);
          if (!(a == b))
            return "another cell at player " + std::to_string(p) + " " + std::to_string(c) + "," +
                   std::to_string(r) + ": ship " + std::to_string(b.ShipType) + " state " +
                   std::to_string(b.State) + " ends " + Ends(b) + " for ship " +
                   std::to_string(a.ShipType) + " state " + std::to_string(a.State) + " ends " +
                   Ends(a);
        }
    for (int p = 1; p <= 2; ++p)
      if (after.sunk(p) != before.sunk(p)) return "other sunk ships";
    for (int p = 1; p <= 2; ++p)
      if (PlainName(before.name(p)) && after.name(p) != before.name(p))
        return "another name for player " + std::to_string(p);
    if (before.kind() != GameKind::None && after.kind() != before.kind()) return "another GameType";
    if (after.onTurn() != before.onTurn() || after.opponent() != before.opponent())
      return "another player on turn";
    if (after.playing() != before.playing() || after.over() != before.over() ||
        loaded.handOverShowing != saved.handOverShowing ||
        loaded.opponentDonePlacing != saved.opponentDonePlacing ||
        loaded.localDonePlacing != saved.localDonePlacing)
      return "other flags";
    if (!before.over() && after.placing() != before.placing())
      return "another phase: placing " + std::to_string(after.placing());
    return "";
  }

  // ---- The checks ------------------------------------------------------------------------

  void Fail(const std::string& what) {
    if (!run_.finding.empty()) return;
    const Match& m = game_.match();
    run_.finding = what + " (after event " + std::to_string(run_.events) + "; GameType " +
                   std::to_string(static_cast<int>(m.kind())) + ", player " +
                   std::to_string(m.onTurn()) + " on turn, placing " + std::to_string(m.placing()) +
                   " round " + std::to_string(game_.placement().round()) + ", playing " +
                   std::to_string(m.playing()) + ", over " + std::to_string(m.over()) +
                   ", hand-over " + std::to_string(game_.turns().handOverShowing()) +
                   ", internet " + std::to_string(Internet()) + ")";
  }

  void Check() {
    if (!run_.finding.empty()) return;
    CheckViews("");
    CheckWayOn();
    CheckSound();
    if (outcomes_ > 1) Fail(std::to_string(outcomes_) + " winners in one game");
    CheckLocalNetwork();
    for (int p = 1; p <= 2; ++p) {
      const int offset = TallyOffset(p);
      if (offset == tallyOffset_[p]) continue;
      if (FreshGame()) {
        tallyOffset_[p] = offset;  // a win resets the game: no tally, no marks
        continue;
      }
      Fail("player " + std::to_string(p) + "'s tally " + std::to_string(game_.match().tally(p)) +
           " no longer follows the marks");
    }
  }

  // With the effects off every sound is only waited for; the tune plays while the music is on.
  void CheckSound() {
    if (!switch_.choice().effects)
      for (const std::string& sound : sounds_.played)
        if (!sound.ends_with("|silent")) return Fail("heard with the effects off: " + sound);
    if (!quit_ && sounds_.tunePlaying != switch_.choice().music)
      Fail(switch_.choice().music ? "the music is on and the tune silent"
                                  : "the music is off and the tune plays");
  }

  // The canvas against the rules written out again, and the game's own view against them on
  // whose fleet it shows.
  void CheckViews(const std::string& when) {
    const View view = game_.view();
    const std::array<bool, 3> shown = FleetsShown(game_);
    for (int grid : {1, 2}) {
      if (!ui_.isVisible(grid == 1 ? Control::Board1 : Control::Board2)) continue;
      std::string fault = ViewFault(game_, ui_, grid);
      if (fault.empty() && view.grid(grid).fleetShown != shown[grid])
        fault = std::string("the view ") + (shown[grid] ? "hides" : "shows") +
                " the fleet of grid " + std::to_string(grid);
      if (!fault.empty()) Fail(fault + (when.empty() ? "" : " " + when));
    }
  }

  // An internet game under way, seated by the roles.
  bool Internet() { return game_.internet().seat() != 0; }
  // The board that player p fires at.
  int TargetOf(int p) {
    if (Internet()) return p == SeatOf(game_.internet().role()) ? 1 : 2;
    return 3 - p;
  }
  int Count(int board, std::uint8_t state) const {
    int n = 0;
    for (int c = 0; c < kGridSize; ++c)
      for (int r = 0; r < kGridSize; ++r) n += game_.match().cell(board, c, r).State == state;
    return n;
  }
  // A tally counts one for each hit and minus one for each miss: this stays the same during
  // a game, whatever tally it started from.
  int TallyOffset(int p) {
    const int board = TargetOf(p);
    return game_.match().tally(p) - (Count(board, kHit) - Count(board, kMiss));
  }
  bool FreshGame() const {
    return game_.match().tally(1) == 0 && game_.match().tally(2) == 0 &&
           Count(1, kHit) + Count(1, kMiss) + Count(2, kHit) + Count(2, kMiss) == 0;
  }
  bool HasUntouched(int board) const { return Count(board, kUntouched) > 0; }
  int Marks() const {
    int n = 0;
    for (int board : {1, 2}) n += Count(board, kHit) + Count(board, kMiss);
    return n;
  }

  // A placement can go on: Place for me, or a ship to choose and a grid to place it on.
  bool CanPlace() {
    if (Clickable(Control::PlaceForMeButton)) return true;
    const bool grid = ui_.isVisible(Control::Board1) || ui_.isVisible(Control::Board2);
    if (!grid) return false;
    if (game_.placement().chosen() != kNoShip) return true;
    for (int slot = 0; slot < kFleetSize; ++slot)
      if (!game_.placement().placed(kFleetTypes[slot]) && Clickable(kShipButtons[slot]))
        return true;
    return false;
  }

  void CheckWayOn() {
    const Match& m = game_.match();
    InternetSession& internet = game_.internet();
    // An ended game needs no way on; nor does one whose connection failed, which the player
    // is told and leaves with New Game.
    if (quit_ || m.over() || internet.disconnected()) return;
    bool onScreen = false;
    for (Control c : {Control::Board1, Control::Board2, Control::DonePlacingButton,
                      Control::PlaceForMeButton, Control::PlayButton, Control::PlaceShipsBox})
      onScreen = onScreen || ui_.isVisible(c);
    if (!onScreen) return;  // no game chosen yet
    std::string stuck;
    if (Internet()) {
      const bool peerCanGoOn = net_.open;
      if (m.placing() && !internet.localDonePlacing()) {
        if (!(game_.placement().AllPlaced() ? Clickable(Control::DonePlacingButton) : CanPlace()))
          stuck = "the local placement cannot go on";
      } else if (m.placing() && !internet.opponentDonePlacing()) {
        if (!peerCanGoOn) stuck = "waiting for a peer that is gone";
      } else if (m.placing()) {
        if (!Clickable(Control::PlayButton)) stuck = "both have placed and there is no Play";
      } else if (m.playing()) {
        if (m.onTurn() == SeatOf(internet.role())) {
          if (!ui_.isVisible(Control::Board1) || !HasUntouched(1))
            stuck = "our turn and nothing to fire at";
        } else if (!peerCanGoOn) {
          stuck = "the peer's turn and the peer is gone";
        }
      } else {
        stuck = "neither placing nor playing";
      }
    } else if (m.placing()) {
      if (game_.placement().round() >= 3) {
        if (!Clickable(Control::PlayButton)) stuck = "placed, and there is no Play";
      } else if (game_.placement().AllPlaced()) {
        if (!Clickable(Control::DonePlacingButton)) stuck = "placed, and there is no Done Placing";
      } else if (!CanPlace()) {
        stuck = "the placement cannot go on";
      }
    } else if (m.playing()) {
      const int target = m.onTurn() == 1 ? 2 : 1;
      if (m.kind() == GameKind::SinglePlayer && m.onTurn() != 1)
        stuck = "Battle Bob is on turn and does not move";
      else if (!ui_.isVisible(target == 1 ? Control::Board1 : Control::Board2))
        stuck = "the board to fire at is hidden";
      else if (!HasUntouched(target))
        stuck = "no cell left to fire at";
    } else {
      stuck = "neither placing nor playing";
    }
    if (!stuck.empty()) Fail("dead end: " + stuck);
  }

  Bytes in_;
  bool keepTrace_;
  FuzzRun run_;
  std::error_code ec_;
  FuzzUi ui_;
  FakeChat chat_;
  FakeSounds sounds_;
  SoundSwitch switch_;
  FakeClock clock_;
  ScriptedNet net_;
  FakeInternet internet_;
  FakePortMapper router_;
  FakeLocalGames lan_;
  Game game_;
  std::optional<Control> focus_;  // the control that has the keyboard focus
  bool quit_ = false;
  // Valid for one event: cleared before it, set by NewGame() and taken back by a No in OnBox().
  bool newGameGoesAhead_ = false;
  int outcomes_ = 0;  // wins and losses declared since the game began
  // Indexed by player number, so entry 0 is unused.
  std::array<int, 3> tallyOffset_{};
  // Ships sent over the present connection; back to 0 when a new one opens.
  int peerShips_ = 0;
  int peerFleet_ = 0;
};

Answer FuzzUi::ShowBox(std::string_view text, std::string_view caption, BoxKind kind,
                       BoxButtons buttons) {
  owner->OnBox(text, caption, buttons);
  return FakeUi::ShowBox(text, caption, kind, buttons);
}

std::optional<std::string> FuzzUi::AskText(std::string_view caption, std::string_view prompt,
                                           std::string_view defaultText) {
  inputAnswers.push_back(owner->Name());
  owner->Note([&] { return "  name box: " + inputAnswers.back().value_or("(cancelled)"); });
  return FakeUi::AskText(caption, prompt, defaultText);
}

std::optional<std::string> FuzzUi::AskSavePath(std::string_view title, std::string_view filter,
                                               std::string_view ext) {
  fileAnswers.push_back(owner->SavePath());
  owner->Note([&] { return "  save as: " + fileAnswers.back().value_or("(cancelled)"); });
  return FakeUi::AskSavePath(title, filter, ext);
}

std::optional<std::string> FuzzUi::AskOpenPath(std::string_view title, std::string_view filter) {
  fileAnswers.push_back(owner->OpenPath());
  owner->Note([&] { return "  open: " + fileAnswers.back().value_or("(cancelled)"); });
  return FakeUi::AskOpenPath(title, filter);
}

NewGameResult FuzzUi::AskNewGame() {
  newGameAnswers.push_back(owner->NewGame());
  owner->Note([&] {
    return "  kind " + std::to_string(static_cast<int>(newGameAnswers.back().ChosenType));
  });
  return FakeUi::AskNewGame();
}

}  // namespace

// The temporary lives until Run() has returned its copy of the result, so nothing but the files
// and their flags passes from one run to the next.
FuzzRun PlayFuzzedGame(const std::uint8_t* data, std::size_t size, bool keepTrace) {
  return Fuzzer(data, size, keepTrace).Run();
}

}  // namespace kw::test
