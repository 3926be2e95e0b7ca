/*
 * Looks ships up by type code through FactsOf, giving a code outside the fleet table a neutral
 * answer, and tells the direction between two cells.
 */
#include "game/Board.h"

namespace kw {

int FleetSlot(int type) {
  const ShipFacts* ship = FactsOf(type);
  // The row's offset in kFleet is the slot: type 1 stands second, so it gives 1.
  return ship ? static_cast<int>(ship - kFleet.data()) : -1;
}

int ShipSpan(int type) {
  const ShipFacts* ship = FactsOf(type);
  return ship ? ship->length - 1 : 0;
}

bool GetShipName(int type, std::string& name) {
  if (type == kNoShip) {
    name = "None!";
    return true;
  }
  const ShipFacts* ship = FactsOf(type);
  if (!ship) return false;
  name = ship->name;
  return true;
}

std::string ShipName(int type) {
  std::string name;
  GetShipName(type, name);
  // Stays empty for an unknown code.
  return name;
}

Bearing GetBearing(int c1, int r1, int c2, int r2) {
  if (c2 > c1) return Bearing::Right;
  if (c2 < c1) return Bearing::Left;
  if (r1 < r2) return Bearing::Down;
  return Bearing::Up;
}

}  // namespace kw
