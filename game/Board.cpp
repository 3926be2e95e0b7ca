#include "game/Board.h"

namespace kw {

int FleetSlot(int type) {
  for (int slot = 0; slot < 5; ++slot)
    if (kFleetOrder[slot] == type) return slot;
  return -1;
}

int ShipSpan(int type) {
  switch (type) {
    case kKeelwar: return 3;
    case kAircraftCarrier: return 4;
    case kCarrier: return 2;
    case kSubmarine: return 2;
    case kDestroyer: return 1;
    default: return 0;
  }
}

bool GetShipName(int type, std::string& name) {
  static const char* const kNames[] = {"None!",   "Keelwar",   "Aircraft Carrier",
                                       "Carrier", "Submarine", "Destroyer"};
  if (type < 0 || type > 5) return false;
  name = kNames[type];
  return true;
}

std::string ShipName(int type) {
  std::string name;
  GetShipName(type, name);
  return name;
}

Bearing GetBearing(int c1, int r1, int c2, int r2) {
  if (c2 > c1) return Bearing::Right;
  if (c2 < c1) return Bearing::Left;
  if (r1 < r2) return Bearing::Down;
  return Bearing::Up;
}

}  // namespace kw
