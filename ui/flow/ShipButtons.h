// The Place Ships buttons, top to bottom: one for each row of the fleet table.
#pragma once

#include <array>

#include "game/Board.h"
#include "ui/flow/Ports.h"

namespace kw {

// The ship buttons stand in fleet order among the controls, so kShipButtons[FleetSlot(type)] is
// the button of a ship type.
inline constexpr std::array<Control, kFleetSize> kShipButtons = [] {
  std::array<Control, kFleetSize> buttons{};
  for (int slot = 0; slot < kFleetSize; ++slot)
    buttons[slot] = static_cast<Control>(static_cast<int>(Control::AircraftCarrierButton) + slot);
  return buttons;
}();
static_assert(kShipButtons.back() == Control::DestroyerButton);

// Ship type code chosen by a control; 0 when it is no ship button.
inline int ShipOfButton(Control button) {
  for (int slot = 0; slot < kFleetSize; ++slot)
    if (kShipButtons[slot] == button) return kFleetTypes[slot];
  return kNoShip;
}

}  // namespace kw
