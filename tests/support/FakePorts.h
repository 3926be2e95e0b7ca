// Recording fakes of the ports, and a fixture that wires them to one Game.
#pragma once

#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "net/NetTexts.h"
#include "ui/flow/Game.h"
#include "ui/flow/Ports.h"

namespace kw::test {

// One observable effect, in the order the core caused it. Tests compare the sequence.
struct Event {
  std::string what;  // "status", "show", "hide", "enable", "disable", "caption", "box", "input",
                     // "sound", "beep", "chat", "chat-status", "send", "erase", "pic", ...
  std::string text;
  friend bool operator==(const Event&, const Event&) = default;
};

struct ShownBox {
  std::string text;
  std::string caption;
  BoxKind kind;
  BoxButtons buttons;
};

struct DrawnPic {
  int player;
  Rect rect;
  Picture picture;
};

struct FilledCell {
  int player;
  Rect rect;
  std::uint32_t rgb;
  friend bool operator==(const FilledCell&, const FilledCell&) = default;
};

// What one cell of a grid's canvas shows: what was painted over it since the grid was last
// refreshed or the cell last filled white, bottom first. A picture drawn again over itself
// changes nothing but its place on top.
struct CellLayer {
  bool fill = false;  // a coloured fill, else a picture
  std::uint32_t rgb = 0;
  Picture picture = Picture::kCount;
  Rect rect;  // the whole picture's or fill's rectangle, not only this cell's part
  friend bool operator==(const CellLayer&, const CellLayer&) = default;
};
using CellLayers = std::vector<CellLayer>;

// The canvases of both grids, cell by cell, as the shell's retained canvases keep them.
class CanvasModel {
 public:
  static constexpr int kCells = 10;
  static constexpr int kPitch = 24;  // a cell and the grid line after it
  static constexpr int kCell = 23;
  static constexpr std::uint32_t kWhite = 0xFFFFFF;

  const CellLayers& At(int player, int column, int row) const {
    return cells_[Grid(player)][column][row];
  }
  void Refresh(int player) {
    for (auto& column : cells_[Grid(player)])
      for (CellLayers& cell : column) cell.clear();
  }
  void Fill(int player, const Rect& rect, std::uint32_t rgb) {
    ForCells(rect, [&](int c, int r, bool whole) {
      CellLayers& cell = cells_[Grid(player)][c][r];
      if (whole && rgb == kWhite) {
        cell.clear();
        return;
      }
      Put(cell, {true, rgb, Picture::kCount, rect});
    });
  }
  void Draw(int player, const Rect& rect, Picture picture) {
    ForCells(rect, [&](int c, int r, bool) {
      Put(cells_[Grid(player)][c][r], {false, 0, picture, rect});
    });
  }

 private:
  static int Grid(int player) { return player == 1 ? 0 : 1; }
  static void Put(CellLayers& cell, const CellLayer& layer) {
    std::erase(cell, layer);
    cell.push_back(layer);
  }
  // Every cell whose 23 x 23 area the rectangle touches, and whether it covers all of it.
  template <typename F>
  static void ForCells(const Rect& rect, F f) {
    const int firstC = std::max(0, rect.left / kPitch),
              lastC = std::min(kCells - 1, (rect.right - 1) / kPitch);
    const int firstR = std::max(0, rect.top / kPitch),
              lastR = std::min(kCells - 1, (rect.bottom - 1) / kPitch);
    if (rect.right <= 0 || rect.bottom <= 0) return;
    for (int c = firstC; c <= lastC; ++c)
      for (int r = firstR; r <= lastR; ++r) {
        const int left = c * kPitch, top = r * kPitch;
        const int right = left + kCell, bottom = top + kCell;
        if (rect.right <= left || rect.left >= right || rect.bottom <= top || rect.top >= bottom)
          continue;
        f(c, r,
          rect.left <= left && rect.top <= top && rect.right >= right && rect.bottom >= bottom);
      }
  }
  std::array<std::array<std::array<CellLayers, kCells>, kCells>, 2> cells_;
};

class FakeUi : public GameUi {
 public:
  std::vector<Event>* log = nullptr;
  std::vector<std::string> statusHistory;
  std::map<Control, bool> visible;
  std::map<Control, bool> enabled;
  std::map<Control, std::string> captions;
  std::vector<ShownBox> boxes;
  std::deque<Answer> boxAnswers;                        // scripted answers; default Ok / Yes
  std::deque<std::optional<std::string>> inputAnswers;  // scripted; default: OK on the default
  std::deque<std::optional<std::string>> fileAnswers;   // scripted; default: cancelled
  std::deque<NewGameResult> newGameAnswers;             // scripted; default: Cancelled
  std::function<void()> onBox;                          // runs while a box is "open"
  std::vector<DrawnPic> pics;                           // since the last ClearDrawing
  std::vector<int> erased;                              // players whose grid was cleared
  bool recordDrawing = true;  // pics, erased and filled; the canvas is kept either way
  CanvasModel canvas;         // what each cell of each grid shows now
  int highScoreDialogs = 0;
  bool closed = false;

