#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

#include "support/FakePorts.h"
#include "support/Fleets.h"
#include "support/Position.h"

namespace kw::test {
namespace {

// Battle Bob's turn in a single-player game, as the turn flow calls it: player 2 is current.
class Computer : public ::testing::Test {
 protected:
  void SetUp() override { BobToShoot(); }
  void BobToShoot() {
    g.ResetGame();
    g.match() = Position(GameKind::SinglePlayer).Names("Anna", "Battle Bob").Playing();
    g.turns().EndTurn();
  }
  // Marks on board 1, as a saved game may hold them: Battle Bob looks only at the marks, so no
  // ship need lie under a hit.
  void Mark(const std::vector<Cell>& cells, std::uint8_t state) {
    MatchRecord record = g.match().Record();
    for (const Cell& c : cells) record.boards(1, c.first, c.second).State = state;
    g.match().Restore(record);
  }

  Harness h;
  Game& g = h.game;
};

// Marks to put on board 1, as (column, row), and the cell the search must then choose.
struct TargetCase {
  const char* rule;
  std::vector<Cell> hits, misses;
  std::optional<Cell> target;  // nullopt: a random cell
};

TEST_F(Computer, ChoosesItsTargetByTheSearchAroundItsHits) {
  const TargetCase cases[] = {
      {"no hit at all", {}, {}, std::nullopt},
      {"pass 2, right", {{4, 4}}, {}, Cell{5, 4}},
      {"pass 2, left: no right neighbour", {{9, 4}}, {}, Cell{8, 4}},
      {"pass 2, below", {{9, 4}}, {{8, 4}}, Cell{9, 5}},
      {"pass 2, above", {{0, 9}}, {{1, 9}}, Cell{0, 8}},
      {"no rule applies", {{4, 4}}, {{5, 4}, {3, 4}, {4, 5}, {4, 3}}, std::nullopt},
      {"pass 1, rule 1", {{4, 4}, {5, 4}}, {}, Cell{3, 4}},
      {"pass 1, rule 2", {{4, 4}, {5, 4}}, {{3, 4}}, Cell{6, 4}},
      {"a line closed at both ends", {{4, 4}, {5, 4}}, {{3, 4}, {6, 4}}, std::nullopt},
      {"the edge closes a line", {{0, 4}, {1, 4}}, {{2, 4}}, std::nullopt},
      {"pass 1, rule 3", {{4, 4}, {4, 5}}, {}, Cell{4, 3}},
      {"pass 1, rule 4", {{4, 4}, {4, 5}}, {{4, 3}}, Cell{4, 6}},
      {"a vertical line closed at both ends", {{4, 4}, {4, 5}}, {{4, 3}, {4, 6}}, std::nullopt},
      {"a vertical line of three closed at both ends",
       {{6, 2}, {6, 3}, {6, 4}},
       {{6, 1}, {6, 5}},
       std::nullopt},
      {"a vertical line closed by the top edge and a miss",
       {{7, 0}, {7, 1}},
       {{7, 2}},
       std::nullopt},
      {"a vertical line closed by the bottom edge and a miss",
       {{2, 8}, {2, 9}},
       {{2, 7}},
       std::nullopt},
      {"a closed vertical line does not hide a lone hit after it",
       {{4, 4}, {4, 5}, {8, 8}},
       {{4, 3}, {4, 6}},
       Cell{9, 8}},
      {"pass 1 before pass 2", {{0, 3}, {5, 4}, {6, 4}}, {}, Cell{4, 4}},
      {"pass 2 at the first hit in scan order", {{2, 2}, {7, 7}}, {}, Cell{3, 2}},
  };
  for (const TargetCase& tc : cases) {
    SCOPED_TRACE(tc.rule);
    BobToShoot();
    Mark(tc.hits, kHit);
    Mark(tc.misses, kMiss);
    const auto untouched = CellsWithState(g, 1, kUntouched);
    const auto draws = g.draws().count();

    g.turns().BattleBobTurn();

    // Board 1 holds no ship here, so the shot is the one new miss.
    std::set<Cell> shot = CellsWithState(g, 1, kMiss);
    for (const Cell& c : tc.misses) shot.erase(c);
    ASSERT_EQ(shot.size(), 1u);
    const Cell target = *shot.begin();
    if (tc.target) {
      EXPECT_EQ(target, *tc.target);
      EXPECT_EQ(g.draws().count(), draws) << "the search needs no random draw";
    } else {
      EXPECT_TRUE(untouched.count(target));
      EXPECT_GT(g.draws().count(), draws);
    }
    EXPECT_EQ(g.match().tally(2), -1);
    EXPECT_EQ(g.match().tally(1), 0);
    EXPECT_EQ(g.match().onTurn(), 1);
    EXPECT_TRUE(h.ui.isVisible(Control::TurnMarker1));
  }
}

TEST_F(Computer, TheRandomShotWaitsForTheClockToDrawAnOpenCell) {
  // Only cell (7, 2) is open; every other draw is a cell already shot.
  Position position = Position(GameKind::SinglePlayer).Names("Anna", "Battle Bob").Playing();
  for (int c = 0; c < kGridSize; ++c)
    for (int r = 0; r < kGridSize; ++r)
      if (Cell(c, r) != Cell(7, 2)) position.Shot(1, c, r);
  g.match() = position.Turn(2);

  g.turns().BattleBobTurn();

  EXPECT_EQ(CellsWithState(g, 1, kUntouched), std::set<Cell>{});
  EXPECT_EQ(g.match().cell(1, 7, 2).State, kMiss);
  EXPECT_GT(g.draws().count(), 1u);
  EXPECT_EQ(g.draws().count(), h.clock.readings);
}

// With no hit to follow, the shot goes to the first open cell that the clock readings draw:
// one reading per draw, the clock one millisecond on each time.
TEST_F(Computer, TheRandomShotIsTheFirstOpenCellTheClockDraws) {
  struct Case {
    std::uint32_t clock;
    std::vector<Cell> misses;
    Cell target;
    std::uint64_t draws;
  };
  const Case cases[] = {
      {0, {}, {0, 0}, 1},
      {0, {{0, 0}, {0, 8}}, {0, 6}, 3},
      {45'296'789, {}, {4, 2}, 1},
      {45'296'789, {{4, 2}}, {5, 1}, 2},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(testing::Message() << tc.clock << " with " << tc.misses.size() << " misses");
    Harness k;
    Game& bob = k.game;
    bob.ResetGame();
    Position position = Position(GameKind::SinglePlayer).Playing();
    for (const Cell& c : tc.misses) position.Shot(1, c.first, c.second);
    bob.match() = position;
    bob.turns().EndTurn();
    k.clock.now = tc.clock;

    bob.turns().BattleBobTurn();

    std::set<Cell> shot = CellsWithState(bob, 1, kMiss);
    for (const Cell& c : tc.misses) shot.erase(c);
    EXPECT_EQ(shot, std::set<Cell>{tc.target});
    EXPECT_EQ(bob.draws().count(), tc.draws);
    EXPECT_EQ(k.clock.readings, tc.draws);
  }
}

TEST_F(Computer, WithNoOpenCellLeftItHoldsFireAndPassesTheTurn) {
  std::vector<Cell> hits, misses;
  for (int c = 0; c < kGridSize; ++c)
    for (int r = 0; r < kGridSize; ++r) ((c + r) % 2 ? hits : misses).emplace_back(c, r);
  Mark(hits, kHit);
  Mark(misses, kMiss);
  const Boards before = g.match().boards();

  g.turns().BattleBobTurn();

  EXPECT_EQ(g.match().boards(), before);
  EXPECT_TRUE(h.sounds.played.empty());
  EXPECT_EQ(g.draws().count(), 0u);
  EXPECT_EQ(g.match().onTurn(), 1);
}

TEST_F(Computer, SinksShipsInItsOwnNameAndWinsWithTheLastOne) {
  // Board 1: every cell shot but the Destroyer's last, so any search ends there; nine of his
  // hits counted in Battle Bob's tally.
  Position position = Position(GameKind::SinglePlayer).Names("Anna", "Battle Bob");
  position.Fleet(1, kFleetA).Playing().Turn(2);
  const Match fleet = position;
  int counted = 0;
  for (int c = 0; c < kGridSize; ++c)
    for (int r = 0; r < kGridSize; ++r) {
      if (Cell(c, r) == Cell(7, 9)) continue;
      const bool ship = fleet.cell(1, c, r).ShipType != kNoShip;
      if (ship && counted < 9) {
        position.ShotBy(2, 1, c, r);
        ++counted;
      } else {
        position.Shot(1, c, r);
      }
    }
  g.match() = position;
  ASSERT_EQ(g.match().sunk(1), (FleetFlags{true, true, true, true, false}));
  ASSERT_EQ(g.match().tally(2), 9);
  h.log.clear();

  g.turns().BattleBobTurn();

  EXPECT_EQ(h.ui.statusHistory,
            (std::vector<std::string>{"Hit!", "Battle Bob you sunk Annas Destroyer!"}));
  EXPECT_EQ(h.Only("box"),
            (std::vector<std::string>{"Congratulations: Battle Bob you are the winner!",
                                      "Keel War: 10000"}));
  EXPECT_TRUE(g.match().over());
  EXPECT_EQ(FleetFault(g, 1), "ship 1 has 0 cells");
  // No EndTurn after the winning shot: the new game is player 1's.
  EXPECT_EQ(g.match().onTurn(), 1);
  EXPECT_EQ(g.match().opponent(), 2);
  EXPECT_TRUE(h.ui.isVisible(Control::TurnMarker1));
  EXPECT_FALSE(h.ui.isVisible(Control::TurnMarker2));
}

}  // namespace
}  // namespace kw::test
