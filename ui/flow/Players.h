// Who moves next: the person at this machine, Battle Bob, or the friend at the other end of the
// connection. The one shot pipeline (Turns::Fire) fires, announces, and hands the turn on; each
// player says what happens when the turn comes to it and when its fleet is fired at. A new kind
// of opponent is a new player here, not a new branch in the pipeline.
#pragma once

namespace kw {

class Game;

class Player {
 public:
  virtual ~Player() = default;
  // The turn is about to pass to this player, who sits in the seat (1 or 2).
  virtual void BeforeTurn(int seat) { (void)seat; }
  // The turn is this player's now.
  virtual void OnTurn() {}
  // A shot has landed on this player's fleet, on the board given, before any of its sounds: what
  // the shooter waits for goes now, not after the sounds have held this window.
  virtual void Answer(int board, int column, int row) { (void)board, (void)column, (void)row; }
  // The same shot once its sounds and marks are done.
  virtual void FiredAt(int board, int column, int row) { (void)board, (void)column, (void)row; }
};

// The person at this machine with the screen to themselves: their shots come as clicks.
class PersonAtMachine final : public Player {};

// The person at this machine in an internet game: in a fair game, each shot at their fleet is
// answered from here.
class PersonOnline final : public Player {
 public:
  explicit PersonOnline(Game& game) : game_(game) {}
  void Answer(int board, int column, int row) override;

 private:
  Game& game_;
};

// One of two people taking turns at one machine: the screen is handed over before each turn.
class PersonSharingMachine final : public Player {
 public:
  explicit PersonSharingMachine(Game& game) : game_(game) {}
  void BeforeTurn(int seat) override;

 private:
  Game& game_;
};

// The computer: fires as soon as the turn is his.
class BattleBobPlayer final : public Player {
 public:
  explicit BattleBobPlayer(Game& game) : game_(game) {}
  void OnTurn() override;

 private:
  Game& game_;
};

// The friend over the connection: is told each shot at their fleet (in a fair game the shot
// went out when it was aimed), and fires by message.
class RemotePeer final : public Player {
 public:
  explicit RemotePeer(Game& game) : game_(game) {}
  void FiredAt(int board, int column, int row) override;

 private:
  Game& game_;
};

}  // namespace kw