  std::string status() const { return statusHistory.empty() ? "" : statusHistory.back(); }
  bool isVisible(Control c) const {
    auto it = visible.find(c);
    return it != visible.end() && it->second;
  }
  bool isEnabled(Control c) const {
    auto it = enabled.find(c);
    return it == enabled.end() || it->second;
  }
  void ClearDrawing() {
    pics.clear();
    erased.clear();
  }

  void SetStatus(std::string_view text) override {
    statusHistory.emplace_back(text);
    if (log) Record("status", std::string(text));
  }
  void SetVisible(Control c, bool v) override {
    visible[c] = v;
    if (log) Record(v ? "show" : "hide", Name(c));
  }
  void SetEnabled(Control c, bool e) override {
    enabled[c] = e;
    if (log) Record(e ? "enable" : "disable", Name(c));
  }
  void SetCaption(Control c, std::string_view caption) override {
    captions[c] = std::string(caption);
    if (log) Record("caption", Name(c) + "=" + std::string(caption));
  }
  std::vector<Picture> failingPictures;  // LoadPicture answers false for these
  std::vector<Picture> loadedPictures;
  int releases = 0;
  bool LoadPicture(Picture picture, std::string_view file) override {
    Record("load-picture", std::string(file));
    for (Picture p : failingPictures)
      if (p == picture) return false;
    loadedPictures.push_back(picture);
    return true;
  }
  void ReleasePictures() override {
    ++releases;
    Record("release-pictures", "");
  }
  std::vector<FilledCell> filled;  // every ColorCell, in order
  void ColorCell(int player, const Rect& rect, std::uint32_t rgb) override {
    canvas.Fill(player, rect, rgb);
    if (recordDrawing) filled.push_back({player, rect, rgb});
  }
  void RefreshGrid(int player) override {
    canvas.Refresh(player);  // the grid repaints its white and lines over the whole canvas
    if (recordDrawing) erased.push_back(player);
    if (log) Record("erase", std::to_string(player));
  }
  std::vector<Picture> undrawablePictures;  // loaded, but PaintPic cannot draw them
  bool PaintPic(int player, const Rect& rect, Picture picture) override {
    for (Picture p : undrawablePictures)
      if (p == picture) return false;
    canvas.Draw(player, rect, picture);
    if (recordDrawing) pics.push_back({player, rect, picture});
    return true;
  }
  Answer ShowBox(std::string_view text, std::string_view caption, BoxKind kind,
                 BoxButtons buttons) override {
    boxes.push_back({std::string(text), std::string(caption), kind, buttons});
    Record("box", std::string(caption) + ": " + std::string(text));
    if (onBox) onBox();
    if (!boxAnswers.empty()) {
      Answer a = boxAnswers.front();
      boxAnswers.pop_front();
      return a;
    }
    return buttons == BoxButtons::YesNo ? Answer::Yes : Answer::Ok;
  }
  std::optional<std::string> AskText(std::string_view caption, std::string_view prompt,
                                     std::string_view defaultText) override {
    Record("input",
           std::string(caption) + "|" + std::string(prompt) + "|" + std::string(defaultText));
    // Unscripted, the player takes the default with OK; a test scripts nullopt for Cancel.
    if (inputAnswers.empty()) return std::string(defaultText);
    return Pop(inputAnswers);
  }
  std::optional<std::string> AskSavePath(std::string_view title, std::string_view filter,
                                         std::string_view ext) override {
    Record("save-dialog", std::string(title) + "|" + std::string(filter) + "|" + std::string(ext));
    return Pop(fileAnswers);
  }
  std::optional<std::string> AskOpenPath(std::string_view title, std::string_view filter) override {
    Record("open-dialog", std::string(title) + "|" + std::string(filter));
    return Pop(fileAnswers);
  }
  NewGameResult AskNewGame() override {
    Record("new-game-dialog", "");
    if (newGameAnswers.empty()) return {GameKind::None, true};
    NewGameResult r = newGameAnswers.front();
    newGameAnswers.pop_front();
    return r;
  }
  void ShowHighScores() override {
    ++highScoreDialogs;
    Record("highscore-dialog", "");
  }
  void CloseWindow() override {
    closed = true;
    Record("close", "");
  }

