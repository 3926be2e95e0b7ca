// A match set up for a test, in the middle of a game if need be: the kind, the names, ships on
// the boards, shots and end-point marks, whose turn it is and the phase. Everything goes through
// the match's own operations, so a position is one a game could hold.
#pragma once

#include <string>
#include <utility>

#include "game/Match.h"
#include "support/Fleets.h"

namespace kw::test {

class Position {
 public:
  explicit Position(GameKind kind = GameKind::MultiPlayer) { match_.SetKind(kind); }

  Position& Names(std::string first, std::string second) {
    match_.SetName(1, std::move(first));
    match_.SetName(2, std::move(second));
    return *this;
  }
  Position& Ship(int board, const ShipAt& ship) {
    match_.Place(board, static_cast<std::uint8_t>(ship.type), {ship.c1, ship.r1},
                 {ship.c2, ship.r2});
    return *this;
  }
  Position& Fleet(int board, const test::Fleet& fleet) {
    for (const ShipAt& ship : fleet) Ship(board, ship);
    return *this;
  }
  // A shot that counts towards no player's tally: a hit on a ship, a miss on water. A ship it
  // finishes off counts as sunk.
  Position& Shot(int board, int column, int row) {
    match_.Fire(board, column, row, 0);
    return *this;
  }
  // A shot by the seat, counted in its tally.
  Position& ShotBy(int seat, int board, int column, int row) {
    match_.Fire(board, column, row, seat);
    return *this;
  }
  Position& EndPoints(int board, int column, int row, int span) {
    match_.MarkCandidates(board, {column, row}, span);
    return *this;
  }
  Position& Turn(int seat) {
    match_.GiveTurnTo(seat);
    return *this;
  }
  Position& Playing() {
    match_.BeginShooting();
    return *this;
  }
  Position& Over() {
    match_.End();
    return *this;
  }

  Match Build() const { return match_; }
  operator Match() const { return match_; }

 private:
  Match match_;
};

// Both fleets on their boards, in play with player 1 to shoot.
inline Position InPlay(GameKind kind, std::string first = "Anna", std::string second = "Carl") {
  Position position(kind);
  position.Names(std::move(first),
                 kind == GameKind::SinglePlayer ? "Battle Bob" : std::move(second));
  position.Fleet(1, kFleetA).Fleet(2, kFleetB).Playing();
  return position;
}

}  // namespace kw::test
