/*
 * Passes the turn pipeline's calls on to the game's parts that act on them.
 */
#include "ui/flow/Players.h"

#include "net/flow/FairPlay.h"
#include "net/flow/InternetSession.h"
#include "ui/flow/Game.h"
#include "ui/flow/Turns.h"

namespace kw {

// Returns once the box is closed; only then does the turn pass.
void PersonSharingMachine::BeforeTurn(int seat) { game_.turns().HandOver(seat); }

void BattleBobPlayer::OnTurn() { game_.turns().BattleBobTurn(); }

void PersonOnline::Answer(int board, int column, int row) {
  game_.fair().Answer(board, column, row);
}

// Sent before any sinking is announced or the turn passes.
void RemotePeer::FiredAt(int board, int column, int row) {
  if (!game_.fair().on()) game_.internet().SendShot(board, column, row);
}

}  // namespace kw
