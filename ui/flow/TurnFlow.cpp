#include <string>

#include "ui/GridGeometry.h"
#include "ui/MainWindowTexts.h"
#include "ui/Media.h"
#include "ui/flow/MainLogic.h"

namespace kw {

void MainLogic::OnBoardMouseDown(Control grid, int x, int y) {
  if (s.BoardBinding == Binding::Internet)
    InternetBoardMouseDown(grid, x, y);
  else
    BoardMouseDown(grid, x, y);
}

void MainLogic::OnDonePlacing() {
  if (s.BoardBinding == Binding::Internet)
    InternetDonePlacing();
  else
    DonePlacing();
}

void MainLogic::BoardMouseDown(Control grid, int x, int y) {
  if (s.Disconnected) return;
  int column = 0, row = 0;
  if (s.PlacingPhase) {
    if (s.SelectedShip != kNoShip) {
      if (MouseToCell(x, y, column, row)) {
        p_.ui->SetStatus(
            SelectEndPointText(s.PlayerNames[s.CurrentPlayer], ShipName(s.SelectedShip)));
        PlaceBoat(s.CurrentPlayer, column, row);
        PaintGame();
      }
    } else {
      p_.ui->SetStatus(SelectShipFirstText(s.PlayerNames[s.CurrentPlayer]));
    }
  }
  if (s.Playing && MouseToCell(x, y, column, row)) {
    int target = 0;  // the board fired at, when the click is a shot
    if (grid == Control::Board2 && s.CurrentPlayer == 1)
      target = 2;
    else if (grid == Control::Board1 && s.CurrentPlayer == 2 &&
             s.GameType != GameKind::SinglePlayer)
      target = 1;
    if (target != 0) {
      if (s.Board(target, column, row).State != kUntouched) {
        p_.ui->SetStatus(kAlreadyShotText);
      } else {
        Fire(target, column, row);
      }
    }
  }
  PaintGame();
}

void MainLogic::HandOver(int nextPlayer) {
  s.handOverShowing = true;
  PaintGame();
  p_.ui->MessageBox(AreYouReadyText(s.PlayerNames[nextPlayer]), kEndTurnCaption, BoxKind::Plain,
                    BoxButtons::Ok);
  s.handOverShowing = false;
}

void MainLogic::DonePlacing() {
  // The button stays on screen after a game is loaded, and a finished placement leaves every
  // ship placed: outside a placement a press would hide the boards and wait for a Play that
  // is not there.
  if (s.Disconnected || !s.PlacingPhase || s.GameOver) return;
  GameUi& ui = *p_.ui;
  if (!AllShipsPlaced()) {
    ui.SetStatus(kPlaceAllText);
    return;
  }
  ui.SetStatus(PlaceYourShipsText(s.PlayerNames[s.Opponent]));
  ++s.PlacingRound;
  if (s.PlacingRound <= 2) {
    ui.SetVisible(Control::Board1, false);
    ResetShipChoice();
    MarkPlacedShips(2);  // none, but in a game loaded while both were placing
    if (s.GameType == GameKind::SinglePlayer) {
      // Battle Bob places at once; the inner press finishes the placement with its own EndTurn.
      RandomPlace(2);
      DonePlacing();
    } else {
      ui.SetVisible(Control::Board2, true);
    }
  } else {
    ui.SetVisible(Control::Board2, false);
    ui.SetVisible(Control::DonePlacingButton, false);
    ui.SetVisible(Control::PlaceForMeButton, false);
    ui.SetEnabled(Control::PlayButton, true);
    ui.SetStatus(kPressPlayText);
  }
  EndTurn();
  // The view is the next player's now.
  PaintGame();
}

void MainLogic::Play() {
  if (s.Disconnected) return;
  GameUi& ui = *p_.ui;
  s.PlacingPhase = false;
  s.Playing = true;
  ui.SetVisible(Control::PlayButton, false);
  p_.sounds->PlaySound(media::kGameBoardSet, SoundMode::Wait);
  ui.SetStatus(kLetUsPlayText);
  ui.SetVisible(Control::Board1, true);
  ui.SetVisible(Control::Board2, true);
  PaintGame();
  ui.SetEnabled(Control::SaveGameItem, true);
}

void MainLogic::EndTurn() {
  const bool toSecond = s.CurrentPlayer == 1;
  s.CurrentPlayer = toSecond ? 2 : 1;
  s.Opponent = toSecond ? 1 : 2;
  ShowTurnMarker();
}

}  // namespace kw
