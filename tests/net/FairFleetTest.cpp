#include <gtest/gtest.h>

#include <functional>
#include <initializer_list>
#include <optional>
#include <utility>
#include <vector>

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

// The end's opening against a commitment no shot has tested: what was never fired at must
// still open as committed, and be a legal fleet.
TEST(FairFleet, TheFinalCheckRefusesAFleetNoShotHasTested) {
  struct Case {
    const char* what;
    // Changes the fleet the owner commits to, and the fleet it opens at the end.
    std::function<void(SecretFleet& committed, SecretFleet& opened)> cheat;
    Fault fault;
  };
  // The Destroyer off G10-H10 into the cells given, each cell's bit following it.
  const auto moveDestroyer = [](SecretFleet& fleet, Coord first, Coord last,
                                std::initializer_list<Coord> cells) {
    for (Coord old : {Coord{6, 9}, Coord{7, 9}}) fleet.cells[fair::CellIndex(old)].ship = false;
    for (Coord cell : cells) fleet.cells[fair::CellIndex(cell)].ship = true;
    ShipOpening& destroyer = fleet.ships[FleetSlot(kDestroyer)];
    destroyer.first = first;
    destroyer.last = last;
  };
  const Case cases[] = {
      {"another fleet's ships over the committed cells",
       [](SecretFleet&, SecretFleet& opened) { opened.ships = Concealed(kFleetB).ships; },
       Fault::BadOpening},
      {"another fleet's cells under the committed ships",
       [](SecretFleet&, SecretFleet& opened) { opened.cells = Concealed(kFleetB).cells; },
       Fault::BadOpening},
      {"an unshot water cell opened as a ship",
       [](SecretFleet&, SecretFleet& opened) {
         opened.cells[fair::CellIndex({9, 9})].ship = true;
       },
       Fault::BadOpening},
      {"a ship opened with another salt",
       [](SecretFleet&, SecretFleet& opened) { opened.ships[FleetSlot(kSubmarine)].salt[3] ^= 1; },
       Fault::BadOpening},
      // Row 10 of column F would index the first cell of column G, row -1 of G the last of F:
      // with the bits of those cells set, only the check of the ends is left to refuse them.
      {"a ship whose last end is off the grid",
       [&](SecretFleet& committed, SecretFleet& opened) {
         moveDestroyer(committed, {5, 9}, {5, 10}, {{5, 9}, {6, 0}});
         opened = committed;
       },
       Fault::IllegalFleet},
      {"a ship whose first end is off the grid",
       [&](SecretFleet& committed, SecretFleet& opened) {
         moveDestroyer(committed, {6, -1}, {6, 0}, {{5, 9}, {6, 0}});
         opened = committed;
       },
       Fault::IllegalFleet},
      {"a ship bent across a square, its ends on neither one row nor one column",
       [&](SecretFleet& committed, SecretFleet& opened) {
         moveDestroyer(committed, {6, 8}, {7, 9}, {{6, 8}, {7, 8}, {6, 9}, {7, 9}});
         opened = committed;
       },
       Fault::IllegalFleet},
      {"an unshot water cell committed as a ship",
       [](SecretFleet& committed, SecretFleet& opened) {
         committed.cells[fair::CellIndex({9, 9})].ship = true;
         opened = committed;
       },
       Fault::IllegalFleet},
      {"an unshot ship cell committed as water",
       [](SecretFleet& committed, SecretFleet& opened) {
         committed.cells[fair::CellIndex({0, 3})].ship = false;  // the Keelwar's second cell
         opened = committed;
       },
       Fault::IllegalFleet},
      {"two water cells opened in each other's place",
       [](SecretFleet&, SecretFleet& opened) {
         std::swap(opened.cells[fair::CellIndex({9, 0})], opened.cells[fair::CellIndex({9, 1})]);
       },
       Fault::IllegalFleet},
  };
  for (const Case& tc : cases) {
    SecretFleet committed = Concealed(kFleetA);
    SecretFleet opened = committed;
    tc.cheat(committed, opened);
    const Ledger ledger(fair::CommitTo(committed, Sha256));
    EXPECT_EQ(ledger.FinalCheck(opened, Sha256), tc.fault) << tc.what;
  }
}

