// Draws a view on the two grids through the main window's port: the blank grid, the ships the
// view shows and the marks. Marks whose pictures failed to load get a plain stand-in.
#pragma once

#include <array>

#include "game/View.h"
#include "ui/flow/Ports.h"

namespace kw {

class BoardPainter {
 public:
  explicit BoardPainter(const Ports& ports) : p_(ports) {}

  // Each picture, with the error box for one that does not load; start-up goes on without it.
  void LoadPictures();
  void ReleasePictures();
  bool loaded(Picture picture) const { return loaded_[static_cast<int>(picture)]; }

  // Both grids afresh: a canvas keeps whatever was drawn on it.
  void Paint(const View& view);
  void PaintMarks(int board, const GridView& grid);
  void PaintShip(int board, const ShipOnView& ship);

 private:
  void Erase(int board);
  void PaintPic(int board, const Rect& rect, Picture picture);

  Ports p_;
  std::array<bool, static_cast<int>(Picture::kCount)> loaded_{};
};

}  // namespace kw
