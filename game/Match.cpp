/*
 * Applies placements and shots to the boards and reports what each did. Fire takes the result from
 * the ship in the cell, FireAnswered from the owner's answer; both end in Land, which marks the
 * cell, changes the tally and raises the sunk flags. A shot neither passes the turn nor ends the
 * game: the outcome names the next seat, and the caller acts on it.
 */
#include "game/Match.h"

#include <algorithm>

#include "game/EndPoints.h"
#include "game/Fleet.h"
#include "game/Sink.h"

namespace kw {

void Match::Reset() {
  for (int board = 1; board <= 2; ++board)
    for (int column = 0; column < kGridSize; ++column)
      for (int row = 0; row < kGridSize; ++row)
        boards_(board, column, row) = TCell{kNoShip, kUntouched, -1, -1, -1, -1};
  sunk_[1] = {};
  sunk_[2] = {};
  placing_ = true;
  playing_ = false;
  onTurn_ = 1;
  opponent_ = 2;
  over_ = false;
  tally_[1] = 0;
  tally_[2] = 0;
}

void Match::PassTurn() {
  // Only the seat on turn is read, so a loaded 1 and 1 becomes 2 and 1, two different seats again.
  const bool toSecond = onTurn_ == 1;
  onTurn_ = toSecond ? 2 : 1;
  opponent_ = toSecond ? 1 : 2;
}

void Match::GiveTurnTo(int seat) {
  onTurn_ = seat == 2 ? 2 : 1;
  opponent_ = 3 - onTurn_;
}

Phase Match::phase() const {
  // Asked first because End leaves playing_ as it was.
  if (over_) return Phase::Over;
  if (playing_) return Phase::Playing;
  if (placing_) return Phase::Placing;
  return Phase::Idle;
}

void Match::BeginShooting() {
  placing_ = false;
  playing_ = true;
}

PlacementOutcome Match::Place(int board, std::uint8_t type, Coord from, Coord to) {
  PlacementOutcome done{type, {}, {}};
  if (from.column == to.column) {
    const int column = from.column;
    const int r1 = std::min(from.row, to.row), r2 = std::max(from.row, to.row);
    for (int row = r1; row <= r2; ++row)
      boards_(board, column, row) =
          TCell{type, boards_(board, column, row).State, column, r1, column, r2};
    done.first = {column, r1};
    done.last = {column, r2};
  } else {
    // Along the row of the first end.
    const int row = from.row;
    const int c1 = std::min(from.column, to.column), c2 = std::max(from.column, to.column);
    for (int column = c1; column <= c2; ++column)
      boards_(board, column, row) =
          TCell{type, boards_(board, column, row).State, c1, row, c2, row};
    done.first = {c1, row};
    done.last = {c2, row};
  }
  return done;
}

std::vector<Coord> Match::MarkCandidates(int board, Coord anchor, int span) {
  std::vector<Coord> ends = CandidateEndPoints(boards_, board, anchor, span);
  // This replaces the cell's mark, and ClearCandidates puts back only kUntouched.
  for (const Coord& end : ends) boards_(board, end.column, end.row).State = kCandidate;
  return ends;
}

void Match::ClearCandidates(int board) {
  for (int column = 0; column < kGridSize; ++column)
    for (int row = 0; row < kGridSize; ++row) {
      TCell& cell = boards_(board, column, row);
      if (cell.State == kCandidate) cell.State = kUntouched;
    }
}

ShotOutcome Match::Fire(int board, int column, int row, int shooter) {
  return Land(board, column, row, shooter, ResolveShot(boards_(board, column, row)));
}

ShotOutcome Match::FireAnswered(int board, int column, int row, int shooter, bool hit,
                                const std::optional<PlacementOutcome>& sunk) {
  // Must come before Land, which searches the board for ships newly sunk.
  if (sunk) Place(board, sunk->type, sunk->first, sunk->last);
  const TCell ship{kCarrier};  // any ship: the answer said there is one
  ShotOutcome outcome = Land(board, column, row, shooter, ResolveShot(hit ? ship : TCell{}));
  // The fleet is down once every cell of it has been answered as a ship, each sinking said or
  // not: the check of the opened fleet then names the one left unsaid.
  int hits = 0;
  // Land has already marked this shot, so it counts: after 16 hits, the 17th (5+4+3+3+2) brings
  // the fleet down even if a sunk flag is still unset.
  for (int c = 0; c < kGridSize; ++c)
    for (int r = 0; r < kGridSize; ++r) hits += boards_(board, c, r).State == kHit;
  if (!outcome.fleetDown && hits >= kFleetCells) {
    outcome.fleetDown = true;
    outcome.next = 0;
  }
  return outcome;
}

ShotOutcome Match::Land(int board, int column, int row, int shooter, const ShotResult& shot) {
  TCell& cell = boards_(board, column, row);
  cell.State = shot.state;
  // Seat turns any number but 1 or 2 into the unused slot 0, so a bad seat stays inside the array.
  tally_[Seat(shooter)] += shot.tallyChange;
  ShotOutcome outcome{shot.hit, shot.tallyChange, {}, false, 0};
  // Every ship is looked at: a loaded game may hold one whose last hit was never counted.
  FleetFlags& sunk = sunk_[Seat(board)];
  for (int slot = 0; slot < kFleetSize; ++slot) {
    // A ship already flagged is skipped, so each sinking is reported once.
    if (sunk[slot] || !IsSunk(boards_, board, kFleetTypes[slot])) continue;
    sunk[slot] = true;
    outcome.sunk.push_back(kFleetTypes[slot]);
  }
  outcome.fleetDown = AllSet(sunk);
  // Reckoned from the seat on turn, not from the shooter: 3 - 1 gives 2.
  outcome.next = outcome.fleetDown ? 0 : 3 - onTurn_;
  return outcome;
}

MatchRecord Match::Record() const {
  return {boards_, kind_, names_, onTurn_, opponent_, playing_, over_, sunk_};
}

void Match::Restore(const MatchRecord& record) {
  boards_ = record.boards;
  sunk_ = record.sunk;
  names_[1] = record.names[1];
  names_[2] = record.names[2];
  if (record.kind != GameKind::None) kind_ = record.kind;
  // With placing_ down, a record neither playing nor over comes back as Phase::Idle.
  placing_ = false;
  playing_ = record.playing;
  onTurn_ = record.onTurn;
  opponent_ = record.opponent;
  over_ = record.over;
}

}  // namespace kw
