// Which player owns which board, and whose screen this is, for each kind of game. The one
// place that ties boards to players; every routine that needs to know asks here.
//
// At one machine board p belongs to player p, and the screen is the player's on turn. In an
// internet game the players follow the roles (the host is player 1 and the joiner player 2 on
// both machines) while the boards follow the fleets: the local fleet is on board 2 (the right
// grid) and the opponent's on board 1. `localSeat` is the local player's seat in an internet
// game under way, 0 at one machine (a loaded internet game included).
#pragma once

#include "game/Match.h"

namespace kw {

inline int BoardOwner(int board, int localSeat) {
  if (localSeat != 1 && localSeat != 2) return board;
  return board == 2 ? localSeat : 3 - localSeat;
}

// The board of a player. The mapping swaps or keeps the two numbers, so it is its own inverse.
inline int BoardOf(int player, int localSeat) { return BoardOwner(player, localSeat); }

// The player whose screen this is: the local seat in an internet game, the player on turn at
// one machine.
inline int SeatedPlayer(const Match& match, int localSeat) {
  return localSeat == 1 || localSeat == 2 ? localSeat : match.onTurn();
}

}  // namespace kw
