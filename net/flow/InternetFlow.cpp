/*
 * Takes an internet game from the dialog through placement to the first turn, and marks its end.
 * StartInternetGame blocks in the modal dialog while the host, join, connect, back and cancel
 * handlers run; afterwards Cancelled and connectedThisShowing tell how it closed. s.Role gives the
 * local seat, and the opponent's is 3 minus that, so 1 and 2 swap. InternetDonePlacing sends the
 * fleet and then the ready text, and starts play itself only when the opponent was done first.
 */
#include <string>

#include "game/Seating.h"
#include "net/NetTexts.h"
#include "net/WireCodec.h"
#include "ui/GridGeometry.h"
#include "ui/MainWindowTexts.h"
#include "ui/flow/MainLogic.h"

namespace kw {

// ---- Players and boards ------------------------------------------------------------------

void MainLogic::ShowTurnMarker() {
  // The marker follows the board, not the player's number, and the other one is hidden in the same
  // step, so that just one shows.
  const bool left = BoardOf(s, s.CurrentPlayer) == 1;
  p_.ui->SetVisible(left ? Control::TurnMarker1 : Control::TurnMarker2, true);
  p_.ui->SetVisible(left ? Control::TurnMarker2 : Control::TurnMarker1, false);
}

// ---- The Internet Game dialog ------------------------------------------------------------

void MainLogic::StartInternetGame() {
  if (!p_.internet) {
    OnCancel();
    return;
  }
  invalidNoted = false;
  link = Link::Idle;  // whatever came before was closed by the New Game flow
  StopHosting();
  StopBrowsing();
  // The dialog must see connection events while it is up: they are what closes it.
  gate.OpenWhile([this] {
    ResetInternetDialog();
    p_.internet->RunModal();
  });
  // A dialog closed any other way than by a connection (its close box) counts as Cancel:
  // there is no peer to play.
  if (!Cancelled && !connectedThisShowing) OnCancel();
  // OnCancel sets Cancelled, so this one check covers both the Cancel button and a dialog closed
  // by its close box.
  if (Cancelled) return;
  s.BoardBinding = Binding::Internet;  // first, so that the labels name the boards' owners
  ShowGame();
  p_.ui->SetVisible(Control::ChatButton, true);
  p_.ui->SetVisible(Control::Board1, false);
  p_.ui->SetVisible(Control::TurnMarker2, true);
}

// Runs just before RunModal. Both flags must be clear by then, or the result of an earlier showing
// would be read as that of this one.
void MainLogic::ResetInternetDialog() {
  Cancelled = false;
  connectedThisShowing = false;
  p_.internet->SetHostProgress(net::kHostWaitingText);
  HideAllPanels();
  for (InternetControl c : {InternetControl::HostButton, InternetControl::JoinButton,
                            InternetControl::ChoicePanel, InternetControl::CancelButton})
    p_.internet->SetVisible(c, true);
  p_.internet->SetStatus(net::kStatusReady);
}

// Covers the controls of the choice, host and join panels and both notes, so the next panel starts
// from an empty dialog. A control added to a panel belongs here too. CancelButton is left out: the
// code that shows a panel switches it.
void MainLogic::HideAllPanels() {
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

void MainLogic::ShowHostPanel() {
  for (InternetControl c :
       {InternetControl::YourAddressCaption, InternetControl::YourAddress,
        InternetControl::HostProgress, InternetControl::HostAdvice, InternetControl::BackButton})
    p_.internet->SetVisible(c, true);
  p_.internet->SetVisible(InternetControl::CancelButton, false);
}

void MainLogic::ShowJoinPanel() {
  for (InternetControl c :
       {InternetControl::FriendAddressCaption, InternetControl::JoinAdvice,
        InternetControl::FriendAddress, InternetControl::ConnectButton, InternetControl::BackButton,
        InternetControl::FoundGamesCaption, InternetControl::FoundGames})
    p_.internet->SetVisible(c, true);
  p_.internet->SetVisible(InternetControl::CancelButton, false);
}

void MainLogic::OnHost() {
  StopBrowsing();
  HideAllPanels();
  // A failed listen before may have changed it.
  p_.internet->SetHostProgress(net::kHostWaitingText);
  s.Role = InternetRole::Host;
  ShowHostPanel();
  p_.internet->SetYourAddress(p_.internet->MachineAddresses());
  const std::optional<std::string> name =
      p_.ui->InputBox(net::kNameCaption, net::kNamePrompt, net::kHostDefaultName);
  // A cancelled name box does not stop hosting; the game goes on under the default name.
  s.PlayerNames[1] = name ? *name : std::string(net::kHostDefaultName);
  p_.internet->SetStatus(net::kStatusListening);
  // Set before Listen, so that whatever runs from there on already finds the link Listening.
  link = Link::Listening;
  p_.net->Listen();
  StartHosting();
}

void MainLogic::OnJoin() {
  StopHosting();  // nothing is ever opened or announced for a joiner
  HideAllPanels();
  s.Role = InternetRole::Joiner;
  ShowJoinPanel();
  // The search starts before the name is asked for, so it is already under way while that box is
  // open.
  StartBrowsing();
  const std::optional<std::string> name =
      p_.ui->InputBox(net::kNameCaption, net::kNamePrompt, net::kJoinDefaultName);
  s.PlayerNames[2] = name ? *name : std::string(net::kJoinDefaultName);
  p_.internet->SetStatus(net::kStatusEnterIp);
}

void MainLogic::OnConnect() {
  p_.internet->SetStatus(net::kStatusConnecting);
  link = Link::Connecting;
  // A copy is kept, so the address of this attempt stays known even if the field is edited
  // afterwards.
  joinHost = p_.internet->FriendAddress();
  p_.net->Connect(joinHost);
}

// Unlike OnCancel, this leaves the dialog up and Cancelled unset, so the player can choose again.
// s.Role is not reset here; the next OnHost or OnJoin overwrites it.
void MainLogic::OnBack() {
  CloseConnection();
  HideAllPanels();
  for (InternetControl c : {InternetControl::HostButton, InternetControl::JoinButton,
                            InternetControl::ChoicePanel, InternetControl::CancelButton})
    p_.internet->SetVisible(c, true);
  p_.internet->SetStatus(net::kStatusCanceled);
}

void MainLogic::OnCancel() {
  CloseConnection();
  s.GameType = GameKind::None;
  Cancelled = true;
  s.Role = InternetRole::None;
  // The dialog can be missing here, because StartInternetGame calls OnCancel for just that case.
  if (p_.internet) p_.internet->Close();
}

// ---- Internet placement and play ---------------------------------------------------------

void MainLogic::InternetBoardMouseDown(Control grid, int x, int y) {
  if (s.Disconnected) return;
  int column = 0, row = 0;
  const int local = BoardOf(s, SeatOf(s.Role));
  if (s.PlacingPhase && s.SelectedShip != kNoShip && MouseToCell(x, y, column, row)) {
    p_.ui->SetStatus(SelectEndPointText(s.PlayerNames[SeatOf(s.Role)], ShipName(s.SelectedShip)));
    PlaceBoat(local, column, row);
    PaintGame();
  }
  // Only Board1 takes shots, since the opponent's fleet is kept there. MouseToCell also fills
  // column and row, so they hold a cell only when it returns true.
  if (!s.Playing || s.GameOver || grid != Control::Board1 || !MouseToCell(x, y, column, row))
    return;
  const int opponent = 3 - SeatOf(s.Role);
  if (s.CurrentPlayer != SeatOf(s.Role)) {
    p_.ui->SetStatus(WaitingToFireText(s.PlayerNames[opponent]));
  } else {
    const int target = BoardOf(s, opponent);
    // A click on a cell already shot at only changes the status text; Fire is not called, so no
    // shot is spent.
    if (s.Board(target, column, row).State != kUntouched) {
      p_.ui->SetStatus(kAlreadyShotText);
    } else {
      Fire(target, column, row);
    }
  }
  PaintGame();
}

void MainLogic::InternetDonePlacing() {
  if (s.Disconnected) return;
  if (!AllShipsPlaced()) {
    p_.ui->SetStatus(kPlaceAllText);
    return;
  }
  s.LocalDonePlacing = true;
  p_.ui->SetVisible(Control::TurnMarker2, true);
  // The fleet goes first. Each ship names the board of its owner's opponent, board 1: the
  // receiver keeps our fleet there, as we keep theirs.
  const int local = BoardOf(s, SeatOf(s.Role));
  const int theirs = BoardOf(s, 3 - SeatOf(s.Role));
  // One message goes out per ship, as any of its cells holds both ends. For a ship from column 2,
  // row 3 to column 2, row 5, the scan stops at row 3 and sends both ends; without sent, rows 4
  // and 5 would send the ship again.
  for (std::uint8_t type : kFleetTypes) {
    bool sent = false;
    for (int column = 0; column < kGridSize && !sent; ++column)
      for (int row = 0; row < kGridSize && !sent; ++row) {
        const TCell& cell = s.Board(local, column, row);
        if (cell.ShipType != type) continue;
        EncodePlace(theirs, type, cell.StartCol, cell.StartRow, cell.EndCol, cell.EndRow);
        sent = true;
      }
  }
  // Must follow the ships: a receiver such as InternetSession::ApplyPeerNotice takes the ready
  // notice only once the whole fleet is there.
  SendData(wire::kReadyText);
  p_.ui->SetVisible(Control::DonePlacingButton, false);
  p_.ui->SetVisible(Control::PlaceForMeButton, false);
  if (s.OpponentDonePlacing)
    BeginInternetPlay();
  else
    p_.ui->SetStatus(WaitingToPlaceText(s.PlayerNames[3 - SeatOf(s.Role)]));
}

// Needs both fleets complete. s.Playing is not set here, so InternetBoardMouseDown still fires
// nothing when play is merely offered by the Play button.
void MainLogic::BeginInternetPlay() {
  // The host fires first, on both machines.
  s.CurrentPlayer = 1;
  s.Opponent = 2;
  ShowTurnMarker();
  p_.ui->SetEnabled(Control::PlayButton, true);
  p_.ui->SetStatus(kPressPlayText);
}

// Either flag alone stops InternetBoardMouseDown from firing. Both are set before the repaint, so
// the boards are drawn in their final state.
void MainLogic::EndInternetGame() {
  s.GameOver = true;
  s.Playing = false;
  PaintGame();
}

}  // namespace kw
