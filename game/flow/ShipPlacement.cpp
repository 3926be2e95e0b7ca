#include "game/flow/ShipPlacement.h"

#include "game/DrawnShip.h"
#include "game/Fleet.h"
#include "game/Seating.h"
#include "game/ShipFits.h"
#include "ui/MainWindowTexts.h"
#include "ui/flow/Game.h"
#include "ui/flow/ShipButtons.h"

namespace kw {

void ShipPlacement::Reset() {
  pending_ = false;
  placed_ = {};
  chosen_ = kNoShip;
  round_ = 1;
}

void ShipPlacement::ResetChoice() {
  for (Control button : kShipButtons) p_.ui->SetEnabled(button, true);
  placed_ = {};
}

void ShipPlacement::Deselect() {
  pending_ = false;
  chosen_ = kNoShip;
}

bool ShipPlacement::AllPlaced() const { return AllSet(placed_); }

bool ShipPlacement::placed(std::uint8_t type) const {
  const int slot = FleetSlot(type);
  return slot >= 0 && placed_[slot];
}

void ShipPlacement::Choose(Control button) {
  if (game_.internet().disconnected()) return;
  if (pending_) {
    // The click only cancels; the player presses a ship button again to choose. The end point
    // asked for is no longer wanted.
    CancelPending();
    p_.ui->SetStatus(kPlacedText);
    game_.Repaint();
    return;
  }
  const int type = ShipOfButton(button);
  if (type != kNoShip) chosen_ = static_cast<std::uint8_t>(type);
}

void ShipPlacement::CancelPending() {
  pending_ = false;
  game_.match().ClearCandidates(1);
  game_.match().ClearCandidates(2);
}

void ShipPlacement::PlaceBoat(int board, int column, int row) {
  Match& match = game_.match();
  const TCell& cell = match.cell(board, column, row);
  if (cell.ShipType != kNoShip) return;
  if (pending_ && cell.State == kCandidate) {
    pending_ = false;
    match.Place(board, chosen_, anchor_, {column, row});
    Placed(chosen_);
    match.ClearCandidates(board);
    p_.ui->SetStatus(kPlacedText);
    return;
  }
  match.ClearCandidates(board);
  anchor_ = {column, row};
  match.MarkCandidates(board, anchor_, ShipSpan(chosen_));
  pending_ = true;
}

void ShipPlacement::Placed(std::uint8_t type) {
  const int slot = FleetSlot(type);
  if (slot >= 0) {
    placed_[slot] = true;
    p_.ui->SetEnabled(kShipButtons[slot], false);
  }
  chosen_ = kNoShip;
}

void ShipPlacement::MarkPlacedShips(int board) {
  const Match& match = game_.match();
  for (int slot = 0; slot < kFleetSize; ++slot)
    for (int column = 0; column < kGridSize; ++column)
      for (int row = 0; row < kGridSize; ++row)
        if (match.cell(board, column, row).ShipType == kFleetTypes[slot] && !placed_[slot]) {
          placed_[slot] = true;
          p_.ui->SetEnabled(kShipButtons[slot], false);
        }
}

void ShipPlacement::PlaceForMe() {
  // A placement begun by hand is given up first, as a ship button gives it up: its marks would
  // stay on the board, under the new ships too, where no shot could ever hit them.
  if (pending_) CancelPending();
  const int seat = game_.internet().seat();
  PlaceAtRandom(BoardOf(SeatedPlayer(game_.match(), seat), seat));
  p_.ui->SetStatus(kAllPlacedText);
  if (game_.match().kind() == GameKind::SinglePlayer)
    p_.ui->SetVisible(Control::PlaceForMeButton, false);
  // Each ship was drawn as it was placed; the grids show the view again, the cleared marks
  // gone and no fleet that the view keeps hidden.
  game_.Repaint();
}

void ShipPlacement::PlaceAtRandom(int board) {
  // Longest first, so the big ships find room on an emptier board.
  for (int slot = 0; slot < kFleetSize; ++slot) {
    if (placed_[slot]) continue;
    const std::uint8_t type = kFleetTypes[slot];
    chosen_ = type;
    const int span = ShipSpan(type);
    do {
      const RandomDraw& draw = draws_.Next();
      TryPlacing(board, span, type);
      if (game_.match().cell(board, draw.RandCol, draw.RandRow).ShipType == type)
        placed_[slot] = true;
    } while (!placed_[slot]);
  }
}

void ShipPlacement::TryPlacing(int board, int span, std::uint8_t type) {
  Match& match = game_.match();
  const RandomDraw& draw = draws_.last();
  if (match.cell(board, draw.RandCol, draw.RandRow).ShipType != kNoShip) return;
  const std::optional<ShipLine> ship = DrawnShip(draw, span);
  if (!ship || !ShipFits(match.boards(), board, ship->first, ship->last, span + 1)) return;
  const PlacementOutcome done = match.Place(board, type, ship->first, ship->last);
  Placed(type);
  game_.painter().PaintShip(board, {type, done.first, done.last});
}

void ShipPlacement::Finish() {
  // The button stays on screen after a game is loaded, and a finished placement leaves every
  // ship placed: outside a placement a press would hide the boards and wait for a Play that
  // is not there.
  const Match& match = game_.match();
  if (game_.internet().disconnected() || !match.placing() || match.over()) return;
  GameUi& ui = *p_.ui;
  if (!AllPlaced()) {
    ui.SetStatus(kPlaceAllText);
    return;
  }
  ui.SetStatus(PlaceYourShipsText(match.name(match.opponent())));
  ++round_;
  if (round_ <= 2) {
    ui.SetVisible(Control::Board1, false);
    ResetChoice();
    MarkPlacedShips(2);  // none, but in a game loaded while both were placing
    if (match.kind() == GameKind::SinglePlayer) {
      // Battle Bob places at once; the inner press finishes the placement with its own EndTurn.
      PlaceAtRandom(2);
      Finish();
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
  game_.turns().EndTurn();
  // The view is the next player's now.
  game_.Repaint();
}

}  // namespace kw
