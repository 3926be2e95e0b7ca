#include "game/DrawnShip.h"
#include "game/Seating.h"
#include "ui/flow/MainLogic.h"

namespace kw {

void MainLogic::PlaceForMe() {
  // A placement begun by hand is given up first, as a ship button gives it up: its marks would
  // stay on the board, under the new ships too, where no shot could ever hit them.
  if (s.PlacementPending) {
    s.PlacementPending = false;
    ClearPlacements(1);
    ClearPlacements(2);
  }
  RandomPlace(BoardOf(s, SeatedPlayer(s)));
  if (s.GameType == GameKind::SinglePlayer) p_.ui->SetVisible(Control::PlaceForMeButton, false);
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
  for (int slot = 0; slot < kFleetSize; ++slot) {
    if (s.ShipPlaced[slot]) continue;
    const std::uint8_t type = kFleetTypes[slot];
    s.SelectedShip = type;
    const int span = SelectedSpan();
    do {
      RandomGenerate();
      TryPlacing(player, span, type);
      if (s.Board(player, rand.RandCol, rand.RandRow).ShipType == type) s.ShipPlaced[slot] = true;
    } while (!s.ShipPlaced[slot]);
  }
}

void MainLogic::TryPlacing(int player, int span, int type) {
  if (s.Board(player, rand.RandCol, rand.RandRow).ShipType != kNoShip) return;
  const std::optional<ShipLine> ship = DrawnShip(rand, span);
  if (!ship) return;
  const bool free = ship->vertical
                        ? ColumnIsFree(player, ship->first.column, ship->first.row, ship->last.row)
                        : RowIsFree(player, ship->first.row, ship->first.column, ship->last.column);
  if (!free) return;
  BoatPlaced(player, ship->first.column, ship->first.row, ship->last.column, ship->last.row, type);
  PaintShip(player, ship->first.column, ship->first.row);
}

}  // namespace kw
