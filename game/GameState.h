// The one game-state record: the boards and the main window's module-level variables, under
// their own names, with the role of an internet game and the binding of the board handlers.
// One instance lives in MainLogic.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "game/Board.h"
#include "game/GameKind.h"

namespace kw {

// The part this machine plays in an internet game; each is also the number of the player it
// seats.
enum class InternetRole : std::int32_t { None = 0, Host = 1, Joiner = 2 };
inline int SeatOf(InternetRole role) { return static_cast<int>(role); }

// Which handlers the boards' mouse-down and the Done Placing click are bound to.
enum class Binding : std::uint8_t { Local, Internet };

struct GameState {
  Boards Board;

  GameKind GameType = GameKind::None;
  std::int32_t CurrentPlayer = 1;
  std::int32_t Opponent = 2;
  bool PlacingPhase = true;
  bool Playing = false;
  std::int32_t PlacingRound = 1;
  bool PlacementPending = false;
  FleetFlags ShipPlaced{};
  std::uint8_t SelectedShip = 0;
  std::int32_t AnchorCol = 0;
  std::int32_t AnchorRow = 0;
  std::array<std::string, 3> PlayerNames;  // [1] and [2]; [0] unused
  std::array<FleetFlags, 3> Sunk{};        // [1] and [2]; [0] unused
  std::array<std::int32_t, 3> Tally{};     // [1] and [2]; [0] unused
  bool GameOver = false;
  bool handOverShowing = false;  // the hand-over box is up: neither fleet is shown
  bool Disconnected = false;
  bool OpponentDonePlacing = false;
  bool LocalDonePlacing = false;
  InternetRole Role = InternetRole::None;  // chosen in the Internet Game dialog
  Binding BoardBinding = Binding::Local;
};

}  // namespace kw
