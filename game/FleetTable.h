// The fleet, one row a ship: every fact of a ship is here, and every loop over the fleet, the
// saved game's and the wire's ship codes, the pictures and the Place Ships buttons read it.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/Picture.h"
#include "game/Translate.h"

namespace kw {

// Ship type codes, as a board's cells and the chosen ship hold them.
inline constexpr std::uint8_t kNoShip = 0;
inline constexpr std::uint8_t kKeelwar = 1;
inline constexpr std::uint8_t kAircraftCarrier = 2;
inline constexpr std::uint8_t kCarrier = 3;
inline constexpr std::uint8_t kSubmarine = 4;
inline constexpr std::uint8_t kDestroyer = 5;

struct ShipFacts {
  std::uint8_t type;
  int length;
  std::string_view name;    // as the status bar and the screen reader say it
  std::string_view button;  // the caption of its Place Ships button
  std::uint8_t fileCode;    // in a saved game
  std::uint8_t wireCode;    // in a placement sent to the peer
  Picture vertical;         // drawn along a column
  Picture horizontal;       // drawn along a row
};

inline constexpr int kFleetSize = 5;

// In fleet order: the Place Ships buttons top to bottom, the slots of the placed and sunk flags,
// longest first, so that a random placement finds room for the big ships on an emptier board.
inline constexpr std::array<ShipFacts, kFleetSize> kFleet = {{
    {kAircraftCarrier, 5, KW_TR("Aircraft Carrier"), KW_TR("Aircraft Carrier"), 1, 1,
     Picture::NS_Aircraft, Picture::WE_Aircraft},
    {kKeelwar, 4, KW_TR("Keelwar"), KW_TR("KeelWar"), 3, 3, Picture::NS_Keelwar,
     Picture::WE_Keelwar},
    {kCarrier, 3, KW_TR("Carrier"), KW_TR("Carrier"), 2, 2, Picture::NS_Carrier,
     Picture::WE_Carrier},
    {kSubmarine, 3, KW_TR("Submarine"), KW_TR("Submarine"), 5, 4, Picture::NS_Sub, Picture::WE_Sub},
    {kDestroyer, 2, KW_TR("Destroyer"), KW_TR("Destroyer"), 4, 5, Picture::NS_Destroyer,
     Picture::WE_Destroyer},
}};

// The cells the whole fleet covers: a board with this many hits has lost it.
inline constexpr int kFleetCells = [] {
  int cells = 0;
  for (const ShipFacts& ship : kFleet) cells += ship.length;
  return cells;
}();

// The ship types alone, in fleet order.
inline constexpr std::array<std::uint8_t, kFleetSize> kFleetTypes = [] {
  std::array<std::uint8_t, kFleetSize> types{};
  for (int slot = 0; slot < kFleetSize; ++slot) types[slot] = kFleet[slot].type;
  return types;
}();

// The row of a ship type; null for any other value.
constexpr const ShipFacts* FactsOf(int type) {
  for (const ShipFacts& ship : kFleet)
    if (ship.type == type) return &ship;
  return nullptr;
}

// The type of the ship with that saved-game or wire code; kNoShip for any other code.
constexpr std::uint8_t ShipOfFileCode(int code) {
  for (const ShipFacts& ship : kFleet)
    if (ship.fileCode == code) return ship.type;
  return kNoShip;
}
constexpr std::uint8_t ShipOfWireCode(int code) {
  for (const ShipFacts& ship : kFleet)
    if (ship.wireCode == code) return ship.type;
  return kNoShip;
}

}  // namespace kw
