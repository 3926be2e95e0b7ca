#include <gtest/gtest.h>

#include <optional>

#include "net/FairFleet.h"
#include "support/Position.h"
#include "support/Sodium.h"

namespace kw::test {
namespace {

using fair::CellOpening;
using fair::Fault;
using fair::Ledger;
using fair::SecretFleet;
using fair::ShipOpening;

SecretFleet Concealed(const Fleet& fleet) {
  const Match match = Position().Fleet(1, fleet).Build();
  return fair::Conceal(match.boards(), 1, RandomSalt);
}

const CellOpening& CellAt(const SecretFleet& fleet, int column, int row) {
  return fleet.cells[fair::CellIndex({column, row})];
}

// Every cell of the board fired at in scan order and answered honestly.
std::optional<Fault> PlayHonestly(const SecretFleet& fleet, Ledger& ledger) {
  std::set<Cell> hits;
  for (int c = 0; c < kGridSize; ++c)
    for (int r = 0; r < kGridSize; ++r) {
      const CellOpening& cell = CellAt(fleet, c, r);
      if (cell.ship) hits.insert({c, r});
      const std::optional<ShipOpening> sunk =
          cell.ship ? ShipFinishedBy(fleet, hits, {c, r}) : std::nullopt;
      if (std::optional<Fault> fault = ledger.Answer(cell, sunk, Sha256)) return fault;
    }
  return std::nullopt;
}

TEST(FairFleet, AnHonestFleetPassesEveryCheck) {
  const SecretFleet fleet = Concealed(kFleetA);
  EXPECT_TRUE(fair::LegalFleet(fleet));
  Ledger ledger(fair::CommitTo(fleet, Sha256));
  EXPECT_EQ(PlayHonestly(fleet, ledger), std::nullopt);
  EXPECT_EQ(ledger.FinalCheck(fleet, Sha256), std::nullopt);
}

TEST(FairFleet, TheDigestsHideTheFleet) {
  // The same fleet concealed twice shares no digest, and water and ship look alike.
  const fair::Commitment first = fair::CommitTo(Concealed(kFleetA), Sha256);
  const fair::Commitment second = fair::CommitTo(Concealed(kFleetA), Sha256);
  for (int i = 0; i < fair::kCells; ++i) EXPECT_NE(first.cells[i], second.cells[i]);
  for (int slot = 0; slot < kFleetSize; ++slot) EXPECT_NE(first.ships[slot], second.ships[slot]);
}

TEST(FairFleet, EachCheatIsCaughtWithItsFault) {
  struct Case {
    const char* what;
    // Changes the fleet the owner commits to and the answers it then gives.
    std::function<void(SecretFleet& committed, SecretFleet& answered)> cheat;
    Fault fault;
  };
  const Case cases[] = {
      {"a hit answered as a miss, the opening changed",
       [](SecretFleet&, SecretFleet& answered) {
         answered.cells[fair::CellIndex({0, 0})].ship = false;
       },
       Fault::BadOpening},
      {"a hit answered as a miss, committed as water from the start",
       [](SecretFleet& committed, SecretFleet& answered) {
         committed.cells[fair::CellIndex({0, 0})].ship = false;
         answered = committed;
       },
       Fault::FalseAnswer},
      {"a cell opened with the wrong salt",
       [](SecretFleet&, SecretFleet& answered) {
         answered.cells[fair::CellIndex({5, 5})].salt[0] ^= 1;
       },
       Fault::BadOpening},
      {"17 ship cells that are not five ships",
       [](SecretFleet& committed, SecretFleet& answered) {
         // The Destroyer's second cell moved off its line: the Destroyer opened there is bent.
         committed.cells[fair::CellIndex({7, 9})].ship = false;
         committed.cells[fair::CellIndex({9, 0})].ship = true;
         committed.ships[FleetSlot(kDestroyer)].last = {9, 0};
         answered = committed;
       },
       Fault::IllegalFleet},
  };
  for (const Case& tc : cases) {
    SecretFleet committed = Concealed(kFleetA);
    SecretFleet answered = committed;
    tc.cheat(committed, answered);
    Ledger ledger(fair::CommitTo(committed, Sha256));
    std::optional<Fault> fault = PlayHonestly(answered, ledger);
    if (!fault) fault = ledger.FinalCheck(answered, Sha256);
    EXPECT_EQ(fault, tc.fault) << tc.what;
  }
}

TEST(FairFleet, ASinkingMustBeAnnouncedWithTheShotThatFinishedIt) {
  const SecretFleet fleet = Concealed(kFleetA);
  Ledger ledger(fair::CommitTo(fleet, Sha256));
  // The Destroyer at G10-H10: both hits answered, the sinking left out.
  EXPECT_EQ(ledger.Answer(CellAt(fleet, 6, 9), std::nullopt, Sha256), std::nullopt);
  EXPECT_EQ(ledger.Answer(CellAt(fleet, 7, 9), std::nullopt, Sha256), std::nullopt);
  EXPECT_EQ(ledger.FinalCheck(fleet, Sha256), Fault::UnannouncedSink);
}

TEST(FairFleet, ASinkingIsRefusedUnlessItsShipIsWhollyHitThroughTheCell) {
  const SecretFleet fleet = Concealed(kFleetA);
  const ShipOpening& destroyer = fleet.ships[FleetSlot(kDestroyer)];
  {
    // Announced after one of its two cells.
    Ledger ledger(fair::CommitTo(fleet, Sha256));
    EXPECT_EQ(ledger.Answer(CellAt(fleet, 6, 9), destroyer, Sha256), Fault::FalseAnswer);
  }
  {
    // Announced with a shot at another ship.
    Ledger ledger(fair::CommitTo(fleet, Sha256));
    ASSERT_EQ(ledger.Answer(CellAt(fleet, 6, 9), std::nullopt, Sha256), std::nullopt);
    ASSERT_EQ(ledger.Answer(CellAt(fleet, 7, 9), std::nullopt, Sha256), std::nullopt);
    EXPECT_EQ(ledger.Answer(CellAt(fleet, 0, 0), destroyer, Sha256), Fault::FalseAnswer);
  }
  {
    // Opened with a changed end.
    Ledger ledger(fair::CommitTo(fleet, Sha256));
    ASSERT_EQ(ledger.Answer(CellAt(fleet, 6, 9), std::nullopt, Sha256), std::nullopt);
    ShipOpening moved = destroyer;
    moved.first = {7, 9};
    moved.last = {8, 9};
    EXPECT_EQ(ledger.Answer(CellAt(fleet, 7, 9), moved, Sha256), Fault::BadOpening);
  }
}

TEST(FairFleet, AnOpeningOffTheGridOpensNothing) {
  const SecretFleet fleet = Concealed(kFleetA);
  const fair::Commitment commitment = fair::CommitTo(fleet, Sha256);
  CellOpening off = CellAt(fleet, 0, 0);
  off.cell = {10, 0};
  EXPECT_FALSE(fair::Opens(commitment, off, Sha256));
  ShipOpening noShip = fleet.ships[0];
  noShip.type = 9;
  EXPECT_FALSE(fair::Opens(commitment, noShip, Sha256));
}

}  // namespace
}  // namespace kw::test
