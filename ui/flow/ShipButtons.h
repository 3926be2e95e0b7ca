// The five Place Ships buttons, top to bottom, and the ship type each one chooses.
#pragma once

#include <array>

#include "game/Board.h"
#include "ui/flow/Ports.h"

namespace kw {

// In fleet order, so kShipButtons[FleetSlot(type)] is the button of a ship type.
inline constexpr std::array<Control, 5> kShipButtons = {
    Control::AircraftCarrierButton, Control::KeelwarButton, Control::CarrierButton,
    Control::SubmarineButton, Control::DestroyerButton};

// Ship type code chosen by a control; 0 when it is no ship button.
inline int ShipOfButton(Control button) {
  for (int slot = 0; slot < 5; ++slot)
    if (kShipButtons[slot] == button) return kFleetOrder[slot];
  return kNoShip;
}

}  // namespace kw
