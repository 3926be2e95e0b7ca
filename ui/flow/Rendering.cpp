#include "game/Seating.h"
#include "ui/GridGeometry.h"
#include "ui/flow/MainLogic.h"

namespace kw {

namespace {

constexpr std::uint32_t kWhite = 0xFFFFFF;

// Stand-ins for mark pictures that failed to load, so that shots stay visible: a plain square
// in the middle of the cell, small enough for a ship under a hit to show around it.
struct PlainMark {
  Picture picture;
  int inset;  // pixels left free on each side of the cell
  std::uint32_t rgb;
};
constexpr PlainMark kPlainMarks[] = {
    {Picture::Hit1, 5, 0xD01818},      // red
    {Picture::Miss1, 8, 0x2848A0},     // blue
    {Picture::Position, 7, 0x20A030},  // green
};

}  // namespace

void MainLogic::PaintGame() {
  // The board of the player looking at the screen first, then the other; board 1 first where
  // the screen is no one player's (the hand-over, the end) or always the person's (against
  // Battle Bob).
  const bool ownView = !s.handOverShowing && !s.GameOver && s.GameType != GameKind::SinglePlayer;
  const int first = ownView ? BoardOf(s, SeatedPlayer(s)) : 1;
  const int second = 3 - first;
  // Both grids start afresh: a canvas keeps whatever was drawn on it, and what the grid on
  // turn showed before may belong to another game (a loaded one, a new one) or another view.
  ErasePaint(1);
  ErasePaint(2);
  // What may be seen of each fleet is decided in one place, for the screen reader too.
  for (int board : {first, second})
    if (FleetShown(s, board)) PaintShips(board);
  PaintCellStates(first);
  PaintCellStates(second);
}

void MainLogic::ErasePaint(int player) {
  for (int column = 0; column < kGridSize; ++column)
    for (int row = 0; row < kGridSize; ++row) ColorCell(player, column, row, kWhite);
  p_.ui->RefreshGrid(player);
}

void MainLogic::ColorCell(int player, int column, int row, std::uint32_t rgb) {
  Rect rect = CellRect(player, column, row);
  rect.right += kGridLineWidth;  // the grid line after the cell goes too
  rect.bottom += kGridLineWidth;
  p_.ui->ColorCell(player, rect, rgb);
}

void MainLogic::PaintCellStates(int player) {
  for (int column = 0; column < kGridSize; ++column)
    for (int row = 0; row < kGridSize; ++row) {
      switch (s.Board(player, column, row).State) {
        case kHit: PaintPic(player, CellRect(player, column, row), Picture::Hit1); break;
        case kMiss: PaintPic(player, CellRect(player, column, row), Picture::Miss1); break;
        case kCandidate: PaintPic(player, CellRect(player, column, row), Picture::Position); break;
        default: break;
      }
    }
}

void MainLogic::PaintShips(int player) {
  for (int column = 0; column < kGridSize; ++column)
    for (int row = 0; row < kGridSize; ++row) {
      const TCell& cell = s.Board(player, column, row);
      if (cell.StartCol == column && cell.StartRow == row) PaintShip(player, column, row);
    }
}

void MainLogic::PaintShip(int player, int column, int row) {
  const TCell& cell = s.Board(player, column, row);
  const ShipFacts* ship = FactsOf(cell.ShipType);
  if (!ship) return;
  const Bearing bearing = GetBearing(cell.StartCol, cell.StartRow, cell.EndCol, cell.EndRow);
  // The rectangle runs from the top or left end's cell to the other end's, grid lines included.
  const bool forward = bearing == Bearing::Down || bearing == Bearing::Right;
  const Rect given = CellRect(player, column, row);
  const Rect other = CellRect(player, cell.EndCol, cell.EndRow);
  const Rect& first = forward ? given : other;
  const Rect& last = forward ? other : given;
  const Rect area{first.left, first.top, last.right, last.bottom};
  const bool vertical = !AlongRow(bearing);
  PaintPic(player, area, vertical ? ship->vertical : ship->horizontal);
}

void MainLogic::PaintPic(int player, const Rect& rect, Picture picture) {
  const int index = static_cast<int>(picture);
  if (index >= static_cast<int>(Picture::kCount)) return;
  if (pictureLoaded[index] && p_.ui->PaintPic(player, rect, picture)) return;
  // A ship without its picture is left out; a shot must still show.
  for (const PlainMark& mark : kPlainMarks) {
    if (mark.picture != picture) continue;
    const Rect square{rect.left + mark.inset, rect.top + mark.inset, rect.right - mark.inset,
                      rect.bottom - mark.inset};
    if (square.width() > 0 && square.height() > 0) p_.ui->ColorCell(player, square, mark.rgb);
  }
}

}  // namespace kw
