/*
 * Turns the match into plain values to draw, changing nothing in it. ViewOf settles the viewer and
 * the drawing order, then has GridOf build each board; GridOf asks FleetShown before it lists a
 * single ship, while marks are filled in either way.
 */
#include "game/View.h"

#include "game/Seating.h"

namespace kw {

namespace {

Mark MarkOf(std::uint8_t state) {
  switch (state) {
    case kHit: return Mark::Hit;
    case kMiss: return Mark::Miss;
    case kCandidate: return Mark::EndPoint;
    default: return Mark::None;
  }
}

bool FleetShown(const Match& match, int localSeat, bool handOverShowing, int board) {
  // This test comes first so that the hand-over box hides both fleets even when the game is over.
  if (handOverShowing) return false;
  if (match.over()) return true;
  if (match.kind() == GameKind::SinglePlayer) return board == 1;
  return board == BoardOf(SeatedPlayer(match, localSeat), localSeat);
}

}  // namespace

GridView GridOf(const Match& match, int localSeat, bool handOverShowing, int board) {
  GridView grid;
  grid.owner = BoardOwner(board, localSeat);
  grid.fleetShown = FleetShown(match, localSeat, handOverShowing, board);
  if (grid.fleetShown) grid.ships.reserve(kFleetSize);
  for (int column = 0; column < kGridSize; ++column)
    for (int row = 0; row < kGridSize; ++row) {
      const TCell& cell = match.cell(board, column, row);
      grid.marks[column][row] = MarkOf(cell.State);
      // A ship is listed only at the cell its own record names as start, hence once: one lying
      // from column 2 to 5 is added at column 2 alone.
      if (grid.fleetShown && cell.StartCol == column && cell.StartRow == row &&
          FactsOf(cell.ShipType))
        grid.ships.push_back({cell.ShipType, {column, row}, {cell.EndCol, cell.EndRow}});
    }
  return grid;
}

View ViewOf(const Match& match, int localSeat, bool handOverShowing) {
  View view;
  view.phase = match.phase();
  view.viewer = match.kind() == GameKind::SinglePlayer ? 1 : SeatedPlayer(match, localSeat);
  const bool ownView = !handOverShowing && !match.over() && match.kind() != GameKind::SinglePlayer;
  // With localSeat 1 the player's fleet is on board 2, so the order becomes 2, 1.
  view.order[0] = ownView ? BoardOf(SeatedPlayer(match, localSeat), localSeat) : 1;
  view.order[1] = 3 - view.order[0];
  for (int board = 1; board <= 2; ++board)
    view.grids[board - 1] = GridOf(match, localSeat, handOverShowing, board);
  return view;
}

}  // namespace kw
