// Placing a fleet: the ship chosen, the end points offered, the ships placed by hand or at
// random, and Done Placing at one machine. The cells themselves are the match's.
#pragma once

#include <cstdint>

#include "game/Board.h"
#include "ui/flow/Ports.h"

namespace kw {

class Game;
class Draws;

class ShipPlacement {
 public:
  ShipPlacement(Game& game, const Ports& ports, Draws& draws)
      : game_(game), p_(ports), draws_(draws) {}

  // Nothing chosen, pending or placed, the first round.
  void Reset();
  // Every ship button enabled, no ship counted as placed.
  void ResetChoice();
  // Nothing chosen or pending; the marks stay.
  void Deselect();
  bool AllPlaced() const;
  bool placed(std::uint8_t type) const;
  std::uint8_t chosen() const { return chosen_; }
  bool pending() const { return pending_; }
  int round() const { return round_; }
  void ResumeRound(int round) { round_ = round; }

  // A ship button; while an end point is offered, the press only takes the offer back.
  void Choose(Control button);
  // A click on a cell of the board: the anchor, or an offered end point that places the ship.
  void PlaceBoat(int board, int column, int row);
  // The offer of end points is taken back, its marks cleared from both boards.
  void CancelPending();
  // The ships already on a board count as placed, their buttons disabled: a loaded game may
  // hold some before its player places the rest.
  void MarkPlacedShips(int board);

  void PlaceForMe();
  // Every ship not yet placed, longest first, each where a clock draw lays it on free cells.
  void PlaceAtRandom(int board);
  // Done Placing at one machine: the next player places, or Play is offered.
  void Finish();

 private:
  void TryPlacing(int board, int span, std::uint8_t type);
  void Placed(std::uint8_t type);

  Game& game_;
  Ports p_;
  Draws& draws_;
  FleetFlags placed_{};
  std::uint8_t chosen_ = kNoShip;
  bool pending_ = false;
  Coord anchor_;
  int round_ = 1;
};

}  // namespace kw
