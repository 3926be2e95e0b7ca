// Which player owns which board. The one place that ties boards to players; every routine that
// needs to know asks BoardOwner or BoardOf.
//
// At one machine board p belongs to player p. In an internet game the players follow the
// roles (the host is player 1 and the joiner player 2 on both machines) while the boards follow
// the fleets: the local fleet is on board 2 (the right grid) and the opponent's on board 1.
#pragma once

namespace kw {

// `localPlayer` is 1 or 2 in an internet game (its Role), 0 at one machine.
inline int BoardOwner(int board, int localPlayer) {
  if (localPlayer != 1 && localPlayer != 2) return board;
  return board == 2 ? localPlayer : 3 - localPlayer;
}

// The board of a player. The mapping swaps or keeps the two numbers, so it is its own inverse.
inline int BoardOf(int player, int localPlayer) { return BoardOwner(player, localPlayer); }

}  // namespace kw
