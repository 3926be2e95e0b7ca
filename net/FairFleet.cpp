/*
 * Turns a board into a secret fleet, the fleet into digests, and checks what the other side opens
 * against digests received earlier. On the owner's side Conceal feeds CommitTo; on the shooter's
 * side a Ledger records answers one by one through Answer and weighs them against the opened fleet
 * in FinalCheck. Opens hashes an opening again and compares, so both sides must build the same
 * bytes in the same order. Coverage lays the opened ships over the grid for LegalFleet and
 * FinalCheck alike.
 */
#include "net/FairFleet.h"

#include <algorithm>
#include <string_view>
#include <tuple>

#include "game/Fleet.h"

namespace kw::fair {

namespace {

// The labels differ, so the hashed bytes of a cell can never equal those of a ship.
constexpr std::string_view kCellLabel = "KWF1 cell";
constexpr std::string_view kShipLabel = "KWF1 ship";

void Append(std::vector<std::uint8_t>& bytes, std::string_view text) {
  bytes.insert(bytes.end(), text.begin(), text.end());
}

// The position is hashed with the flag, so the opening of one cell does not fit the digest of
// another. The parts have fixed lengths, 9 + 2 + 1 + 16 = 28 bytes, and need no separators.
Digest CellDigest(const CellOpening& cell, const Sha256& sha256) {
  std::vector<std::uint8_t> bytes;
  Append(bytes, kCellLabel);
  bytes.push_back(static_cast<std::uint8_t>(cell.cell.column));
  bytes.push_back(static_cast<std::uint8_t>(cell.cell.row));
  bytes.push_back(cell.ship ? 1 : 0);
  bytes.insert(bytes.end(), cell.salt.begin(), cell.salt.end());
  return sha256(bytes);
}

Digest ShipDigest(const ShipOpening& ship, const Sha256& sha256) {
  const ShipFacts* facts = FactsOf(ship.type);
  std::vector<std::uint8_t> bytes;
  Append(bytes, kShipLabel);
  // A type without facts is hashed with code 0, as there is no entry to read a wire code from.
  bytes.push_back(facts ? facts->wireCode : 0);
  for (int value : {ship.first.column, ship.first.row, ship.last.column, ship.last.row})
    bytes.push_back(static_cast<std::uint8_t>(value));
  bytes.insert(bytes.end(), ship.salt.begin(), ship.salt.end());
  return sha256(bytes);
}

bool OnShip(const ShipOpening& ship, Coord cell) {
  return cell.column >= ship.first.column && cell.column <= ship.last.column &&
         cell.row >= ship.first.row && cell.row <= ship.last.row;
}

// The cells of a ship whose ends lie on one row or column, top or left end first.
std::vector<Coord> CellsOf(const ShipOpening& ship) {
  // One of the two loops runs once for a straight ship. Callers check the ends with
  // StraightOfItsLength first, which also keeps each cell a valid index.
  std::vector<Coord> cells;
  for (int column = ship.first.column; column <= ship.last.column; ++column)
    for (int row = ship.first.row; row <= ship.last.row; ++row) cells.push_back({column, row});
  return cells;
}

bool StraightOfItsLength(const ShipOpening& ship) {
  const ShipFacts* facts = FactsOf(ship.type);
  if (!facts || !OnGrid(ship.first.column, ship.first.row) ||
      !OnGrid(ship.last.column, ship.last.row))
    return false;
  const bool alongRow = ship.first.row == ship.last.row;
  const bool alongColumn = ship.first.column == ship.last.column;
  if (!alongRow && !alongColumn) return false;
  // Ends (2,3) and (2,6) share a column and give 6 - 3 + 1 = 4 cells. Swapped, they give 3 - 6 + 1
  // = -2, so ends in the wrong order fail the comparison too.
  const int length =
      alongRow ? ship.last.column - ship.first.column + 1 : ship.last.row - ship.first.row + 1;
  return length == facts->length;
}

}  // namespace

SecretFleet Conceal(const Boards& boards, int board, const SaltSource& salts) {
  SecretFleet fleet;
  for (int column = 0; column < kGridSize; ++column)
    for (int row = 0; row < kGridSize; ++row) {
      const Coord cell{column, row};
      fleet.cells[CellIndex(cell)] = {cell, boards(board, column, row).ShipType != kNoShip,
                                      salts()};
    }
  for (int slot = 0; slot < kFleetSize; ++slot) {
    ShipOpening& ship = fleet.ships[slot];
    ship.type = kFleetTypes[slot];
    // A ship that is not on the board keeps its default ends but still gets a salt, so the number
    // of digests does not show that it is missing.
    if (const auto ends = ShipEnds(boards, board, ship.type))
      std::tie(ship.first, ship.last) = *ends;
    // Without a salt of its own, an item could be found by hashing its few possible contents and
    // comparing.
    ship.salt = salts();
  }
  return fleet;
}

Commitment CommitTo(const SecretFleet& fleet, const Sha256& sha256) {
  Commitment commitment;
  for (int i = 0; i < kCells; ++i) commitment.cells[i] = CellDigest(fleet.cells[i], sha256);
  for (int slot = 0; slot < kFleetSize; ++slot)
    commitment.ships[slot] = ShipDigest(fleet.ships[slot], sha256);
  return commitment;
}

bool Opens(const Commitment& commitment, const CellOpening& opening, const Sha256& sha256) {
  // The position comes from the other side and is about to be used as an index, so it is checked
  // before the lookup.
  if (!OnGrid(opening.cell.column, opening.cell.row)) return false;
  return commitment.cells[CellIndex(opening.cell)] == CellDigest(opening, sha256);
}

bool Opens(const Commitment& commitment, const ShipOpening& opening, const Sha256& sha256) {
  const int slot = FleetSlot(opening.type);
  return slot >= 0 && commitment.ships[slot] == ShipDigest(opening, sha256);
}

namespace {

// How many ships cover each cell; none when the ships are not the fleet's, straight and apart.
std::optional<std::array<int, kCells>> Coverage(const SecretFleet& fleet) {
  std::array<int, kCells> covered{};
  for (int slot = 0; slot < kFleetSize; ++slot) {
    const ShipOpening& ship = fleet.ships[slot];
    // Slot i must hold fleet type i, which makes each ship appear exactly once.
    if (ship.type != kFleetTypes[slot] || !StraightOfItsLength(ship)) return std::nullopt;
    // A second ship on a cell raises its count to 2 and ends the check, so a returned count is 0
    // or 1. Ships may touch.
    for (const Coord& cell : CellsOf(ship))
      if (++covered[CellIndex(cell)] > 1) return std::nullopt;
  }
  return covered;
}

}  // namespace

bool LegalFleet(const SecretFleet& fleet) {
  const std::optional<std::array<int, kCells>> covered = Coverage(fleet);
  if (!covered) return false;
  // Each cell must also sit at its own index, the reverse of CellIndex; otherwise one cell could
  // be opened twice and another left out.
  for (int i = 0; i < kCells; ++i)
    if (fleet.cells[i].cell != Coord{i / kGridSize, i % kGridSize} ||
        fleet.cells[i].ship != ((*covered)[i] == 1))
      return false;
  return true;
}

std::optional<Fault> Ledger::Answer(const CellOpening& cell, const std::optional<ShipOpening>& sunk,
                                    const Sha256& sha256) {
  if (!Opens(commitment_, cell, sha256)) return Fault::BadOpening;
  const int index = CellIndex(cell.cell);
  // Recorded before the sinking is examined, because the loop below needs the cell just shot among
  // the hits.
  answered_[index] = true;
  hit_[index] = cell.ship;
  if (!sunk) return std::nullopt;
  if (!Opens(commitment_, *sunk, sha256)) return Fault::BadOpening;
  // The slot is valid here: Opens has already refused a type outside the fleet.
  const int slot = FleetSlot(sunk->type);
  // A sinking names the ship the shot finished: a straight ship of its length through the cell,
  // announced once, every cell of it answered as a ship.
  if (announced_[slot] || !cell.ship || !StraightOfItsLength(*sunk) || !OnShip(*sunk, cell.cell))
    return Fault::FalseAnswer;
  // An unanswered cell reads false just as water does, so a ship of three cells with two answered
  // cannot be announced yet.
  for (const Coord& part : CellsOf(*sunk))
    if (!hit_[CellIndex(part)]) return Fault::FalseAnswer;
  announced_[slot] = true;
  return std::nullopt;
}

std::optional<Fault> Ledger::FinalCheck(const SecretFleet& opened, const Sha256& sha256) const {
  for (const CellOpening& cell : opened.cells)
    if (!Opens(commitment_, cell, sha256)) return Fault::BadOpening;
  for (const ShipOpening& ship : opened.ships)
    if (!Opens(commitment_, ship, sha256)) return Fault::BadOpening;
  const std::optional<std::array<int, kCells>> covered = Coverage(opened);
  if (!covered) return Fault::IllegalFleet;
  // A shot answered as water where a ship lies, or as a ship on water, is a false answer even
  // when its cell was committed that way.
  for (int i = 0; i < kCells; ++i)
    if (answered_[i] && hit_[i] != ((*covered)[i] == 1)) return Fault::FalseAnswer;
  // Comes after the comparison with the answers, so a wrongly committed cell that was shot at is
  // reported as a false answer; one never shot at is found here.
  if (!LegalFleet(opened)) return Fault::IllegalFleet;
  for (int slot = 0; slot < kFleetSize; ++slot) {
    const std::vector<Coord> cells = CellsOf(opened.ships[slot]);
    const bool allHit = std::all_of(cells.begin(), cells.end(), [&](const Coord& c) {
      return answered_[CellIndex(c)] && hit_[CellIndex(c)];
    });
    // A ship hit on only some of its cells needs no announcement.
    if (allHit && !announced_[slot]) return Fault::UnannouncedSink;
  }
  return std::nullopt;
}

}  // namespace kw::fair
