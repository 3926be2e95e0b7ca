// The board pictures: one warship per type seen from above, and the three cell marks.
#pragma once

#include "Raster.h"

namespace kw::mediagen {

// The background of every picture; the board treats the top-left pixel's colour as clear.
inline constexpr Rgb8 kKey{255, 0, 255};

enum class Ship { kAircraft, kCarrier, kDestroyer, kSub, kKeelwar };

int ShipCells(Ship ship);

// Bow up. Drawn at twice the board's size so it halves cleanly onto 23-pixel cells.
RgbImage DrawShip(Ship ship);

// 23 x 23, the size of a cell, so the board draws them one to one.
RgbImage DrawHitMark();
RgbImage DrawMissMark();
RgbImage DrawPositionMark();

}  // namespace kw::mediagen