  static std::string Name(Control c) {
    static const char* const kNames[] = {
        "TurnMarker1",       "TurnMarker2",   "Player1Name",
        "Player2Name",       "Board1",        "Board2",
        "DonePlacingButton", "PlaceShipsBox", "AircraftCarrierButton",
        "KeelwarButton",     "CarrierButton", "SubmarineButton",
        "DestroyerButton",   "ChatButton",    "PlaceForMeButton",
        "PlayButton",        "SaveGameItem",  "TryNowButton",
        "GiveUpButton"};
    return kNames[static_cast<int>(c)];
  }

 private:
  void Record(std::string what, std::string text) {
    if (log) log->push_back({std::move(what), std::move(text)});
  }
  static std::optional<std::string> Pop(std::deque<std::optional<std::string>>& q) {
    if (q.empty()) return std::nullopt;
    auto v = q.front();
    q.pop_front();
    return v;
  }
};

class FakeChat : public ChatUi {
 public:
  std::vector<Event>* log = nullptr;
  std::vector<std::string> lines;
  bool visible = false;
  int raised = 0;
  std::string status = "Online";

  void AppendLine(std::string_view text) override {
    lines.emplace_back(text);
    if (log) log->push_back({"chat", std::string(text)});
  }
  bool IsVisible() const override { return visible; }
  void Show() override { visible = true; }
  void BringToFront() override { ++raised; }
  void SetStatus(std::string_view text) override {
    status = std::string(text);
    if (log) log->push_back({"chat-status", status});
  }
};

class FakeSounds : public Sounds {
 public:
  std::vector<Event>* log = nullptr;
  std::vector<std::string> played;  // "file|wait", "file|bg" or, unheard, "file|silent"
  int beeps = 0;
  int tunePlays = 0;
  int tuneSeeks = 0;
  int tuneStops = 0;
  int soundStops = 0;
  bool tunePlaying = false;      // asked to play and not stopped since
  int tunePosition = 0;          // where the last seek put it
  std::function<void()> onWait;  // runs while a waiting sound "plays", heard or not

  void PlaySound(std::string_view file, SoundMode mode) override {
    std::string entry = std::string(file) + (mode == SoundMode::Wait ? "|wait" : "|bg");
    played.push_back(entry);
    if (log) log->push_back({"sound", entry});
    if (mode == SoundMode::Wait && onWait) onWait();
  }
  void Beep() override {
    ++beeps;
    if (log) log->push_back({"beep", ""});
  }
  void PlayTune() override {
    ++tunePlays;
    tunePlaying = true;
  }
  void SeekTune(int position) override {
    ++tuneSeeks;
    tunePosition = position;
  }
  void WaitSilently(std::string_view file) override {
    std::string entry = std::string(file) + "|silent";
    played.push_back(entry);
    if (log) log->push_back({"sound", entry});
    if (onWait) onWait();
  }
  void StopSound() override {
    ++soundStops;
    if (log) log->push_back({"sound-stop", ""});
  }
  void StopTune() override {
    ++tuneStops;
    tunePlaying = false;
  }
};

// A clock that advances by `step` milliseconds on every reading, so that a failed random
// attempt is not repeated forever.
class FakeClock : public Clock {
 public:
  std::uint32_t now = 0;
  std::uint32_t step = 1;
  std::uint64_t readings = 0;
  std::string nowText = "22/12/2026 10:00:00";

