#include <gtest/gtest.h>

#include <optional>

#include "support/FakePorts.h"
#include "support/Fleets.h"

namespace kw::test {
namespace {

// Battle Bob's turn in a single-player game, as the turn flow calls it: player 2 is current.
class Computer : public ::testing::Test {
 protected:
  void SetUp() override { BobToShoot(); }
  void BobToShoot() {
    g.ResetGame();
    g.s.GameType = GameKind::SinglePlayer;
    g.s.PlayerNames[1] = "Anna";
    g.s.PlayerNames[2] = "Battle Bob";
    g.s.PlacingPhase = false;
    g.s.Playing = true;
    g.EndTurn();
  }

  Harness h;
  MainLogic& g = h.game;
};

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
    for (const Cell& c : tc.hits) g.s.Board(1, c.first, c.second).State = kHit;
    for (const Cell& c : tc.misses) g.s.Board(1, c.first, c.second).State = kMiss;
    const auto untouched = CellsWithState(g, 1, kUntouched);
    const auto draws = g.randomDraws;

    g.DoComputerTurn();

    // Board 1 holds no ship here, so the shot is the one new miss.
    std::set<Cell> shot = CellsWithState(g, 1, kMiss);
    for (const Cell& c : tc.misses) shot.erase(c);
    ASSERT_EQ(shot.size(), 1u);
    const Cell target = *shot.begin();
    if (tc.target) {
      EXPECT_EQ(target, *tc.target);
      EXPECT_EQ(g.randomDraws, draws) << "the search needs no random draw";
    } else {
      EXPECT_TRUE(untouched.count(target));
      EXPECT_GT(g.randomDraws, draws);
    }
    EXPECT_EQ(g.s.Tally[2], -1);
    EXPECT_EQ(g.s.Tally[1], 0);
    EXPECT_EQ(g.s.CurrentPlayer, 1);
    EXPECT_TRUE(h.ui.isVisible(Control::TurnMarker1));
  }
}

TEST_F(Computer, TheRandomShotWaitsForTheClockToDrawAnOpenCell) {
  // Only cell (7, 2) is open; every other draw is a cell already shot.
  for (int c = 0; c < kGridSize; ++c)
    for (int r = 0; r < kGridSize; ++r) g.s.Board(1, c, r).State = kMiss;
  g.s.Board(1, 7, 2).State = kUntouched;
  int c = -1, r = -1;
  ASSERT_TRUE(g.GetShotCoord(c, r));
  EXPECT_EQ(Cell(c, r), Cell(7, 2));
  EXPECT_GT(g.randomDraws, 1u);
  EXPECT_EQ(g.randomDraws, h.clock.readings);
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
    MainLogic& bob = k.game;
    bob.ResetGame();
    bob.s.GameType = GameKind::SinglePlayer;
    bob.s.Playing = true;
    bob.s.PlacingPhase = false;
    bob.EndTurn();
    for (const Cell& c : tc.misses) bob.s.Board(1, c.first, c.second).State = kMiss;
    k.clock.now = tc.clock;

    bob.DoComputerTurn();

    std::set<Cell> shot = CellsWithState(bob, 1, kMiss);
    for (const Cell& c : tc.misses) shot.erase(c);
    EXPECT_EQ(shot, std::set<Cell>{tc.target});
    EXPECT_EQ(bob.randomDraws, tc.draws);
    EXPECT_EQ(k.clock.readings, tc.draws);
  }
}

TEST_F(Computer, WithNoOpenCellLeftItHoldsFireAndPassesTheTurn) {
  for (int c = 0; c < kGridSize; ++c)
    for (int r = 0; r < kGridSize; ++r) g.s.Board(1, c, r).State = (c + r) % 2 ? kHit : kMiss;
  const Boards before = g.s.Board;

  g.DoComputerTurn();

  EXPECT_EQ(g.s.Board, before);
  EXPECT_TRUE(h.sounds.played.empty());
  EXPECT_EQ(g.randomDraws, 0u);
  EXPECT_EQ(g.s.CurrentPlayer, 1);
}

TEST_F(Computer, SinksShipsInItsOwnNameAndWinsWithTheLastOne) {
  // Board 1: every cell shot but the Destroyer's last, so any search ends there.
  PutFleet(g, 1, kFleetA);
  for (int c = 0; c < kGridSize; ++c)
    for (int r = 0; r < kGridSize; ++r)
      g.s.Board(1, c, r).State = g.s.Board(1, c, r).ShipType ? kHit : kMiss;
  g.s.Board(1, 7, 9).State = kUntouched;
  g.s.Sunk[1] = {true, true, true, true, false};
  g.s.Tally[2] = 9;
  h.log.clear();

  g.DoComputerTurn();

  EXPECT_EQ(h.ui.statusHistory,
            (std::vector<std::string>{"Hit!", "Battle Bob you sunk Annas Destroyer!"}));
  EXPECT_EQ(h.Only("box"),
            (std::vector<std::string>{"Congratulations: Battle Bob you are the winner!",
                                      "Keel War: 10000"}));
  EXPECT_TRUE(g.s.GameOver);
  EXPECT_EQ(FleetFault(g, 1), "ship 1 has 0 cells");
  // No EndTurn after the winning shot: the new game is player 1's.
  EXPECT_EQ(g.s.CurrentPlayer, 1);
  EXPECT_EQ(g.s.Opponent, 2);
  EXPECT_TRUE(h.ui.isVisible(Control::TurnMarker1));
  EXPECT_FALSE(h.ui.isVisible(Control::TurnMarker2));
}

}  // namespace
}  // namespace kw::test
