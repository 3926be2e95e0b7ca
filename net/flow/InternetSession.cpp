#include "net/flow/InternetSession.h"

#include <string>

#include "game/Fleet.h"
#include "game/Seating.h"
#include "game/ShipFits.h"
#include "net/NetTexts.h"
#include "net/WireCodec.h"
#include "ui/MainWindowTexts.h"
#include "ui/flow/Game.h"

namespace kw {

namespace {

std::string Cause(int number, std::string_view description) {
  return std::to_string(number) + std::string(net::kErrorSeparator) + Tr(description);
}

// A straight ship of the type's length whose cells are all free.
bool Fits(const Boards& boards, int board, const wire::Placement& ship) {
  return ShipFits(boards, board, {ship.c1, ship.r1}, {ship.c2, ship.r2}, ShipSpan(ship.type) + 1);
}

constexpr InternetControl kChoicePanel[] = {
    InternetControl::HostButton, InternetControl::JoinButton, InternetControl::ChoicePanel,
    InternetControl::CancelButton};

}  // namespace

EventGate& InternetSession::Gate() { return game_.gate(); }

void InternetSession::ResetPlacing() {
  opponentDone_ = false;
  localDone_ = false;
  disconnected_ = false;
}

void InternetSession::RestorePlacing(bool opponentDone, bool localDone) {
  opponentDone_ = opponentDone;
  localDone_ = localDone;
}

// ---- The Internet Game dialog ------------------------------------------------------------

void InternetSession::Start() {
  if (!p_.internet) {
    OnCancel();
    return;
  }
  invalidNoted_ = false;
  link_ = Link::Idle;  // whatever came before was closed by the New Game flow
  game_.reach().StopHosting();
  game_.reach().StopBrowsing();
  // The dialog must see connection events while it is up: they are what closes it.
  game_.gate().OpenWhile([this] {
    ResetDialog();
    p_.internet->RunModal();
  });
  // A dialog closed any other way than by a connection (its close box) counts as Cancel:
  // there is no peer to play.
  if (!cancelled_ && !connectedThisShowing_) OnCancel();
  if (cancelled_) return;
  seated_ = true;  // first, so that the labels name the boards' owners
  game_.ShowGame();
  p_.ui->SetVisible(Control::ChatButton, true);
  p_.ui->SetVisible(Control::Board1, false);
  p_.ui->SetVisible(Control::TurnMarker2, true);
}

void InternetSession::ResetDialog() {
  cancelled_ = false;
  connectedThisShowing_ = false;
  p_.internet->SetHostProgress(net::kHostWaitingText);
  HideAllPanels();
  ShowChoicePanel();
  p_.internet->SetStatus(net::kStatusReady);
}

void InternetSession::HideAllPanels() {
  for (InternetControl c :
       {InternetControl::HostButton, InternetControl::JoinButton, InternetControl::ChoicePanel,
        InternetControl::BackButton, InternetControl::YourAddressCaption,
        InternetControl::YourAddress, InternetControl::HostProgress, InternetControl::HostAdvice,
        InternetControl::FriendAddressCaption, InternetControl::JoinAdvice,
        InternetControl::FriendAddress, InternetControl::ConnectButton, InternetControl::RouterNote,
        InternetControl::FoundGamesCaption, InternetControl::FoundGames,
        InternetControl::LocalSearchNote})
    p_.internet->SetVisible(c, false);
}

void InternetSession::ShowChoicePanel() {
  for (InternetControl c : kChoicePanel) p_.internet->SetVisible(c, true);
}

void InternetSession::OnHost() {
  game_.reach().StopBrowsing();
  HideAllPanels();
  // A failed listen before may have changed it.
  p_.internet->SetHostProgress(net::kHostWaitingText);
  role_ = InternetRole::Host;
  for (InternetControl c :
       {InternetControl::YourAddressCaption, InternetControl::YourAddress,
        InternetControl::HostProgress, InternetControl::HostAdvice, InternetControl::BackButton})
    p_.internet->SetVisible(c, true);
  p_.internet->SetVisible(InternetControl::CancelButton, false);
  p_.internet->SetYourAddress(p_.internet->MachineAddresses());
  const std::optional<std::string> name =
      p_.ui->AskText(net::kNameCaption, net::kNamePrompt, net::kHostDefaultName);
  // Cancel means not to host: back to the choice, before anything listens or is opened.
  if (!name) return OnBack();
  game_.match().SetName(1, *name);
  p_.internet->SetStatus(net::kStatusListening);
  link_ = Link::Listening;
  p_.net->Listen();
  game_.reach().StartHosting();
}

void InternetSession::OnJoin() {
  game_.reach().StopHosting();  // nothing is ever opened or announced for a joiner
  HideAllPanels();
  role_ = InternetRole::Joiner;
  for (InternetControl c :
       {InternetControl::FriendAddressCaption, InternetControl::JoinAdvice,
        InternetControl::FriendAddress, InternetControl::ConnectButton, InternetControl::BackButton,
        InternetControl::FoundGamesCaption, InternetControl::FoundGames})
    p_.internet->SetVisible(c, true);
  p_.internet->SetVisible(InternetControl::CancelButton, false);
  game_.reach().StartBrowsing();
  const std::optional<std::string> name =
      p_.ui->AskText(net::kNameCaption, net::kNamePrompt, net::kJoinDefaultName);
  game_.match().SetName(2, name ? *name : std::string(net::kJoinDefaultName));
  p_.internet->SetStatus(net::kStatusEnterIp);
}

void InternetSession::OnConnect() {
  p_.internet->SetStatus(net::kStatusConnecting);
  link_ = Link::Connecting;
  joinHost_ = p_.internet->FriendAddress();
  p_.net->Connect(joinHost_);
}

void InternetSession::OnBack() {
  Close();
  HideAllPanels();
  ShowChoicePanel();
  p_.internet->SetStatus(net::kStatusCanceled);
}

void InternetSession::OnCancel() {
  Close();
  game_.match().SetKind(GameKind::None);
  cancelled_ = true;
  role_ = InternetRole::None;
  if (p_.internet) p_.internet->Close();
}

void InternetSession::OnFoundGameChosen(int index) { game_.reach().Choose(index); }

// ---- The connection ----------------------------------------------------------------------

void InternetSession::Send(std::string_view text) {
  // A problem already reported is not reported again for every message that follows it.
  if (disconnected_) return;
  // While the friend is away the message is kept, and goes once they are back.
  if (!game_.reconnection().Outgoing(text)) return;
  if (!p_.net->Send(text)) DisconnectError();
}

void InternetSession::SendShot(int board, int column, int row) {
  Send(wire::EncodeMove(board, column, row));
}

void InternetSession::ReportProblem(std::string_view box, std::string_view status) {
  p_.sounds->Beep();
  p_.ui->ShowBox(box, net::kErrorCaption, BoxKind::Error, BoxButtons::Ok);
  p_.chat->SetStatus(net::kChatDisconnected);
  p_.ui->SetStatus(status);
  disconnected_ = true;
}

void InternetSession::DisconnectError() {
  link_ = Link::Idle;
  // A fair game waits for the friend to come back.
  if (game_.reconnection().OnLinkLost()) return;
  // A fair game that ends where a check was due says so instead.
  if (game_.fair().OnLinkLost()) {
    p_.chat->SetStatus(net::kChatDisconnected);
    disconnected_ = true;
    return;
  }
  ReportProblem(net::kDisconnectBox, net::kDisconnectStatus);
}

void InternetSession::CannotConnectError() {
  link_ = Link::Idle;
  ReportProblem(net::kCannotConnectBox, net::kCannotConnectStatus);
}

void InternetSession::Close() {
  if (p_.net) p_.net->Close();
  link_ = Link::Idle;
  game_.reach().StopHosting();
  game_.reach().StopBrowsing();
}

void InternetSession::TCPServerConnectionRequest() {
  if (game_.reconnection().waiting()) return game_.reconnection().OnConnected();
  // The transport accepts only while listening, one peer.
  if (link_ != Link::Listening || role_ != InternetRole::Host) return;
  link_ = Link::Connected;
  connectedThisShowing_ = true;
  const bool problemShown = disconnected_;  // by an earlier try in this showing
  disconnected_ = false;
  p_.internet->SetHostProgress(net::kHostPleaseWaitText);
  p_.internet->SetVisible(InternetControl::HostAdvice, false);
  p_.chat->SetStatus(net::kChatOnline);
  if (problemShown) p_.ui->SetStatus(kInternetGameStatus);
  game_.fair().Begin();
  game_.reconnection().Begin();
  Send(wire::EncodeName(game_.match().name(1)));
  p_.internet->Close();
  game_.reach().StopHosting();  // the open connection does not need the mapping
}

void InternetSession::TCPClientConnect() {
  if (game_.reconnection().waiting()) return game_.reconnection().OnConnected();
  if (link_ != Link::Connecting || role_ != InternetRole::Joiner) return;
  link_ = Link::Connected;
  connectedThisShowing_ = true;
  const bool problemShown = disconnected_;  // by an earlier try in this showing
  disconnected_ = false;
  p_.internet->Close();
  p_.chat->SetStatus(net::kChatOnline);
  if (problemShown) p_.ui->SetStatus(kInternetGameStatus);
  game_.fair().Begin();
  game_.reconnection().Begin();
  Send(wire::EncodeName(game_.match().name(2)));
  game_.reach().StopBrowsing();
}

void InternetSession::TCPServerDataArrival(std::string_view text) {
  if (!disconnected_) Receive(text);
}

void InternetSession::TCPClientDataArrival(std::string_view text) {
  if (!disconnected_) Receive(text);
}

void InternetSession::TCPServerError(int number, std::string_view description) {
  if (game_.reconnection().waiting())
    return game_.reconnection().OnAttemptFailed(number, description);
  const std::string cause = Cause(number, description);
  p_.internet->SetStatus(cause);
  if (link_ != Link::Listening) return DisconnectError();
  // Only listening itself fails before a peer comes: the port could not be had. The host panel
  // stops saying that it waits, and the box gives the cause.
  link_ = Link::Idle;
  game_.reach().StopHosting();
  p_.internet->SetHostProgress(net::kHostCannotListenText);
  p_.internet->SetVisible(InternetControl::HostAdvice, false);
  ReportProblem(Tr(net::kCannotListenBox) + std::string(net::kSentenceGap) + cause,
                net::kCannotListenStatus);
}

void InternetSession::TCPClientError(int number, std::string_view description) {
  if (game_.reconnection().waiting())
    return game_.reconnection().OnAttemptFailed(number, description);
  // Whatever ends an attempt before it is answered (refused, timed out, unreachable) means
  // the opponent could not be reached, not that a connection was lost.
  const bool connecting = link_ == Link::Connecting;
  p_.internet->SetStatus(Cause(number, description));
  if (connecting && number == net::kWsaHostNotFound.number) {
    // The address was a name nobody knows: the box says which, so a slip can be seen.
    link_ = Link::Idle;
    return ReportProblem(net::CannotFindText(joinHost_), net::kCannotConnectStatus);
  }
  if (connecting || number == net::kWsaRefused.number)
    CannotConnectError();
  else
    DisconnectError();
}

// ---- The wire protocol -------------------------------------------------------------------

void InternetSession::Receive(std::string_view text) {
  const wire::Split split = wire::SplitTag(text);
  if (game_.reconnection().Incoming(split.tag, split.body, text)) return;
  if (game_.fair().Receive(split.tag, split.body)) return;
  if (split.tag == wire::kChatTag)
    ApplyPeerChat(split.body);
  else if (split.tag == wire::kPlaceTag)
    ApplyPeerPlacement(split.body);
  else if (split.tag == wire::kMoveTag)
    ApplyPeerShot(split.body);
  else if (split.tag == wire::kOtherTag)
    ApplyPeerNotice(split.body);
  else
    NoteInvalidMessage();
}

void InternetSession::ApplyPeerChat(std::string_view body) {
  const std::optional<wire::ChatLine> line = wire::ParseChat(body);
  if (!line) return NoteInvalidMessage();
  game_.chat().Post(line->text);
}

// The opponent's ship goes onto its board and nowhere else: the local placement, its flags and
// buttons belong to the local player, who may still be placing.
void InternetSession::ApplyPeerPlacement(std::string_view body) {
  Match& match = game_.match();
  const std::optional<wire::Placement> ship = wire::ParsePlace(body);
  const int board = BoardOf(3 - SeatOf(role_), seat());
  if (!ship || seat() == 0 || match.over() || opponentDone_ || ship->board != board ||
      HasShip(match.boards(), board, ship->type) || !Fits(match.boards(), board, *ship))
    return NoteInvalidMessage();
  match.Place(board, ship->type, {ship->c1, ship->r1}, {ship->c2, ship->r2});
  game_.Repaint();
}

// A shot counts only once both fleets are complete, on the opponent's turn, at an untouched
// cell of the local fleet; it may come before the local player has pressed Play.
void InternetSession::ApplyPeerShot(std::string_view body) {
  const Match& match = game_.match();
  const std::optional<wire::Move> move = wire::ParseMove(body);
  const int board = BoardOf(SeatOf(role_), seat());
  if (!move || seat() == 0 || match.over() || !localDone_ || !opponentDone_ ||
      match.onTurn() != 3 - SeatOf(role_) || move->target != board ||
      match.cell(board, move->column, move->row).State != kUntouched)
    return NoteInvalidMessage();
  game_.turns().Fire(board, move->column, move->row);
}

void InternetSession::ApplyPeerNotice(std::string_view body) {
  const std::optional<wire::Other> other = wire::ParseOther(body);
  if (!other || role_ == InternetRole::None) return NoteInvalidMessage();
  Match& match = game_.match();
  if (const auto* notice = std::get_if<wire::NameNotice>(&*other)) {
    const int opponent = 3 - SeatOf(role_);
    match.SetName(opponent, notice->name);
    // The name may come while the dialog is still up, before the game is seated.
    p_.ui->SetCaption(
        BoardOf(opponent, SeatOf(role_)) == 1 ? Control::Player1Name : Control::Player2Name,
        notice->name);
    return;
  }
  // The ready notice: the opponent's whole fleet has to be here first, and it comes once.
  const bool fleetHere = game_.fair().on()
                             ? game_.fair().peerCommitted()
                             : WholeFleet(match.boards(), BoardOf(3 - SeatOf(role_), seat()));
  if (seat() == 0 || match.over() || opponentDone_ || !fleetHere) return NoteInvalidMessage();
  opponentDone_ = true;
  if (localDone_) BeginPlay();
}

void InternetSession::NoteInvalidMessage() {
  if (invalidNoted_) return;
  invalidNoted_ = true;
  game_.chat().Post(Tr(net::kInvalidMessageNote));
}

// ---- Internet placement ------------------------------------------------------------------

void InternetSession::DonePlacing() {
  if (disconnected_) return;
  if (!game_.placement().AllPlaced()) {
    p_.ui->SetStatus(kPlaceAllText);
    return;
  }
  localDone_ = true;
  p_.ui->SetVisible(Control::TurnMarker2, true);
  // The fleet goes first. Each ship names the board of its owner's opponent, board 1: the
  // receiver keeps our fleet there, as we keep theirs.
  const Match& match = game_.match();
  const int local = BoardOf(SeatOf(role_), seat());
  const int theirs = BoardOf(3 - SeatOf(role_), seat());
  // In a fair game the fleet stays here: only the commitment to it goes.
  if (game_.fair().on()) {
    game_.fair().Commit();
  } else {
    for (std::uint8_t type : kFleetTypes) {
      bool sent = false;
      for (int column = 0; column < kGridSize && !sent; ++column)
        for (int row = 0; row < kGridSize && !sent; ++row) {
          const TCell& cell = match.cell(local, column, row);
          if (cell.ShipType != type) continue;
          Send(wire::EncodePlace(theirs, type, cell.StartCol, cell.StartRow, cell.EndCol,
                                 cell.EndRow));
          sent = true;
        }
    }
  }
  Send(wire::kReadyText);
  p_.ui->SetVisible(Control::DonePlacingButton, false);
  p_.ui->SetVisible(Control::PlaceForMeButton, false);
  if (opponentDone_)
    BeginPlay();
  else
    p_.ui->SetStatus(WaitingToPlaceText(match.name(3 - SeatOf(role_))));
}

void InternetSession::BeginPlay() {
  // The host fires first, on both machines.
  game_.match().GiveTurnTo(1);
  game_.turns().ShowTurnMarker();
  p_.ui->SetEnabled(Control::PlayButton, true);
  p_.ui->SetStatus(kPressPlayText);
}

}  // namespace kw
