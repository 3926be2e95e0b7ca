// Which player owns which board, and whose screen this is, for each kind of game. The one
// place that ties boards to players; every routine that needs to know asks here.
//
// At one machine board p belongs to player p, and the screen is the player's on turn. In an
// internet game the players follow the roles (the host is player 1 and the joiner player 2 on
// both machines) while the boards follow the fleets: the local fleet is on board 2 (the right
// grid) and the opponent's on board 1.
#pragma once

#include "game/GameState.h"

namespace kw {

// `localPlayer` is 1 or 2 in an internet game (its Role), 0 at one machine.
inline int BoardOwner(int board, int localPlayer) {
  if (localPlayer != 1 && localPlayer != 2) return board;
  return board == 2 ? localPlayer : 3 - localPlayer;
}

// The board of a player. The mapping swaps or keeps the two numbers, so it is its own inverse.
inline int BoardOf(int player, int localPlayer) { return BoardOwner(player, localPlayer); }

// The internet seating holds while the internet handlers are bound and a role is chosen;
// everything else, a loaded internet game included, is a game at one machine.
inline bool InternetSeats(const GameState& s) {
  return s.BoardBinding == Binding::Internet && s.Role != InternetRole::None;
}

// The local player of an internet game, 0 at one machine.
inline int LocalPlayer(const GameState& s) { return InternetSeats(s) ? SeatOf(s.Role) : 0; }

inline int BoardOwner(const GameState& s, int board) { return BoardOwner(board, LocalPlayer(s)); }
inline int BoardOf(const GameState& s, int player) { return BoardOf(player, LocalPlayer(s)); }

// The player whose screen this is: the Role in an internet game, the player on turn at one
// machine.
inline int SeatedPlayer(const GameState& s) {
  return InternetSeats(s) ? SeatOf(s.Role) : s.CurrentPlayer;
}

// Whether the screen shows the fleet on a board: none while the hand-over box is up, both once
// the game is over, else only the seated player's own (Battle Bob's stays hidden). What a
// player may know of a ship follows from this alone.
inline bool FleetShown(const GameState& s, int board) {
  if (s.handOverShowing) return false;
  if (s.GameOver) return true;
  if (s.GameType == GameKind::SinglePlayer) return board == 1;
  return board == BoardOf(s, SeatedPlayer(s));
}

}  // namespace kw
