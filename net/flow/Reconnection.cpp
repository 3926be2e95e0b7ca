#include "net/flow/Reconnection.h"

#include <algorithm>

#include "game/Fleet.h"
#include "game/InternetRole.h"
#include "net/FairWire.h"
#include "net/NetTexts.h"
#include "net/ResumeTexts.h"
#include "net/WireCodec.h"
#include "ui/MainWindowTexts.h"
#include "ui/flow/Game.h"
#include "ui/flow/ShipButtons.h"

namespace kw {

namespace {

constexpr std::uint32_t kDayMs = 86'400'000u;
constexpr int kOwnBoard = 2;  // the local fleet, on both machines
// A host whose port could not be had tries again after this long.
constexpr int kListenAgainMs = 5000;
// A waiting host asks a router that did not forward the port again after this long.
constexpr int kAskRouterAgainMs = 30'000;

}  // namespace

EventGate& Reconnection::Gate() { return game_.gate(); }

int Reconnection::seat() const { return SeatOf(game_.internet().role()); }

const std::string& Reconnection::friendName() const { return game_.match().name(3 - seat()); }

fair::Sha256 Reconnection::Hash() const { return Sha256Through(p_.crypto); }

void Reconnection::Begin() {
  Reset();
  recording_ = game_.fair().on();
  if (!recording_) return;
  stage_ = Stage::Connected;
  if (!hosting()) {
    address_ = p_.internet ? p_.internet->FriendAddress() : std::string();
    return;
  }
  // Random, and known only to the two programs of this game.
  const fair::Salt id = p_.crypto->NewSalt(), low = p_.crypto->NewSalt(),
                   high = p_.crypto->NewSalt();
  std::copy(id.begin(), id.end(), identity_.id.begin());
  std::copy(low.begin(), low.end(), identity_.key.begin());
  std::copy(high.begin(), high.end(), identity_.key.begin() + low.size());
  known_ = true;
  p_.net->Send(wire::EncodeIdentity(identity_));
}

void Reconnection::Reset() {
  if (waiting()) {
    if (p_.net) p_.net->Close();
    StopWaiting();
  }
  stage_ = Stage::Off;
  recording_ = false;
  known_ = false;
  identity_ = {};
  history_.Clear();
  address_.clear();
  early_.clear();
  savedSent_ = -1;
  friendLeft_ = false;
}

// ---- Messages ------------------------------------------------------------------------------

bool Reconnection::Outgoing(std::string_view text) {
  if (!recording_ || game_.fair().finished()) return true;
  history_.Sent(text);
  return !waiting();
}

bool Reconnection::Incoming(std::string_view tag, std::string_view body, std::string_view text) {
  if (stage_ == Stage::Meeting || stage_ == Stage::Comparing) {
    MeetAgain(tag, body);
    return true;
  }
  const bool meeting = tag == wire::kResumeTag || tag == wire::kDigestTag;
  if (stage_ == Stage::Waiting && meeting) {
    // The friend spoke first on a connection this side has not been told of yet: its meeting
    // reads it once it has.
    if (p_.net && p_.net->IsOpen()) early_.emplace_back(tag, body);
    return true;
  }
  // What the friend's program still says of a game of ours that has ended.
  if (!recording_) return game_.fair().on() && (meeting || tag == wire::kLeaveTag);
  if (tag == wire::kIdentityTag) {
    if (!hosting() && !known_) {
      if (const std::optional<resume::Identity> identity = wire::ParseIdentity(body)) {
        identity_ = *identity;
        known_ = true;
      }
    }
    return true;
  }
  // Only a meeting again has them.
  if (meeting) return true;
  if (tag == wire::kLeaveTag) {
    if (stage_ == Stage::Connected && known_ && !game_.fair().finished())
      if (const std::optional<bool> saved = wire::ParseLeave(body)) FriendLeft(*saved);
    return true;
  }
  if (!game_.fair().finished()) history_.Received(text);
  return false;
}

// ---- Waiting -------------------------------------------------------------------------------

bool Reconnection::OnLinkLost() {
  if (friendLeft_) {
    // The friend said goodbye first: the link's end is no problem to report.
    p_.chat->SetStatus(net::kChatDisconnected);
    return true;
  }
  if (stage_ != Stage::Connected || !known_ || !p_.alarm || game_.fair().finished()) return false;
  game_.chat().Note(net::DroppedNote(friendName()));
  Wait(net::WaitingForFriendText(friendName()));
  return true;
}

void Reconnection::Wait(std::string_view status) {
  // The window opens; what is sent from now on has not reached the friend.
  stage_ = Stage::Waiting;
  sentBeforeDrop_ = history_.sent();
  waitingSince_ = p_.clock->MillisecondsOfDayUtc();
  tries_ = 0;
  p_.chat->SetStatus(net::kChatWaiting);
  lastRefusal_.clear();
  listenFailNoted_ = false;
  early_.clear();
  trying_ = false;
  p_.ui->SetStatus(status);
  ShowWaitingButtons(true);
  if (hosting()) {
    // The router's mapping and the announcement come back with the port.
    listening_ = true;
    p_.net->Listen();
    game_.reach().StartHosting();
  }
  ScheduleAlarm();
}

int Reconnection::Since(std::uint32_t start) const {
  const std::uint32_t now = p_.clock->MillisecondsOfDayUtc();
  return static_cast<int>((now + kDayMs - start) % kDayMs);
}

int Reconnection::Elapsed() const { return Since(waitingSince_); }

bool Reconnection::meeting() const {
  return stage_ == Stage::Meeting || stage_ == Stage::Comparing;
}

void Reconnection::ScheduleAlarm() {
  if (!p_.alarm) return;
  int next = std::max(0, net::kResumeWindowMs - Elapsed());
  if (stage_ == Stage::Waiting && !hosting() && !trying_) {
    const std::size_t step = std::min<std::size_t>(tries_, net::kRetryPausesMs.size() - 1);
    next = std::min(next, net::kRetryPausesMs[step]);
  }
  if (stage_ == Stage::Waiting && hosting() && !listening_) next = std::min(next, kListenAgainMs);
  if (stage_ == Stage::Waiting && hosting()) next = std::min(next, kAskRouterAgainMs);
  if (meeting()) next = std::min(next, std::max(0, net::kMeetingMs - Since(meetingSince_)));
  p_.alarm->Set(next);
}

void Reconnection::OnAlarm() {
  if (!waiting()) return;
  if (Elapsed() >= net::kResumeWindowMs) return Expire();
  // A meeting that does not come to an end is given up as a dropped connection.
  if (meeting() && Since(meetingSince_) >= net::kMeetingMs) return WaitAgain();
  if (stage_ == Stage::Waiting && !hosting() && !trying_) {
    Attempt();
  } else if (stage_ == Stage::Waiting && hosting()) {
    if (!listening_) {
      listening_ = true;
      p_.net->Listen();
    }
    game_.reach().AskRouterAgain();
  }
  ScheduleAlarm();
}

void Reconnection::OnTryNow() {
  if (stage_ != Stage::Waiting || hosting()) return;
  Attempt();
  ScheduleAlarm();
}

void Reconnection::OnGiveUp() {
  if (waiting()) game_.NewGame();
}

void Reconnection::Attempt() {
  trying_ = true;
  ++tries_;
  // The friend's program is found on the private channel or not at all: on the documented port
  // it could not prove who it is, and each side would refuse the other as a stranger.
  p_.net->ConnectPrivately(address_);
}

void Reconnection::OnAttemptFailed(int number, std::string_view description) {
  // A connection made and lost again is waited for as before; a port that could not be had is
  // asked for again later.
  const bool met = stage_ != Stage::Waiting;
  stage_ = Stage::Waiting;
  trying_ = false;
  early_.clear();
  if (hosting()) {
    listening_ = met;
    if (met) {
      p_.net->Listen();
    } else if (!listenFailNoted_) {
      // Said once a wait, as a new hosted game says it: another program may hold the port, and
      // the friend cannot come in until it is free.
      listenFailNoted_ = true;
      const std::string box = Tr(net::kCannotListenBox) + std::string(net::kSentenceGap) +
                              std::to_string(number) + std::string(net::kErrorSeparator) +
                              Tr(description);
      p_.sounds->Beep();
      p_.ui->SetStatus(net::kCannotListenStatus);
      game_.chat().Note(box);
      p_.ui->ShowBox(box, net::kErrorCaption, BoxKind::Error, BoxButtons::Ok);
    }
  }
  ScheduleAlarm();
}

void Reconnection::OnConnected() {
  trying_ = false;
  const std::vector<std::uint8_t> binding = p_.net->ChannelBinding();
  // Only the private channel of a Keel War program can carry this game on.
  if (p_.net->PrivateCode().empty() || binding.empty() || !p_.crypto)
    return Refuse(net::kStrangerRefused);
  stage_ = Stage::Meeting;
  meetingSince_ = p_.clock->MillisecondsOfDayUtc();
  ScheduleAlarm();
  const wire::Resume resume{identity_.id, resume::Proof(identity_.key, seat(), binding, Hash()),
                            history_.received()};
  if (!p_.net->Send(wire::EncodeResume(resume))) return WaitAgain();
  // What the friend said before this side heard of the connection.
  const std::vector<std::pair<std::string, std::string>> early = std::move(early_);
  early_.clear();
  for (const auto& [tag, body] : early)
    if (meeting()) MeetAgain(tag, body);
}

void Reconnection::Refuse(std::string_view text) {
  // The status bar goes on saying that the game waits; the same refusal again is not repeated.
  if (text != lastRefusal_) game_.chat().Note(Tr(text));
  lastRefusal_ = std::string(text);
  WaitAgain();
}

void Reconnection::WaitAgain() {
  // As after a drop: the host's port waits for the friend again, the joiner tries again later;
  // the program on the other end is cut off.
  stage_ = Stage::Waiting;
  trying_ = false;
  early_.clear();
  if (hosting()) {
    listening_ = true;
    p_.net->Listen();
  } else {
    p_.net->Close();
  }
  ScheduleAlarm();
}

void Reconnection::MeetAgain(std::string_view tag, std::string_view body) {
  if (stage_ == Stage::Meeting) {
    const std::optional<wire::Resume> resume =
        tag == wire::kResumeTag ? wire::ParseResume(body) : std::nullopt;
    if (!resume) return Refuse(net::kStrangerRefused);
    if (resume->id != identity_.id) return Refuse(net::kOtherGameRefused);
    if (resume->proof != resume::Proof(identity_.key, 3 - seat(), p_.net->ChannelBinding(), Hash()))
      return Refuse(net::kStrangerRefused);
    // It is the friend's program: from here on, what differs ends the game, on both sides. A
    // friend who holds more of our messages than we sent tells of a game we did not play; our
    // digest still goes, counting what we did send, so that the friend finds it differs too.
    const bool tooMany = resume->received > history_.sent();
    peerReceived_ = std::min(resume->received, history_.sent());
    expected_ = history_.SharedDigest(seat(), peerReceived_, Hash());
    stage_ = Stage::Comparing;
    if (!p_.net->Send(wire::EncodeDigest(expected_))) return WaitAgain();
    if (tooMany) RecordsDiffer();
    return;
  }
  const std::optional<fair::Digest> digest =
      tag == wire::kDigestTag ? wire::ParseDigest(body) : std::nullopt;
  if (!digest || *digest != expected_) return RecordsDiffer();
  GoOn();
}

void Reconnection::GoOn() {
  StopWaiting();
  stage_ = Stage::Connected;
  p_.chat->SetStatus(net::kChatOnline);
  game_.chat().Note(net::PrivateGameText(p_.net->PrivateCode()));
  game_.chat().Post(net::BackText(friendName()));
  // Where the game stands, in the words it used there.
  const Match& match = game_.match();
  const InternetSession& internet = game_.internet();
  if (!internet.localDonePlacing())
    p_.ui->SetStatus(PlaceYourShipsText(match.name(seat())));
  else if (!internet.opponentDonePlacing())
    p_.ui->SetStatus(WaitingToPlaceText(friendName()));
  else if (!match.playing())
    p_.ui->SetStatus(kPressPlayText);
  else if (match.onTurn() == seat())
    p_.ui->SetStatus(kLetUsPlayText);
  else
    p_.ui->SetStatus(WaitingToFireText(friendName()));
  // What the friend missed, and what was written meanwhile.
  for (const std::string& text : history_.SentAfter(peerReceived_)) {
    if (!p_.net->Send(text)) {
      OnLinkLost();
      return;
    }
  }
}

void Reconnection::RecordsDiffer() {
  StopWaiting();
  // The connection stays, for the chat; the game ends with no score.
  stage_ = Stage::Off;
  recording_ = false;
  known_ = false;
  early_.clear();
  p_.chat->SetStatus(net::kChatOnline);
  p_.sounds->Beep();
  // The status first: it tells while the box waits for its OK.
  p_.ui->SetStatus(net::kRecordsDiffer);
  game_.chat().Post(Tr(net::kRecordsDiffer));
  p_.ui->ShowBox(net::kRecordsDiffer, net::kErrorCaption, BoxKind::Error, BoxButtons::Ok);
  Match& match = game_.match();
  match.End();
  match.EndShooting();
  game_.Repaint();
}

void Reconnection::Leave() {
  if (stage_ != Stage::Connected || !known_ || !p_.net || game_.fair().finished()) return;
  // Like the meeting's, this message is no part of the game's history.
  p_.net->Send(wire::EncodeLeave(savedSent_ == history_.sent()));
  p_.net->Close();
}

void Reconnection::FriendLeft(bool saved) {
  // The link's end follows at once; nothing is waited for.
  friendLeft_ = true;
  if (saved) {
    // Kept as it stands, for this side's own file: both load theirs to go on.
    stage_ = Stage::Parked;
    const std::string text = net::SavedAndLeftText(friendName());
    p_.ui->SetStatus(text);
    game_.chat().Post(text);
    return;
  }
  stage_ = Stage::Off;
  recording_ = false;
  known_ = false;
  // A check that was due is named as the fair game names it; otherwise the friend simply left.
  if (game_.fair().OnLinkLost()) return;
  const std::string text = net::LeftText(friendName());
  p_.ui->SetStatus(text);
  game_.chat().Post(text);
  Match& match = game_.match();
  match.End();
  match.EndShooting();
  game_.Repaint();
  p_.ui->ShowBox(text, kAppTitle, BoxKind::Information, BoxButtons::Ok);
}

void Reconnection::Expire() {
  StopWaiting();
  stage_ = Stage::Off;
  known_ = false;
  bool unsent = false;
  const std::vector<std::string> late = history_.SentAfter(sentBeforeDrop_);
  for (const std::string& text : late)
    unsent = unsent || wire::SplitTag(text).tag == wire::kChatTag;
  if (unsent) game_.chat().Note(Tr(net::kUnsentNote));
  p_.net->Close();
  // The game ends as a lost connection has always ended one.
  const net::WsaError& error = net::kWsaConnectionReset;
  if (hosting())
    game_.internet().TCPServerError(error.number, error.description);
  else
    game_.internet().TCPClientError(error.number, error.description);
}

void Reconnection::StopWaiting() {
  if (p_.alarm) p_.alarm->Cancel();
  ShowWaitingButtons(false);
  trying_ = false;
  if (hosting()) game_.reach().StopHosting();
}

void Reconnection::ShowWaitingButtons(bool shown) {
  p_.ui->SetVisible(Control::GiveUpButton, shown);
  p_.ui->SetVisible(Control::TryNowButton, shown && !hosting());
}

// ---- Save and Load -------------------------------------------------------------------------

bool Reconnection::CanSave() const {
  const Match& match = game_.match();
  return known_ && stage_ != Stage::Off && !match.over() && !AllSet(match.sunk(1)) &&
         !AllSet(match.sunk(2)) && p_.crypto;
}

resume::SavedInternetGame Reconnection::Saved() const {
  const Match& match = game_.match();
  resume::SavedInternetGame file;
  file.seat = seat();
  file.identity = identity_;
  file.names = {std::string(), match.name(1), match.name(2)};
  file.address = address_;
  file.played = match.playing();
  for (std::uint8_t type : kFleetTypes)
    if (const auto ends = ShipEnds(match.boards(), kOwnBoard, type))
      file.ships.push_back({type, ends->first, ends->second});
  if (const std::optional<fair::SecretFleet>& own = game_.fair().ownFleet()) {
    auto& salts = file.salts.emplace();
    for (int i = 0; i < fair::kCells; ++i) salts[i] = own->cells[i].salt;
    for (int slot = 0; slot < kFleetSize; ++slot)
      salts[fair::kCells + slot] = own->ships[slot].salt;
  }
  file.entries = history_.entries();
  return file;
}

void Reconnection::OnSaved() { savedSent_ = history_.sent(); }

void Reconnection::Resume(const resume::ResumedGame& resumed,
                          const resume::SavedInternetGame& file) {
  Reset();
  // Whatever game was connected has no part in this one.
  if (p_.net && p_.net->IsOpen()) p_.net->Close();
  game_.ResetGame();
  Match& match = game_.match();
  match = resumed.match;
  InternetSession& internet = game_.internet();
  internet.TakeSeat(file.seat == 1 ? InternetRole::Host : InternetRole::Joiner);
  internet.ClearProblem();
  internet.RestorePlacing(resumed.opponentDone, resumed.localDone);
  game_.fair().Restore(resumed);
  identity_ = file.identity;
  history_ = resumed.history;
  address_ = file.address;
  recording_ = known_ = true;
  savedSent_ = history_.sent();  // the file holds it all

  // The screen as the game left it.
  GameUi& ui = *p_.ui;
  game_.ShowGame();
  ui.SetVisible(Control::ChatButton, true);
  const bool bothDone = resumed.localDone && resumed.opponentDone;
  if (resumed.localDone) {
    for (Control c : kShipButtons) ui.SetEnabled(c, false);
    ui.SetVisible(Control::DonePlacingButton, false);
    ui.SetVisible(Control::PlaceForMeButton, false);
  } else {
    game_.placement().MarkPlacedShips(kOwnBoard);
  }
  ui.SetVisible(Control::PlayButton, !match.playing());
  ui.SetEnabled(Control::PlayButton, bothDone && !match.playing());
  ui.SetVisible(Control::Board1, match.playing());
  // A game in play may be saved again, after it has gone on a while.
  if (match.playing()) ui.SetEnabled(Control::SaveGameItem, true);
  if (bothDone) {
    game_.turns().ShowTurnMarker();
  } else {
    ui.SetVisible(Control::TurnMarker1, false);
    ui.SetVisible(Control::TurnMarker2, true);
  }
  for (const std::string& line : resumed.chat) game_.chat().Note(line);
  game_.Repaint();
  // Before anything else is asked: a player who picked the friend's file sees it here.
  game_.chat().Post(net::FileSideText(match.name(file.seat), match.name(1), match.name(2)));

  // The friend loads the game too; the joiner may find the host at another address now.
  p_.ui->SetStatus(net::WaitingForLoadText(friendName()));
  p_.chat->SetStatus(net::kChatWaiting);
  if (!hosting()) {
    if (const std::optional<std::string> answer =
            ui.AskText(net::kJoinAgainCaption, net::kJoinAgainPrompt, address_);
        answer && !answer->empty())
      address_ = *answer;
  }
  Wait(net::WaitingForLoadText(friendName()));
}

}  // namespace kw
