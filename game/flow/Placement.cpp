/*
 * Manual placement takes two clicks: the first fixes an anchor and marks the possible far ends as
 * kCandidate in the board's own State, the second picks one of them and lays the ship.
 * PlacementPending and the anchor carry the placement from one click to the next. Laying a ship
 * ends in SuccessPlace, which marks it placed and drops the selection.
 */
#include <algorithm>

#include "game/EndPoints.h"
#include "game/ShipFits.h"
#include "ui/MainWindowTexts.h"
#include "ui/flow/MainLogic.h"
#include "ui/flow/ShipButtons.h"

namespace kw {

void MainLogic::ChooseShip(Control button) {
  if (s.Disconnected) return;
  // SelectedShip keeps its value through a cancel; both boards are cleared because the marks may
  // be on either.
  if (s.PlacementPending) {
    // The click only cancels; the player presses a ship button again to choose.
    s.PlacementPending = false;
    ClearPlacements(1);
    ClearPlacements(2);
    PaintGame();
    return;
  }
  const int type = ShipOfButton(button);
  if (type != kNoShip) s.SelectedShip = static_cast<std::uint8_t>(type);
}

void MainLogic::PlaceBoat(int player, int column, int row) {
  const TCell& cell = s.Board(player, column, row);
  // A click on a laid ship is ignored and leaves a pending placement and its marks as they were.
  if (cell.ShipType != kNoShip) return;
  if (s.PlacementPending && cell.State == kCandidate) {
    SetEndPt(player, column, row, s.SelectedShip);
    // The chosen end cell still has State kCandidate, which laying the ship preserves; this resets
    // it along with the ends not chosen.
    ClearPlacements(player);
    p_.ui->SetStatus(kPlacedText);
    return;
  }
  // A click on other water moves the anchor, so the old anchor's marks must go before new ones are
  // set.
  ClearPlacements(player);
  PlaceInProgress(player, column, row, SelectedSpan());
}

void MainLogic::PlaceInProgress(int player, int column, int row, int span) {
  s.AnchorCol = column;
  s.AnchorRow = row;
  SetPlacements(player, column, row, span);
  s.PlacementPending = true;
}

void MainLogic::SetPlacements(int player, int column, int row, int span) {
  for (const Coord& end : CandidateEndPoints(s.Board, player, {column, row}, span))
    s.Board(player, end.column, end.row).State = kCandidate;
}

bool MainLogic::RowIsFree(int player, int row, int firstCol, int lastCol) const {
  // The length is worked out from the two ends, columns 3 to 6 giving 4, so the answer rests on
  // the grid's edges and on ships in the way.
  return ShipFits(s.Board, player, {firstCol, row}, {lastCol, row}, lastCol - firstCol + 1);
}

bool MainLogic::ColumnIsFree(int player, int column, int firstRow, int lastRow) const {
  return ShipFits(s.Board, player, {column, firstRow}, {column, lastRow}, lastRow - firstRow + 1);
}

void MainLogic::ClearPlacements(int player) {
  for (int column = 0; column < kGridSize; ++column)
    for (int row = 0; row < kGridSize; ++row) {
      TCell& cell = s.Board(player, column, row);
      // Only candidate marks are reset; hits, misses and the ship data in the cell stay.
      if (cell.State == kCandidate) cell.State = kUntouched;
    }
}

void MainLogic::SetEndPt(int player, int column, int row, int type) {
  s.PlacementPending = false;
  TCell& cell = s.Board(player, column, row);
  cell.EndCol = column;
  cell.EndRow = row;
  BoatPlaced(player, s.AnchorCol, s.AnchorRow, column, row, type);
}

void MainLogic::BoatPlaced(int player, int ac, int ar, int ec, int er, int type) {
  // The ends are put in ascending order whichever way the player laid the ship: anchor row 7 and
  // end row 4 fill rows 4 to 7, each cell recording start 4 and end 7. A ship of a single cell
  // takes this branch too.
  if (ec == ac)
    PlaceVertical(player, ac, std::min(ar, er), std::max(ar, er), type);
  else
    PlaceHorizontal(player, ar, std::min(ac, ec), std::max(ac, ec), type);
  SuccessPlace(type);
}

void MainLogic::PlaceVertical(int player, int column, int r1, int r2, int type) {
  // Each cell gets the whole line's ends, so IsSunk can start from whichever cell it finds first.
  for (int row = r1; row <= r2; ++row)
    s.Board(player, column, row) = TCell{static_cast<std::uint8_t>(type),
                                         s.Board(player, column, row).State,
                                         column,
                                         r1,
                                         column,
                                         r2};
}

void MainLogic::PlaceHorizontal(int player, int row, int c1, int c2, int type) {
  for (int column = c1; column <= c2; ++column)
    s.Board(player, column, row) = TCell{
        static_cast<std::uint8_t>(type), s.Board(player, column, row).State, c1, row, c2, row};
}

void MainLogic::SuccessPlace(int type) {
  const int slot = FleetSlot(type);
  // A type without a slot sets no flag and disables no button, but the selection is still dropped.
  if (slot >= 0) {
    s.ShipPlaced[slot] = true;
    p_.ui->SetEnabled(kShipButtons[slot], false);
  }
  s.SelectedShip = 0;
}

void MainLogic::MarkPlacedShips(int board) {
  for (int slot = 0; slot < kFleetSize; ++slot)
    for (int column = 0; column < kGridSize; ++column)
      for (int row = 0; row < kGridSize; ++row)
        if (s.Board(board, column, row).ShipType == kFleetTypes[slot] && !s.ShipPlaced[slot]) {
          s.ShipPlaced[slot] = true;
          p_.ui->SetEnabled(kShipButtons[slot], false);
        }
}

}  // namespace kw