// Ships in pairs on one line, touching end to end: each lies along the next without holding it.
constexpr Fleet kInLine = {{{kAircraftCarrier, 0, 0, 4, 0},
                            {kKeelwar, 5, 0, 8, 0},
                            {kCarrier, 0, 2, 0, 4},
                            {kSubmarine, 0, 5, 0, 7},
                            {kDestroyer, 8, 8, 8, 9}}};

TEST(FairFleet, AFalseSinkingIsAFalseAnswer) {
  struct Case {
    const char* what;
    Fleet fleet;
    // Cells answered first, honestly, the last of them with `announcedFirst` when it is a ship.
    std::vector<Coord> before;
    int announcedFirst;
    // The shot whose answer, the cell's true opening, announces `sunk`.
    Coord shot;
    int sunk;
    // Changes the fleet the owner commits to and answers from.
    std::function<void(SecretFleet&)> cheat = [](SecretFleet&) {};
  };
  const Case cases[] = {
      {"a ship announced a second time", kFleetA, {{6, 9}, {7, 9}}, kDestroyer, {6, 9},
       kDestroyer},
      {"a ship sunk from a shot on water, its cell committed as water", kFleetA, {{6, 9}},
       kNoShip, {7, 9}, kDestroyer,
       [](SecretFleet& fleet) { fleet.cells[fair::CellIndex({7, 9})].ship = false; }},
      {"a ship bent across a square", kFleetA, {{6, 8}, {7, 8}, {6, 9}}, kNoShip, {7, 9},
       kDestroyer,
       [](SecretFleet& fleet) {
         for (Coord cell : {Coord{6, 8}, Coord{7, 8}})
           fleet.cells[fair::CellIndex(cell)].ship = true;
         fleet.ships[FleetSlot(kDestroyer)].first = {6, 8};
       }},
      // Sunk earlier without a word, announced only with a shot at the ship next to it.
      {"a ship announced from a cell after its last column", kInLine,
       {{0, 0}, {1, 0}, {2, 0}, {3, 0}, {4, 0}}, kNoShip, {5, 0}, kAircraftCarrier},
      {"a ship announced from a cell before its first column", kInLine,
       {{5, 0}, {6, 0}, {7, 0}, {8, 0}}, kNoShip, {4, 0}, kKeelwar},
      {"a ship announced from a cell below its last row", kInLine, {{0, 2}, {0, 3}, {0, 4}},
       kNoShip, {0, 5}, kCarrier},
      {"a ship announced from a cell above its first row", kInLine, {{0, 5}, {0, 6}, {0, 7}},
       kNoShip, {0, 4}, kSubmarine},
  };
  for (const Case& tc : cases) {
    SecretFleet fleet = Concealed(tc.fleet);
    tc.cheat(fleet);
    Ledger ledger(fair::CommitTo(fleet, Sha256));
    bool taken = true;
    for (std::size_t i = 0; i < tc.before.size() && taken; ++i) {
      std::optional<ShipOpening> sunk;
      if (i + 1 == tc.before.size() && tc.announcedFirst != kNoShip)
        sunk = fleet.ships[FleetSlot(tc.announcedFirst)];
      taken = !ledger.Answer(fleet.cells[fair::CellIndex(tc.before[i])], sunk, Sha256);
    }
    EXPECT_TRUE(taken) << tc.what << ": the honest answers before it";
    if (!taken) continue;
    EXPECT_EQ(ledger.Answer(fleet.cells[fair::CellIndex(tc.shot)], fleet.ships[FleetSlot(tc.sunk)],
                            Sha256),
              Fault::FalseAnswer)
        << tc.what;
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
