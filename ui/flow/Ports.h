// The outside world as the flows see it. The Qt shell implements these; tests fake them.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/GameKind.h"
#include "net/FairFleet.h"
#include "ui/Media.h"
#include "ui/Rect.h"

namespace kw {

// Controls of the main window that the rules show, hide, enable or caption.
enum class Control : std::uint8_t {
  TurnMarker1,
  TurnMarker2,
  Player1Name,
  Player2Name,
  Board1,
  Board2,
  DonePlacingButton,
  PlaceShipsBox,
  AircraftCarrierButton,
  KeelwarButton,
  CarrierButton,
  SubmarineButton,
  DestroyerButton,
  ChatButton,
  PlaceForMeButton,
  PlayButton,
  SaveGameItem,
  TryNowButton,  // a dropped internet game: reach the friend again now
  GiveUpButton,  // a dropped internet game: stop waiting for the friend
  kCount
};

enum class BoxKind : std::uint8_t { Plain, Information, Error };
enum class BoxButtons : std::uint8_t { Ok, YesNo };
enum class Answer : std::uint8_t { Ok, Yes, No };

// Result of the New Game dialog: None unless OK was pressed.
struct NewGameResult {
  GameKind ChosenType = GameKind::None;
  bool Cancelled = false;
};

// The main window and its standard dialogs. Every call that shows a box is modal: it returns
// when the box is closed.
class GameUi {
 public:
  virtual ~GameUi() = default;
  virtual void SetStatus(std::string_view text) = 0;
  virtual void SetVisible(Control control, bool visible) = 0;
  virtual void SetEnabled(Control control, bool enabled) = 0;
  virtual void SetCaption(Control control, std::string_view caption) = 0;

  // Canvas primitives of one grid (player 1 is Board1, any other value Board2).
  // Pictures: loaded once at start-up (false when the file cannot be read), released at close.
  virtual bool LoadPicture(Picture picture, std::string_view file) = 0;
  virtual void ReleasePictures() = 0;

  virtual void ColorCell(int player, const Rect& rect, std::uint32_t rgb) = 0;
  virtual void RefreshGrid(int player) = 0;  // the grid repaints its lines at once
  // False when a loaded picture could not be drawn after all (its file no longer reads as one).
  virtual bool PaintPic(int player, const Rect& rect, Picture picture) = 0;

  // A text in a box with its caption, answered by its buttons.
  virtual Answer ShowBox(std::string_view text, std::string_view caption, BoxKind kind,
                         BoxButtons buttons) = 0;
  // A line of text asked for, a name for instance: nullopt when the box is cancelled.
  virtual std::optional<std::string> AskText(std::string_view caption, std::string_view prompt,
                                             std::string_view defaultText) = 0;
  // The file to save a game to, or to load one from: nullopt when the player gives none.
  virtual std::optional<std::string> AskSavePath(std::string_view title, std::string_view filter,
                                                 std::string_view defaultExt) = 0;
  virtual std::optional<std::string> AskOpenPath(std::string_view title,
                                                 std::string_view filter) = 0;
  // The kind of game the player chooses in New Game.
  virtual NewGameResult AskNewGame() = 0;
  virtual void ShowHighScores() = 0;  // the high-score table, modal
  virtual void CloseWindow() = 0;
};

// The chat window, which is also the program's message log.
class ChatUi {
 public:
  virtual ~ChatUi() = default;
  // Plain text, shown as it is, never translated; CR LF inside starts lines.
  virtual void AppendLine(std::string_view text) = 0;
  virtual bool IsVisible() const = 0;
  virtual void Show() = 0;
  virtual void BringToFront() = 0;
  virtual void SetStatus(std::string_view text) = 0;
};

enum class SoundMode : std::uint8_t { Wait, Background };

// Wave effects share one channel: starting one stops the one before. Wait blocks until the
// sound has ended; no input or network event is handled meanwhile.
class Sounds {
 public:
  virtual ~Sounds() = default;
  virtual void PlaySound(std::string_view file, SoundMode mode) = 0;
  virtual void Beep() = 0;
  virtual void PlayTune() = 0;  // from the current position
  virtual void SeekTune(int position) = 0;

