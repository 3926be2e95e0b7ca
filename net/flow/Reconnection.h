// A fair internet game that survives a dropped connection. Both programs keep the match; the
// host listens again and the joiner tries again, at growing intervals, for up to ten minutes.
// On a new connection each side proves it is the same program of the same game (the game's
// identity and key, fixed at the start, bound to the new channel) and both compare a digest of
// what they sent and received; the messages the other side missed, and those written while
// the link was down, then go out again, and play goes on where it stopped. A game saved to its
// own file goes on the same way once both programs have loaded it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "net/GameHistory.h"
#include "net/SavedInternetGame.h"
#include "net/flow/NetEvents.h"
#include "ui/flow/Ports.h"

namespace kw {

class Game;

class Reconnection final : public ReconnectionEvents {
 public:
  Reconnection(Game& game, const Ports& ports) : game_(game), p_(ports) {}

  EventGate& Gate() override;
  void OnAlarm() override;
  void OnTryNow() override;
  void OnGiveUp() override;  // a New Game, as ever

  // A fair game's connection is made: the host fixes the game's identity and sends it.
  void Begin();
  // Another game starts, or a saved one is loaded: nothing is waited for any more.
  void Reset();

  // Each message of the game as it goes out: kept, and false while the friend is away (it goes
  // once they are back).
  bool Outgoing(std::string_view text);
  // Each one that comes in: true when it is this part's own (the identity, or anything while
  // the two programs meet again), which the game does not see.
  bool Incoming(std::string_view tag, std::string_view body, std::string_view text);

  // The connection is gone: true when the game waits for the friend instead of ending.
  bool OnLinkLost();
  bool waiting() const { return stage_ == Stage::Waiting || meeting(); }
  // While waiting: a connection was made, or an attempt to make one failed (a host's listen
  // among them).
  void OnConnected();
  void OnAttemptFailed(int number, std::string_view description);

  // The program quits: the friend is told, before the link closes, whether the game can be
  // loaded again.
  void Leave();

  // Save Game keeps a fair game that is under way in a file of its own; Load Game goes on with
  // it, waiting for the friend to load it too.
  bool CanSave() const;
  resume::SavedInternetGame Saved() const;
  void OnSaved();  // the file was written
  void Resume(const resume::ResumedGame& resumed, const resume::SavedInternetGame& file);

 private:
  // Parked: the friend saved the game and quit; it is kept for its own file.
  enum class Stage : std::uint8_t { Off, Connected, Waiting, Meeting, Comparing, Parked };

  int seat() const;
  bool hosting() const { return seat() == 1; }
  const std::string& friendName() const;
  void Wait(std::string_view status);
  void Attempt();
  void ScheduleAlarm();
  int Since(std::uint32_t start) const;
  int Elapsed() const;
  bool meeting() const;
  void Refuse(std::string_view text);
  void WaitAgain();
  void MeetAgain(std::string_view tag, std::string_view body);
  void FriendLeft(bool saved);
  void GoOn();
  void RecordsDiffer();
  void Expire();
  void StopWaiting();
  void ShowWaitingButtons(bool shown);
  fair::Sha256 Hash() const;

  Game& game_;
  Ports p_;
  Stage stage_ = Stage::Off;
  bool recording_ = false;  // a fair game's messages are kept
  bool known_ = false;      // its identity is known: it can go on after a drop
  resume::Identity identity_;
  resume::History history_;
  std::string address_;  // a joiner's: where the host was found
  std::uint32_t waitingSince_ = 0;
  int sentBeforeDrop_ = 0;
  int tries_ = 0;
  bool trying_ = false;      // a joiner's attempt is under way
  bool listening_ = false;   // a host's listen holds
  std::string lastRefusal_;  // noted in the chat, once while it repeats
  int peerReceived_ = 0;
  fair::Digest expected_{};
  std::uint32_t meetingSince_ = 0;
  // What came on a new connection before this side had heard of it: the meeting reads it then.
  std::vector<std::pair<std::string, std::string>> early_;
  bool listenFailNoted_ = false;  // a host's failed listen is said once a wait
  int savedSent_ = -1;            // the own messages when the game was last saved or loaded
  bool friendLeft_ = false;       // the friend quit: the link's end that follows says nothing
};

}  // namespace kw
