// One game between two seats: the boards with their fleets and shots, the kind of game, the
// players' names, whose turn it is, the phase, the tallies and the sunk ships. A copyable value,
// so that a save, a test or a resumed game can hold it whole. What a shot or a placement does is
// decided by the pure rules beside it; the match applies them and says what happened.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/Board.h"
#include "game/GameKind.h"
#include "game/Shot.h"

namespace kw {

// Where a game stands. Idle: neither placing nor shooting (a loaded game before it goes on).
enum class Phase : std::uint8_t { Idle, Placing, Playing, Over };

// What a shot did.
struct ShotOutcome {
  bool hit = false;
  int tallyChange = 0;             // added to the shooter's tally
  std::vector<std::uint8_t> sunk;  // ships the shot finished off, in fleet order
  bool fleetDown = false;          // every ship on the board fired at is sunk
  int next = 0;                    // the seat on turn next; 0 once the fleet is down
  friend bool operator==(const ShotOutcome&, const ShotOutcome&) = default;
};

// What a placement did: the ship's cells, from its top or left end to the other.
struct PlacementOutcome {
  std::uint8_t type = kNoShip;
  Coord first;
  Coord last;
  friend bool operator==(const PlacementOutcome&, const PlacementOutcome&) = default;
};

// What a saved game holds of a match: all of it but the tallies.
struct MatchRecord {
  Boards boards;
  GameKind kind = GameKind::None;
  std::array<std::string, 3> names;  // [1] and [2]; [0] unused
  std::int32_t onTurn = 1;
  std::int32_t opponent = 2;
  bool playing = false;
  bool over = false;
  std::array<FleetFlags, 3> sunk{};  // [1] and [2]; [0] unused
};

class Match {
 public:
  Match() { Reset(); }
  friend bool operator==(const Match&, const Match&) = default;

  // Empty boards, nothing sunk, player 1 on turn, placing. The kind and the names stay.
  void Reset();

  GameKind kind() const { return kind_; }
  void SetKind(GameKind kind) { kind_ = kind; }
  const std::string& name(int seat) const { return names_[Seat(seat)]; }
  void SetName(int seat, std::string name) { names_[Seat(seat)] = std::move(name); }

  // The seat on turn and the other; a loaded game may name the same seat twice.
  int onTurn() const { return onTurn_; }
  int opponent() const { return opponent_; }
  void PassTurn();            // from seat 1 to seat 2, from any other to seat 1
  void GiveTurnTo(int seat);  // the seat on turn, the other its opponent

  Phase phase() const;
  bool placing() const { return placing_; }
  bool playing() const { return playing_; }
  bool over() const { return over_; }
  void BeginPlacing() { placing_ = true; }
  void BeginShooting();  // placing ends, shooting begins
  void EndShooting() { playing_ = false; }
  void End() { over_ = true; }  // the game is over: the screen shows both fleets

  const Boards& boards() const { return boards_; }
  const TCell& cell(int board, int column, int row) const { return boards_(board, column, row); }

  // The ship's cells from one end to the other, on one row or column; the caller has checked
  // that it fits. The cells keep their marks.
  PlacementOutcome Place(int board, std::uint8_t type, Coord from, Coord to);
  // The ends a ship of the span anchored at the cell may have, each marked as a candidate.
  std::vector<Coord> MarkCandidates(int board, Coord anchor, int span);
  void ClearCandidates(int board);

  // A shot by the seat at the untouched cell of the board, and every ship it leaves sunk there.
  ShotOutcome Fire(int board, int column, int row, int shooter);
  // The same shot where the board's owner told the result: a fair game's shot at a fleet this
  // program does not hold. A ship the answer sank goes onto the board first.
  ShotOutcome FireAnswered(int board, int column, int row, int shooter, bool hit,
                           const std::optional<PlacementOutcome>& sunk);
  const FleetFlags& sunk(int board) const { return sunk_[Seat(board)]; }
  std::int32_t tally(int seat) const { return tally_[Seat(seat)]; }

  MatchRecord Record() const;
  // A saved match goes on: everything but the tallies, with nothing being placed. A record of
  // no kind keeps the kind.
  void Restore(const MatchRecord& record);

 private:
  static std::size_t Seat(int seat) { return seat == 1 || seat == 2 ? seat : 0; }
  ShotOutcome Land(int board, int column, int row, int shooter, const ShotResult& shot);

  Boards boards_;
  GameKind kind_ = GameKind::None;
  std::array<std::string, 3> names_;
  std::int32_t onTurn_ = 1;
  std::int32_t opponent_ = 2;
  bool placing_ = true;
  bool playing_ = false;
  bool over_ = false;
  std::array<FleetFlags, 3> sunk_{};
  std::array<std::int32_t, 3> tally_{};
};

}  // namespace kw
