/*
 * Puts the match state, both boards and the ship buttons back to the start of placement, with
 * player 1 to place first.
 */
#include "game/Fleet.h"
#include "ui/flow/MainLogic.h"
#include "ui/flow/ShipButtons.h"

namespace kw {

void MainLogic::ResetGame() {
  for (int player = 1; player <= 2; ++player)
    for (int column = 0; column < kGridSize; ++column)
      for (int row = 0; row < kGridSize; ++row)
        s.Board(player, column, row) = TCell{kNoShip, kUntouched, -1, -1, -1, -1};
  ResetShipChoice();
  p_.ui->SetEnabled(Control::PlayButton, false);
  p_.ui->SetVisible(Control::ChatButton, false);
  s.Sunk[1] = {};
  s.Sunk[2] = {};
  s.PlacingPhase = true;
  s.Playing = false;
  s.PlacementPending = false;
  s.ShipPlaced = {};
  s.SelectedShip = 0;
  s.PlacingRound = 1;
  s.CurrentPlayer = 1;
  s.Opponent = 2;
  s.OpponentDonePlacing = false;
  s.LocalDonePlacing = false;
  s.GameOver = false;
  s.handOverShowing = false;
  s.Disconnected = false;
  s.Tally[1] = 0;
  s.Tally[2] = 0;
}

// Buttons and ShipPlaced change together, since SuccessPlace disables a ship's button as it sets
// its flag.
void MainLogic::ResetShipChoice() {
  for (Control button : kShipButtons) p_.ui->SetEnabled(button, true);
  s.ShipPlaced = {};
}

bool MainLogic::AllShipsPlaced() const { return AllSet(s.ShipPlaced); }

}  // namespace kw