  std::uint32_t MillisecondsOfDayUtc() override {
    ++readings;
    std::uint32_t v = now;
    now = (now + step) % 86'400'000u;
    return v;
  }
  std::string NowText() override { return nowText; }
};

class FakeNetwork : public Network {
 public:
  std::vector<Event>* log = nullptr;
  bool open = false;
  bool failSends = false;
  std::vector<std::string> sent;
  int listens = 0;
  std::vector<std::string> connects;
  int closes = 0;

  bool IsOpen() const override { return open; }
  bool Send(std::string_view text) override {
    if (log) log->push_back({"send", std::string(text)});
    if (!open || failSends) return false;
    sent.emplace_back(text);
    return true;
  }
  void Listen() override { ++listens; }
  void Connect(std::string_view ip) override { connects.emplace_back(ip); }
  void ConnectPrivately(std::string_view ip) override { connects.emplace_back(ip); }
  void Close() override {
    ++closes;
    open = false;
  }
  // Set: the connection is another Keel War program's private channel.
  std::string privateCode;
  std::string PrivateCode() const override { return open ? privateCode : std::string(); }
  std::vector<std::uint8_t> binding;
  std::vector<std::uint8_t> ChannelBinding() const override {
    return open && !privateCode.empty() ? binding : std::vector<std::uint8_t>();
  }
};

// The alarm: a test rings it by calling OnAlarm, after moving the clock on by `delay`.
class FakeAlarm : public Alarm {
 public:
  int delay = -1;  // set for this many milliseconds; -1 when not set
  int sets = 0;
  void Set(int milliseconds) override {
    delay = milliseconds;
    ++sets;
  }
  void Cancel() override { delay = -1; }
};

// The Internet Game dialog.
class FakeInternet : public InternetUi {
 public:
  std::vector<Event>* log = nullptr;
  std::map<InternetControl, bool> visible;
  std::string hostProgress;
  std::vector<std::string> statusHistory;
  std::string friendAddress{net::kDefaultHostIp};
  std::string yourAddress;
  std::string addresses = "192.0.2.7";
  std::vector<std::string> games;  // the found games listed
  bool open = false;
  int runs = 0;
  int closes = 0;
  std::function<void()> onRun;       // what the player does while the dialog is up
  std::function<void()> whileOpen;   // then, e.g. an event loop until a connection closes it
  std::function<void()> onCloseBox;  // the close box, if the dialog is still up afterwards

  std::string status() const { return statusHistory.empty() ? "" : statusHistory.back(); }
  bool isVisible(InternetControl c) const {
    auto it = visible.find(c);
    return it != visible.end() && it->second;
  }

  void SetVisible(InternetControl c, bool v) override { visible[c] = v; }
  void SetHostProgress(std::string_view caption) override { hostProgress = std::string(caption); }
  void SetStatus(std::string_view text) override {
    statusHistory.emplace_back(text);
    if (log) log->push_back({"dialog-status", std::string(text)});
  }
  std::string FriendAddress() const override { return friendAddress; }
  void SetYourAddress(std::string_view text) override { yourAddress = std::string(text); }
  std::string MachineAddresses() const override { return addresses; }
  void SetFriendAddress(std::string_view text) override { friendAddress = std::string(text); }
  void SetFoundGames(const std::vector<std::string>& entries) override { games = entries; }
  void Close() override {
    ++closes;
    open = false;
    if (log) log->push_back({"dialog-close", ""});
  }
  void RunModal() override {
    ++runs;
    open = true;
    if (log) log->push_back({"dialog-run", ""});
    if (onRun) onRun();
    if (open && whileOpen) whileOpen();
    if (open && onCloseBox) onCloseBox();
    open = false;
  }
};

// The router: records each request; the test answers through the logic's OnPort... events.
class FakePortMapper : public PortMapper {
 public:
  std::vector<Event>* log = nullptr;
  int opens = 0;
  int closes = 0;
  bool open = false;  // asked for and not yet closed

