/*
 * Takes an internet game from the modal dialog through placing ships to the exchange of shots.
 * StartInternetGame blocks in the dialog while btnNewClick or btnJoinClick sets s.Role and the
 * player's name; the connection handlers close the dialog once a peer answers, and Cancelled then
 * decides whether a game is shown. Afterwards s.Role picks the local board, s.Disconnected shuts
 * out clicks, and InternetbtnDonePlacingClick goes on to BeginInternetPlay if the opponent has
 * finished too.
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
  const bool left = BoardOf(s, s.CurrentPlayer) == 1;
  p_.ui->SetVisible(left ? Control::ShapeP1 : Control::ShapeP2, true);
  p_.ui->SetVisible(left ? Control::ShapeP2 : Control::ShapeP1, false);
}

// ---- The Internet Game dialog ------------------------------------------------------------

void MainLogic::StartInternetGame() {
  // Without a dialog there is no way to get a peer, so this ends as a cancel, with the role and
  // game type reset.
  if (!p_.internet) {
    btnCancelClick();
    return;
  }
  invalidNoted = false;
  link = Link::Idle;  // whatever came before was closed by the New Game flow
  StopHosting();
  StopBrowsing();
  // The dialog must see connection events while it is up: they are what closes it.
  gate.OpenWhile([this] {
    // Must come before RunModal: it clears Cancelled and connectedThisShowing, which the handlers
    // set while the dialog is up and the checks below read.
    FormShow();
    p_.internet->RunModal();
  });
  // A dialog closed any other way than by a connection (its close box) counts as Cancel:
  // there is no peer to play.
  if (!Cancelled && !connectedThisShowing) btnCancelClick();
  // Catches both the Cancel button and the close box, since btnCancelClick sets the flag in either
  // case.
  if (Cancelled) return;
  s.BoardBinding = Binding::Internet;  // first, so that the labels name the boards' owners
  ShowGame();
  p_.ui->SetVisible(Control::btnChat, true);
  p_.ui->SetVisible(Control::Board1, false);
  p_.ui->SetVisible(Control::ShapeP2, true);
}

void MainLogic::FormShow() {
  Cancelled = false;
  connectedThisShowing = false;
  p_.internet->SetLabel2(net::kLabel2Waiting);
  HideAllPanels();
  for (InternetControl c : {InternetControl::btnNew, InternetControl::btnJoin,
                            InternetControl::GroupBox1, InternetControl::btnCancel})
    p_.internet->SetVisible(c, true);
  p_.internet->SetStatus(net::kStatusReady);
}

// Leaves btnCancel alone; the host and join panels hide it themselves, because there btnBack is
// the way out and brings it back.
void MainLogic::HideAllPanels() {
  for (InternetControl c :
       {InternetControl::btnNew, InternetControl::btnJoin, InternetControl::GroupBox1,
        InternetControl::btnBack, InternetControl::Label1, InternetControl::lblYourIP,
        InternetControl::Label2, InternetControl::Label3, InternetControl::Label4,
        InternetControl::Label5, InternetControl::txtHostIP, InternetControl::btnConnect,
        InternetControl::lblRouter, InternetControl::lblGames, InternetControl::lstGames,
        InternetControl::lblLocalSearch})
    p_.internet->SetVisible(c, false);
}

void MainLogic::ShowHostPanel() {
  for (InternetControl c :
       {InternetControl::Label1, InternetControl::lblYourIP, InternetControl::Label2,
        InternetControl::Label3, InternetControl::btnBack})
    p_.internet->SetVisible(c, true);
  p_.internet->SetVisible(InternetControl::btnCancel, false);
}

void MainLogic::ShowJoinPanel() {
  for (InternetControl c :
       {InternetControl::Label4, InternetControl::Label5, InternetControl::txtHostIP,
        InternetControl::btnConnect, InternetControl::btnBack, InternetControl::lblGames,
        InternetControl::lstGames})
    p_.internet->SetVisible(c, true);
  p_.internet->SetVisible(InternetControl::btnCancel, false);
}

// The order matters: the name is stored before StartHosting announces it, and the role and link
// are set before StartHosting, which does nothing unless they say that a host is listening.
void MainLogic::btnNewClick() {
  StopBrowsing();
  HideAllPanels();
  p_.internet->SetLabel2(net::kLabel2Waiting);  // a failed listen before may have changed it
  s.Role = 1;
  ShowHostPanel();
  // These are the machine's own addresses; OnPortMapped may later put the router's external one
  // with them.
  p_.internet->SetYourIP(p_.internet->MachineAddresses());
  const std::optional<std::string> name =
      p_.ui->InputBox(net::kNameCaption, net::kNamePrompt, net::kHostDefaultName);
  // A dismissed box gives the default name, while an empty name that was confirmed is kept as it
  // is.
  s.PlayerNames[1] = name ? *name : std::string(net::kHostDefaultName);
  p_.internet->SetStatus(net::kStatusListening);
  // Set before Listen, because TCPServerError takes a failure in any other state for a lost
  // connection.
  link = Link::Listening;
  p_.net->Listen();
  StartHosting();
}

void MainLogic::btnJoinClick() {
  StopHosting();  // nothing is ever opened or announced for a joiner
  HideAllPanels();
  s.Role = 2;
  ShowJoinPanel();
  // Comes after HideAllPanels, which would hide the lblLocalSearch notice that this call may show.
  StartBrowsing();
  const std::optional<std::string> name =
      p_.ui->InputBox(net::kNameCaption, net::kNamePrompt, net::kJoinDefaultName);
  s.PlayerNames[2] = name ? *name : std::string(net::kJoinDefaultName);
  p_.internet->SetStatus(net::kStatusEnterIp);
}

void MainLogic::btnConnectClick() {
  p_.internet->SetStatus(net::kStatusConnecting);
  // Set before Connect: TCPClientConnect ignores an answer in any other state, and TCPClientError
  // uses it to tell a failed attempt from a lost connection.
  link = Link::Connecting;
  // Kept apart from the text field, so that an error box names the host that was tried even if the
  // field has been edited since.
  joinHost = p_.internet->HostIP();
  p_.net->Connect(joinHost);
}

void MainLogic::btnBackClick() {
  // Also sets link to Idle, so a connection event that still arrives from the abandoned attempt is
  // ignored.
  CloseConnection();
  HideAllPanels();
  for (InternetControl c : {InternetControl::btnNew, InternetControl::btnJoin,
                            InternetControl::GroupBox1, InternetControl::btnCancel})
    p_.internet->SetVisible(c, true);
  p_.internet->SetStatus(net::kStatusCanceled);
}

// Serves the button as well as StartInternetGame, which calls it when there is no dialog or no
// peer, so it must work with p_.internet null.
void MainLogic::btnCancelClick() {
  CloseConnection();
  s.GameType = kNoGame;
  Cancelled = true;
  s.Role = 0;
  if (p_.internet) p_.internet->Close();
}

// ---- Internet placement and play ---------------------------------------------------------

void MainLogic::InternetBoardMouseDown(Control grid, int x, int y) {
  if (s.Disconnected) return;
  int column = 0, row = 0;
  const int local = BoardOf(s, s.Role);
  // A placing click does not return here; the s.Playing test below ends it while play has not
  // begun.
  if (s.PlacingPhase && s.SelectedShip != kNoShip && MouseToCell(x, y, column, row)) {
    p_.ui->SetStatus(SelectEndPointText(s.PlayerNames[s.Role], ShipName(s.SelectedShip)));
    PlaceBoat(local, column, row);
    PaintGame();
  }
  if (!s.Playing || s.GameOver || grid != Control::Board1 || !MouseToCell(x, y, column, row))
    return;
  // Turns 1 into 2 and 2 into 1.
  const int opponent = 3 - s.Role;
  if (s.CurrentPlayer != s.Role) {
    p_.ui->SetStatus(WaitingToFireText(s.PlayerNames[opponent]));
  } else {
    const int target = BoardOf(s, opponent);
    // Firing at a cell twice costs nothing: the turn stays with the player and no shot is made.
    if (s.Board(target, column, row).State != kUntouched) {
      p_.ui->SetStatus(kAlreadyShotText);
    } else {
      CannonFired(target, column, row);
      EncodeMove(target, column, row);
      // Runs before the turn passes, so that a shot that ends the game leaves the turn where it
      // is.
      CheckBoard(target);
      if (!s.GameOver) EndTurn();
    }
  }
  PaintGame();
}

void MainLogic::InternetbtnDonePlacingClick() {
  if (s.Disconnected) return;
  if (!CheckStatus()) {
    p_.ui->SetStatus(kPlaceAllText);
    return;
  }
  // Set only after CheckStatus agrees, so a refused click leaves the player free to go on placing.
  s.LocalDonePlacing = true;
  p_.ui->SetVisible(Control::ShapeP2, true);
  // The fleet goes first. Each ship names the board of its owner's opponent, board 1: the
  // receiver keeps our fleet there, as we keep theirs.
  const int local = BoardOf(s, s.Role);
  const int theirs = BoardOf(s, 3 - s.Role);
  for (std::uint8_t type : kFleetOrder) {
    // A ship fills several cells, each holding its start and end, so the first cell found is
    // enough; the flag ends both loops and keeps it to one message per ship.
    bool sent = false;
    for (int column = 0; column < kGridSize && !sent; ++column)
      for (int row = 0; row < kGridSize && !sent; ++row) {
        const TCell& cell = s.Board(local, column, row);
        if (cell.ShipType != type) continue;
        EncodePlace(theirs, type, cell.StartCol, cell.StartRow, cell.EndCol, cell.EndRow);
        sent = true;
      }
  }
  SendData(wire::kReadyText);
  p_.ui->SetVisible(Control::btnDonePlacing, false);
  p_.ui->SetVisible(Control::btnRandomPlace, false);
  // Whichever side finishes last finds the other one's flag already set and need not wait.
  if (s.OpponentDonePlacing)
    BeginInternetPlay();
  else
    p_.ui->SetStatus(WaitingToPlaceText(s.PlayerNames[3 - s.Role]));
}

// Sets CurrentPlayer before ShowTurnMarker, which reads it. Play itself does not start here;
// btnPlay is only enabled for it.
void MainLogic::BeginInternetPlay() {
  // The host fires first, on both machines.
  s.CurrentPlayer = 1;
  s.Opponent = 2;
  ShowTurnMarker();
  p_.ui->SetEnabled(Control::btnPlay, true);
  p_.ui->SetStatus(kPressPlayText);
}

// With these flags InternetBoardMouseDown accepts no further shots.
void MainLogic::EndInternetGame() {
  s.GameOver = true;
  s.Playing = false;
  PaintGame();
}

}  // namespace kw
