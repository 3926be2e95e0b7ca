#include "ui/flow/BoardPainter.h"

#include <string>

#include "ui/GridGeometry.h"
#include "ui/MainWindowTexts.h"
#include "ui/Media.h"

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

void BoardPainter::LoadPictures() {
  for (int i = 0; i < static_cast<int>(Picture::kCount); ++i) {
    const std::string_view file = media::kPictures[i];
    loaded_[i] = p_.ui->LoadPicture(static_cast<Picture>(i), file);
    // Start-up goes on without the picture; PaintPic never draws one that is not loaded, nor
    // one whose file stopped reading as a picture by its first draw (a mark gets a plain
    // stand-in).
    if (!loaded_[i])
      p_.ui->ShowBox(CannotLoadPictureText(file), kAppTitle, BoxKind::Error, BoxButtons::Ok);
  }
}

void BoardPainter::ReleasePictures() {
  p_.ui->ReleasePictures();
  loaded_ = {};
}

void BoardPainter::Paint(const View& view) {
  Erase(1);
  Erase(2);
  for (int board : view.order)
    for (const ShipOnView& ship : view.grid(board).ships) PaintShip(board, ship);
  for (int board : view.order) PaintMarks(board, view.grid(board));
}

void BoardPainter::Erase(int board) {
  for (int column = 0; column < kGridSize; ++column)
    for (int row = 0; row < kGridSize; ++row) {
      Rect rect = CellRect(board, column, row);
      rect.right += kGridLineWidth;  // the grid line after the cell goes too
      rect.bottom += kGridLineWidth;
      p_.ui->ColorCell(board, rect, kWhite);
    }
  p_.ui->RefreshGrid(board);
}

void BoardPainter::PaintMarks(int board, const GridView& grid) {
  for (int column = 0; column < kGridSize; ++column)
    for (int row = 0; row < kGridSize; ++row) {
      switch (grid.marks[column][row]) {
        case Mark::Hit: PaintPic(board, CellRect(board, column, row), Picture::Hit1); break;
        case Mark::Miss: PaintPic(board, CellRect(board, column, row), Picture::Miss1); break;
        case Mark::EndPoint:
          PaintPic(board, CellRect(board, column, row), Picture::Position);
          break;
        default: break;
      }
    }
}

void BoardPainter::PaintShip(int board, const ShipOnView& ship) {
  const ShipFacts* facts = FactsOf(ship.type);
  if (!facts) return;
  const Bearing bearing =
      GetBearing(ship.start.column, ship.start.row, ship.end.column, ship.end.row);
  // The rectangle runs from the top or left end's cell to the other end's, grid lines included.
  const bool forward = bearing == Bearing::Down || bearing == Bearing::Right;
  const Rect given = CellRect(board, ship.start.column, ship.start.row);
  const Rect other = CellRect(board, ship.end.column, ship.end.row);
  const Rect& first = forward ? given : other;
  const Rect& last = forward ? other : given;
  const Rect area{first.left, first.top, last.right, last.bottom};
  PaintPic(board, area, AlongRow(bearing) ? facts->horizontal : facts->vertical);
}

void BoardPainter::PaintPic(int board, const Rect& rect, Picture picture) {
  const int index = static_cast<int>(picture);
  if (index >= static_cast<int>(Picture::kCount)) return;
  if (loaded_[index] && p_.ui->PaintPic(board, rect, picture)) return;
  // A ship without its picture is left out; a shot must still show.
  for (const PlainMark& mark : kPlainMarks) {
    if (mark.picture != picture) continue;
    const Rect square{rect.left + mark.inset, rect.top + mark.inset, rect.right - mark.inset,
                      rect.bottom - mark.inset};
    if (square.width() > 0 && square.height() > 0) p_.ui->ColorCell(board, square, mark.rgb);
  }
}

}  // namespace kw
