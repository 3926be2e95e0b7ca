// What each cell of a grid ought to show, worked out from the board data and the flags alone,
// and a comparison with what the fake canvas shows. It does not call the drawing routines it
// checks: the views are the table of the rules, written out again here.
//
//   hand-over box up   no fleet, the marks of both boards
//   game over          both fleets and both boards' marks
//   single player      player 1's fleet only, whoever is on turn, and both boards' marks
//   any other game     the fleet of the player looking at the screen, and both boards' marks
//
// The player looking at the screen is the one on turn at one machine; in an internet game it
// is the local player, whose fleet is on board 2.
#pragma once

#include <algorithm>
#include <array>
#include <string>

#include "support/FakePorts.h"
#include "ui/flow/Game.h"

namespace kw::test {

using GridView = std::array<std::array<CellLayers, 10>, 10>;

// The boards whose fleets the view shows.
inline std::array<bool, 3> FleetsShown(Game& g) {
  const Match& m = g.match();
  if (g.turns().handOverShowing()) return {false, false, false};
  if (m.over()) return {false, true, true};
  if (m.kind() == GameKind::SinglePlayer) return {false, true, false};
  const bool internet = g.internet().seat() != 0;
  const int looking = internet ? 2 : (m.onTurn() == 1 ? 1 : 2);
  return {false, looking == 1, looking == 2};
}

inline Rect CellArea(int column, int row) {
  return {column * 24, row * 24, column * 24 + 23, row * 24 + 23};
}

// The picture of a ship type: one set for ends in one column, the other for ends in two.
inline Picture ShipPicture(int type, bool oneColumn) {
  switch (type) {
    case kKeelwar: return oneColumn ? Picture::NS_Keelwar : Picture::WE_Keelwar;
    case kAircraftCarrier: return oneColumn ? Picture::NS_Aircraft : Picture::WE_Aircraft;
    case kCarrier: return oneColumn ? Picture::NS_Carrier : Picture::WE_Carrier;
    case kSubmarine: return oneColumn ? Picture::NS_Sub : Picture::WE_Sub;
    case kDestroyer: return oneColumn ? Picture::NS_Destroyer : Picture::WE_Destroyer;
    default: return Picture::kCount;
  }
}

// Fills `view` (its cells emptied first, their room kept for the next call).
inline void FillExpectedView(Game& g, int grid, GridView& view) {
  for (auto& column : view)
    for (CellLayers& cell : column) cell.clear();
  const bool fleet = FleetsShown(g)[grid];
  for (int c = 0; c < 10; ++c)
    for (int r = 0; r < 10; ++r) {
      const TCell& cell = g.match().cell(grid, c, r);
      // A ship is drawn once, from the cell that holds its start, over all of its cells.
      if (!fleet || cell.StartCol != c || cell.StartRow != r) continue;
      const Picture picture = ShipPicture(cell.ShipType, cell.EndCol == cell.StartCol);
      if (picture == Picture::kCount) continue;
      const Rect first = CellArea(std::min(c, cell.EndCol), std::min(r, cell.EndRow));
      const Rect last = CellArea(std::max(c, cell.EndCol), std::max(r, cell.EndRow));
      const CellLayer ship{false, 0, picture, {first.left, first.top, last.right, last.bottom}};
      for (int sc = first.left / 24; sc <= last.left / 24; ++sc)
        for (int sr = first.top / 24; sr <= last.top / 24; ++sr) view[sc][sr].push_back(ship);
    }
  for (int c = 0; c < 10; ++c)
    for (int r = 0; r < 10; ++r) {
      Picture mark = Picture::kCount;
      switch (g.match().cell(grid, c, r).State) {
        case kHit: mark = Picture::Hit1; break;
        case kMiss: mark = Picture::Miss1; break;
        case kCandidate: mark = Picture::Position; break;
        default: break;
      }
      if (mark != Picture::kCount) view[c][r].push_back({false, 0, mark, CellArea(c, r)});
    }
}

inline std::string LayerName(const CellLayer& layer) {
  if (layer.fill) return "fill " + std::to_string(layer.rgb);
  return "picture " + std::to_string(static_cast<int>(layer.picture)) + " at " +
         std::to_string(layer.rect.left) + "," + std::to_string(layer.rect.top) + "-" +
         std::to_string(layer.rect.right) + "," + std::to_string(layer.rect.bottom);
}

// "" when every cell of the grid shows what the view calls for (the same pictures, with the
// mark on top), else the first cell that does not.
inline std::string ViewFault(Game& g, const FakeUi& ui, int grid) {
  thread_local GridView expected;
  FillExpectedView(g, grid, expected);
  for (int c = 0; c < 10; ++c)
    for (int r = 0; r < 10; ++r) {
      const CellLayers& shown = ui.canvas.At(grid, c, r);
      const CellLayers& wanted = expected[c][r];
      if (shown.empty() && wanted.empty()) continue;
      auto where = [&] {
        return "grid " + std::to_string(grid) + " cell " + std::to_string(c) + "," +
               std::to_string(r) + ": ";
      };
      for (const CellLayer& layer : shown)
        if (std::find(wanted.begin(), wanted.end(), layer) == wanted.end())
          return where() + "shows " + LayerName(layer) + " that the game does not call for";
      for (const CellLayer& layer : wanted)
        if (std::find(shown.begin(), shown.end(), layer) == shown.end())
          return where() + "lacks " + LayerName(layer);
      const bool marked = !wanted.empty() && wanted.back().rect == CellArea(c, r) &&
                          wanted.back().picture >= Picture::Hit1;
      if (marked && !(shown.back() == wanted.back())) return where() + "the mark is not on top";
    }
  return "";
}

}  // namespace kw::test
