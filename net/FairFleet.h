// A fleet kept secret until the end of a fair game, and the checks on the other side. Each side
// commits to its fleet before the first shot: one salted SHA-256 digest for each cell (ship or
// water) and one for each ship (its type and its ends). A shot is answered with the opening of
// its cell, a sinking with the opening of the ship, and the end opens everything; the other side
// checks each opening against the digests at once, and the whole fleet at the end.
//
// Pure: the digest function and the salts are given, so that the flows can use the network
// module's SHA-256 and random bytes, and the tests their own.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

#include "game/Board.h"

namespace kw::fair {

using Digest = std::array<std::uint8_t, 32>;
using Salt = std::array<std::uint8_t, 16>;
using Sha256 = std::function<Digest(std::span<const std::uint8_t>)>;
using SaltSource = std::function<Salt()>;

inline constexpr int kCells = kGridSize * kGridSize;

// What a cell holds, with the salt that hides it.
struct CellOpening {
  Coord cell;
  bool ship = false;
  Salt salt{};
  friend bool operator==(const CellOpening&, const CellOpening&) = default;
};

// A ship, its ends (the top or left end first) and its salt.
struct ShipOpening {
  std::uint8_t type = kNoShip;
  Coord first;
  Coord last;
  Salt salt{};
  friend bool operator==(const ShipOpening&, const ShipOpening&) = default;
};

// The digests a side sends before the first shot: cells column by column, ships in fleet order.
struct Commitment {
  std::array<Digest, kCells> cells{};
  std::array<Digest, kFleetSize> ships{};
  friend bool operator==(const Commitment&, const Commitment&) = default;
};

// The owner's side: the fleet with every salt, never sent before the end.
struct SecretFleet {
  std::array<CellOpening, kCells> cells{};
  std::array<ShipOpening, kFleetSize> ships{};
};

inline int CellIndex(Coord cell) { return cell.column * kGridSize + cell.row; }

// The fleet on a board, each cell and ship with a fresh salt.
SecretFleet Conceal(const Boards& boards, int board, const SaltSource& salts);

Commitment CommitTo(const SecretFleet& fleet, const Sha256& sha256);

bool Opens(const Commitment& commitment, const CellOpening& opening, const Sha256& sha256);
bool Opens(const Commitment& commitment, const ShipOpening& opening, const Sha256& sha256);

// What went wrong with the other side's play; each ends a fair game with its own text.
enum class Fault : std::uint8_t {
  FalseAnswer,      // a shot answered other than the fleet opened at the end shows
  BadOpening,       // an opening that does not match its digest
  IllegalFleet,     // not five straight ships of the fleet's lengths, apart, on the grid
  UnannouncedSink,  // a ship whose last cell was hit and not announced sunk with that answer
  SilentDrop,       // the connection ended where an answer or the final opening was due
  Malformed,        // a fair game's message out of place or not in its form
};

// The shooter's side: the digests received and every answer to its shots, as given.
class Ledger {
 public:
  explicit Ledger(const Commitment& commitment) : commitment_(commitment) {}

  // A shot's answer: the cell's opening, and the ship it sank with it, if any. Checked at once:
  // the opening must match, a sinking must open a ship that holds the cell, every cell of which
  // has been answered as a ship.
  std::optional<Fault> Answer(const CellOpening& cell, const std::optional<ShipOpening>& sunk,
                              const Sha256& sha256);

  // The end: the whole fleet opened. Every opening must match, the fleet must be legal, and
  // agree with every answer; every ship whose cells were all answered as hits must have been
  // announced at the answer that finished it.
  std::optional<Fault> FinalCheck(const SecretFleet& opened, const Sha256& sha256) const;

  bool answered(Coord cell) const { return answered_[CellIndex(cell)]; }

 private:
  Commitment commitment_;
  std::array<bool, kCells> answered_{};
  std::array<bool, kCells> hit_{};
  std::array<bool, kFleetSize> announced_{};
};

// Five straight ships of the fleet's lengths, each once, on the grid and apart; the cells that
// say "ship" are exactly theirs.
bool LegalFleet(const SecretFleet& fleet);

}  // namespace kw::fair