  void Open() override {
    ++opens;
    open = true;
    if (log) log->push_back({"router-open", ""});
  }
  void Close() override {
    ++closes;
    open = false;
    if (log) log->push_back({"router-close", ""});
  }
};

// DNS-SD: records what is announced and whether a search runs.
class FakeLocalGames : public LocalGames {
 public:
  std::vector<Event>* log = nullptr;
  std::optional<std::string> published;  // the instance name announced now
  bool browsing = false;
  int browses = 0;

  void Publish(std::string_view instanceName) override {
    published = std::string(instanceName);
    if (log) log->push_back({"publish", std::string(instanceName)});
  }
  void Withdraw() override {
    published.reset();
    if (log) log->push_back({"withdraw", ""});
  }
  void Browse() override {
    browsing = true;
    ++browses;
    if (log) log->push_back({"browse", ""});
  }
  void StopBrowsing() override {
    browsing = false;
    if (log) log->push_back({"stop-browsing", ""});
  }
};

// A Game wired to fresh fakes that all record into one event log.
struct Harness {
  std::vector<Event> log;
  FakeUi ui;
  FakeChat chat;
  FakeSounds sounds;
  FakeClock clock;
  FakeNetwork net;
  FakeInternet internet;
  FakePortMapper router;
  FakeLocalGames lan;
  FakeAlarm alarm;
  Game game;

  // The network is the recording FakeNetwork unless another is given.
  // A crypto port makes games on a private channel fair.
  explicit Harness(Network* network = nullptr, FairCrypto* crypto = nullptr)
      : game(Ports{&ui, &chat, &sounds, &clock, network ? network : &net, &internet, &router, &lan,
                   crypto, &alarm}) {
    // Each harness reads and writes its own high-score file, empty at first, so that no test
    // sees another's scores or leaves a file behind in the working directory.
    static int serial = 0;
    scratch = std::filesystem::temp_directory_path() /
              ("kw_harness_" + std::to_string(::getpid()) + "_" + std::to_string(++serial));
    std::filesystem::create_directories(scratch);
    game.scores().record() = HighScoreRecord((scratch / "highscore.txt.txt").string());
    std::ofstream(game.scores().record().Path(), std::ios::binary);
    // Every picture loads, as at a start-up that found them all; nothing of it is recorded.
    game.painter().LoadPictures();
    ui.loadedPictures.clear();
    internet.log = &log;
    internet.onCloseBox = [this] { game.gate().Run([this] { game.internet().OnCancel(); }); };
    ui.log = &log;
    chat.log = &log;
    sounds.log = &log;
    net.log = &log;
    router.log = &log;
    lan.log = &log;
  }

  ~Harness() {
    std::error_code ec;
    std::filesystem::remove_all(scratch, ec);
  }
  Harness(const Harness&) = delete;
  Harness& operator=(const Harness&) = delete;

  std::filesystem::path scratch;

  // Chooses an internet game in New Game; `whileUp` is what the player and the network do while
  // the dialog is shown, each event through the gate as the shell delivers it.
  void StartInternetGame(std::function<void()> whileUp) {
    ui.newGameAnswers.push_back({GameKind::Internet, false});
    internet.onRun = std::move(whileUp);
    game.gate().Run([this] { game.NewGame(); });
  }

  // Events of one kind, in order.
  std::vector<std::string> Only(const std::string& what) const {
    std::vector<std::string> out;
    for (const Event& e : log)
      if (e.what == what) out.push_back(e.text);
    return out;
  }
};

}  // namespace kw::test
