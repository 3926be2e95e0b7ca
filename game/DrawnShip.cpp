/*
 * Turns a drawn cell and direction into a ship's two ends, swapping them for up and left so that
 * first is the top or left end.
 */
#include "game/DrawnShip.h"

namespace kw {

std::optional<ShipLine> DrawnShip(const RandomDraw& draw, int span) {
  const int c = draw.RandCol;
  const int r = draw.RandRow;
  switch (draw.RandDir) {
    case 0:
      if (r + span > 9) return std::nullopt;
      return ShipLine{{c, r}, {c, r + span}, true};
    case 1:
      // With span 4, row 3 gives -1 and is refused; row 6 gives rows 2 to 6.
      if (r - span < 0) return std::nullopt;
      return ShipLine{{c, r - span}, {c, r}, true};
    case 2:
      if (c + span > 9) return std::nullopt;
      return ShipLine{{c, r}, {c + span, r}, false};
    case 3:
      if (c - span < 0) return std::nullopt;
      return ShipLine{{c - span, r}, {c, r}, false};
    default: return std::nullopt;
  }
}

}  // namespace kw
