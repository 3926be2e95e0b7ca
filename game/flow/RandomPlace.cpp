#include "ui/flow/MainLogic.h"

namespace kw {

void MainLogic::btnRandomPlaceClick() {
  // A placement begun by hand is given up first, as a ship button gives it up: its marks would
  // stay on the board, under the new ships too, where no shot could ever hit them.
  if (s.PlacementPending) {
    s.PlacementPending = false;
    ClearPlacements(1);
    ClearPlacements(2);
  }
  RandomPlace(BoardOf(SeatedPlayer()));
  if (s.GameType == kSinglePlayer) p_.ui->SetVisible(Control::btnRandomPlace, false);
  // Each ship was drawn as it was placed; the grids show the view again, the cleared marks
  // gone and no fleet that the view keeps hidden.
  PaintGame();
}

void MainLogic::RandomGenerate() {
  // Reseeding on every draw makes the values a function of the clock reading alone: a failed
  // attempt repeats until the clock moves on.
  ++randomDraws;
  rand = DrawFromClock(p_.clock->MillisecondsOfDayUtc(), lcg);
}

void MainLogic::RandomPlace(int player) {
  // Longest first, so the big ships find room on an emptier board.
  for (int slot = 0; slot < 5; ++slot) {
    if (s.ShipPlaced[slot]) continue;
    const std::uint8_t type = kFleetOrder[slot];
    s.SelectedShip = type;
    const int span = SizeSelect();
    do {
      RandomGenerate();
      TryPlacing(player, span, type);
      if (s.Board(player, rand.RandCol, rand.RandRow).ShipType == type) s.ShipPlaced[slot] = true;
    } while (!s.ShipPlaced[slot]);
  }
}

void MainLogic::TryPlacing(int player, int span, int type) {
  const int c = rand.RandCol;
  const int r = rand.RandRow;
  if (s.Board(player, c, r).ShipType != kNoShip) return;
  int c1 = c, r1 = r, c2 = c, r2 = r;  // the ship's top or left end, and its other end
  switch (rand.RandDir) {
    case 0:
      if (r + span > 9) return;
      r2 = r + span;
      CheckVertical(player, c, r1, r2);
      break;
    case 1:
      if (r - span < 0) return;
      r1 = r - span;
      CheckVertical(player, c, r1, r2);
      break;
    case 2:
      if (c + span > 9) return;
      c2 = c + span;
      CheckHorizontal(player, r, c1, c2);
      break;
    case 3:
      if (c - span < 0) return;
      c1 = c - span;
      CheckHorizontal(player, r, c1, c2);
      break;
    default: return;
  }
  const bool blocked = s.Collision;
  s.Collision = false;
  if (blocked) return;
  BoatPlaced(player, c1, r1, c2, r2, type);
  PaintShip(player, c1, r1);
}

}  // namespace kw