  // Takes as long as the effect would play, and plays nothing: the one channel falls silent.
  // A file that cannot be read takes no time, as when it is played.
  virtual void WaitSilently(std::string_view file) = 0;
  virtual void StopSound() = 0;  // the effect playing, if any, falls silent
  virtual void StopTune() = 0;   // at once, keeping its position; its end is not reported
};

class Clock {
 public:
  virtual ~Clock() = default;
  // ((hour * 60 + minute) * 60 + second) * 1000 + milliseconds, in UTC.
  virtual std::uint32_t MillisecondsOfDayUtc() = 0;
  // The date and time of the moment in the locale's format, for a new high-score entry.
  virtual std::string NowText() = 0;
};

// The TCP transport of an internet game. Its events come back into InternetSession's TCP...
// handlers.
class Network {
 public:
  virtual ~Network() = default;
  virtual bool IsOpen() const = 0;
  virtual bool Send(std::string_view text) = 0;  // false when the send failed
  virtual void Listen() = 0;                     // host; failures come back as error events
  // The friend's address as typed: a host name, an IPv4 or an IPv6 address.
  virtual void Connect(std::string_view host) = 0;
  // The same, on the private channel only: a friend who comes back to a fair game never lands on
  // the documented port, where the host could not tell it from a stranger.
  virtual void ConnectPrivately(std::string_view host) = 0;
  virtual void Close() = 0;  // stops listening, connecting or the open connection; reports nothing
  // The code both players compare, "123 456", while the connection is the private channel of two
  // Keel War programs (a fair game); empty on the documented protocol.
  virtual std::string PrivateCode() const { return {}; }
  // What ties a proof to this connection's private channel: 32 bytes that both ends compute
  // alike and that a man in the middle cannot make the same on his two sides. Empty on the
  // documented protocol.
  virtual std::vector<std::uint8_t> ChannelBinding() const { return {}; }
};

// The game's one alarm: it rings once, later, through the gate (ReconnectionEvents::OnAlarm).
class Alarm {
 public:
  virtual ~Alarm() = default;
  virtual void Set(int milliseconds) = 0;  // replaces the one set before
  virtual void Cancel() = 0;
};

// SHA-256 and fresh salts for the commitments of a fair game.
class FairCrypto {
 public:
  virtual ~FairCrypto() = default;
  virtual fair::Digest Sha256(std::span<const std::uint8_t> bytes) = 0;
  virtual fair::Salt NewSalt() = 0;
};

// The port's SHA-256 as the pure fair-game rules take it.
inline fair::Sha256 Sha256Through(FairCrypto* crypto) {
  return [crypto](std::span<const std::uint8_t> bytes) { return crypto->Sha256(bytes); };
}

// Controls of the Internet Game dialog that the flow shows and hides.
enum class InternetControl : std::uint8_t {
  ChoicePanel,
  HostButton,
  JoinButton,
  CancelButton,
  YourAddressCaption,
  YourAddress,
  HostProgress,
  HostAdvice,
  FriendAddressCaption,
  FriendAddress,
  JoinAdvice,
  ConnectButton,
  BackButton,
  RouterNote,         // host: the router did not forward the port
  FoundGamesCaption,  // join: the heading of FoundGames
  FoundGames,         // join: the games found on the local network
  LocalSearchNote,    // join: the local network cannot be searched
  kCount
};

// The Internet Game dialog.
class InternetUi {
 public:
  virtual ~InternetUi() = default;
  virtual void SetVisible(InternetControl control, bool visible) = 0;
  virtual void SetHostProgress(std::string_view caption) = 0;
  virtual void SetStatus(std::string_view text) = 0;
  virtual std::string FriendAddress() const = 0;           // as typed under "Friend's IP"
  virtual void SetYourAddress(std::string_view text) = 0;  // after "Your IP :"
  virtual std::string MachineAddresses() const = 0;        // this machine's addresses, IPv4 first
  virtual void SetFriendAddress(std::string_view text) = 0;
  // One entry per game found, in this order; what was chosen is kept by its text.
  virtual void SetFoundGames(const std::vector<std::string>& entries) = 0;
  virtual void Close() = 0;     // ends RunModal
  virtual void RunModal() = 0;  // shows the dialog and returns when it is closed
};

// The router of the host's network, asked to forward the game port to this machine. The result
// of each attempt comes back as HostingAndBrowsing::OnPortMapped or OnPortNotMapped.
class PortMapper {
 public:
  virtual ~PortMapper() = default;
  // Asks for the game port, and renews the lease while it stays open.
  virtual void Open() = 0;
  // Removes the mapping, or abandons the attempt under way; reports nothing.
  virtual void Close() = 0;
};

// Games on the local network through DNS-SD. What a search finds comes back as
// HostingAndBrowsing::OnLocalGamesChanged, or OnLocalSearchUnavailable when there is no way to
// search.
class LocalGames {
 public:
  virtual ~LocalGames() = default;
  virtual void Publish(std::string_view instanceName) = 0;  // the game port, announced
  virtual void Withdraw() = 0;
  virtual void Browse() = 0;
  virtual void StopBrowsing() = 0;
};

struct Ports {
  GameUi* ui = nullptr;
  ChatUi* chat = nullptr;
  Sounds* sounds = nullptr;
  Clock* clock = nullptr;
  Network* net = nullptr;
  InternetUi* internet = nullptr;
  PortMapper* router = nullptr;  // none: the host does without
  LocalGames* lan = nullptr;     // none: nothing is announced or found
  FairCrypto* crypto = nullptr;  // none: every game speaks the documented protocol
  Alarm* alarm = nullptr;        // none: a dropped game is not waited for
};

}  // namespace kw
