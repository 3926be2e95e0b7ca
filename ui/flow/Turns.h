// The turns of a match: the one shot pipeline for every kind of player, the hand-over between
// two people at one machine, the turn markers, Battle Bob's shot, and the end of the game.
#pragma once

#include <optional>
#include <vector>

#include "game/Match.h"
#include "game/SharpBattleBob.h"
#include "ui/flow/Players.h"
#include "ui/flow/Ports.h"

namespace kw {

class Game;
class Draws;

class Turns {
 public:
  Turns(Game& game, const Ports& ports, Draws& draws)
      : game_(game),
        p_(ports),
        draws_(draws),
        onlinePerson_(game),
        sharingPerson_(game),
        battleBob_(game),
        peer_(game) {}

  // The shot at an untouched cell of the board, what it sank, and then the end of the game or
  // the turn handed on. The caller has checked the cell.
  void Fire(int board, int column, int row);
  // A fair game's shot at the other side's fleet, as its answer gave it.
  void FireAnswered(int board, int column, int row, bool hit,
                    const std::optional<PlacementOutcome>& sunk);
  // The turn to the other seat, as its player takes it.
  void HandOn();
  // Who sits in the seat (1 or 2) in the game under way.
  Player& PlayerAt(int seat);

  // The other seat is on turn; the markers follow.
  void EndTurn();
  // Frames the name of the player on turn.
  void ShowTurnMarker();

  // The hand-over of a two-player game: marks only, then the box naming the next player.
  void HandOver(int nextPlayer);
  bool handOverShowing() const { return handOverShowing_; }
  void RestoreHandOver(bool showing) { handOverShowing_ = showing; }

  // Battle Bob's shot: at a cell his target finds, else at a random open cell; with no open
  // cell, the turn passes. The sharper one aims where the ships afloat most likely lie.
  void BattleBobTurn();
  // The level the player chose, for the next single-player game; the one of the game under way.
  void ChooseLevel(BobLevel level) { chosenLevel_ = level; }
  BobLevel chosenLevel() const { return chosenLevel_; }
  BobLevel level() const { return level_; }
  // A new game: the chosen level is the one played, and nothing of the old one is known.
  void BeginGame();

  // The win of the seat is announced, scored and the game ends.
  void ClaimVictory(int winner);

 private:
  void Land(int board, int column, int row, const ShotOutcome& shot);
  void DeclareVictory(int winner);
  void DeclareLoss(int loser);

  Game& game_;
  Ports p_;
  Draws& draws_;
  bool handOverShowing_ = false;  // the hand-over box is up: neither fleet is shown
  BobLevel chosenLevel_ = BobLevel::Classic;
  BobLevel level_ = BobLevel::Classic;
  // The ships Battle Bob sank, each with the shot that sank it, as his sinkings were announced.
  std::vector<Sighting::Sinking> bobsSinkings_;
  PersonAtMachine person_;
  PersonOnline onlinePerson_;
  PersonSharingMachine sharingPerson_;
  BattleBobPlayer battleBob_;
  RemotePeer peer_;
};

}  // namespace kw
