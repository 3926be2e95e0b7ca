// The sharper Battle Bob: he aims from the marks and the announced sinkings alone, follows up
// his hits, knows a sunk ship's cells tell nothing more, and is played only once chosen.
#include <gtest/gtest.h>

#include <optional>
#include <set>
#include <vector>

#include "game/SharpBattleBob.h"
#include "support/FakePorts.h"
#include "support/Fleets.h"
#include "support/Position.h"
#include "ui/MainWindowTexts.h"

namespace kw::test {
namespace {

Sighting Marks(const std::vector<Cell>& hits, const std::vector<Cell>& misses,
               std::vector<Sighting::Sinking> sunk = {}) {
  Sighting s;
  for (const Cell& c : hits) s.marks[c.first * kGridSize + c.second] = kHit;
  for (const Cell& c : misses) s.marks[c.first * kGridSize + c.second] = kMiss;
  s.sunk = std::move(sunk);
  return s;
}

bool Beside(Coord a, Cell b) {
  return std::abs(a.column - b.first) + std::abs(a.row - b.second) == 1;
}

TEST(SharpBattleBob, SeesTheMarksAndNotTheShipsUnderThem) {
  // Two boards with the same marks over other fleets read alike, and so are shot alike.
  Match a = Position().Fleet(1, kFleetA).Shot(1, 0, 0).Shot(1, 4, 4).Build();
  Match b = Position().Fleet(1, kFleetB).Shot(1, 0, 0).Shot(1, 4, 4).Build();
  MatchRecord same = b.Record();
  for (int c = 0; c < kGridSize; ++c)
    for (int r = 0; r < kGridSize; ++r) same.boards(1, c, r).State = a.cell(1, c, r).State;
  b.Restore(same);
  ASSERT_NE(a.boards(), b.boards());
  const Sighting seenA = SightingOf(a.boards(), 1, {}), seenB = SightingOf(b.boards(), 1, {});
  EXPECT_EQ(seenA.marks, seenB.marks);
  for (std::uint32_t pick : {0u, 1u, 7u})
    EXPECT_EQ(SharpTarget(seenA, pick), SharpTarget(seenB, pick));
}

struct AimCase {
  const char* name;
  Sighting sighting;
  std::vector<Cell> allowed;  // the target is one of these
};

TEST(SharpBattleBob, FollowsUpHisHitsAndLeavesSunkShipsAlone) {
  const AimCase cases[] = {
      {"beside a lone hit", Marks({{4, 4}}, {}), {{3, 4}, {5, 4}, {4, 3}, {4, 5}}},
      {"along a line of hits", Marks({{4, 4}, {5, 4}}, {{3, 4}}), {{6, 4}}},
      {"down a column", Marks({{2, 2}, {2, 3}}, {{2, 1}}), {{2, 4}}},
      {"at the grid's edge", Marks({{0, 9}, {1, 9}}, {{2, 9}}), {{0, 8}, {1, 8}}},
      // The Destroyer sank at (5,4): (4,4) and (5,4) were it, so (6,4) is a ship afloat.
      {"past a sunk ship",
       Marks({{4, 4}, {5, 4}, {6, 4}}, {{3, 4}, {4, 3}, {4, 5}, {5, 3}, {5, 5}},
             {{kDestroyer, Coord{5, 4}}}),
       {{7, 4}, {6, 3}, {6, 5}}},
  };
  for (const AimCase& c : cases) {
    SCOPED_TRACE(c.name);
    for (std::uint32_t pick = 0; pick < 4; ++pick) {
      const std::optional<Coord> target = SharpTarget(c.sighting, pick);
      ASSERT_TRUE(target);
      EXPECT_NE(std::find(c.allowed.begin(), c.allowed.end(), Cell{target->column, target->row}),
                c.allowed.end())
          << target->column << "," << target->row;
    }
  }
}

TEST(SharpBattleBob, ASunkShipsHitsAreNotFollowedUp) {
  // The Destroyer at (4,4)-(5,4) is sunk; nothing afloat needs a shot beside it.
  const Sighting s = Marks({{4, 4}, {5, 4}}, {}, {{kDestroyer, Coord{5, 4}}});
  for (std::uint32_t pick = 0; pick < 8; ++pick) {
    const std::optional<Coord> target = SharpTarget(s, pick);
    ASSERT_TRUE(target);
    EXPECT_FALSE(Beside(*target, {4, 4}) || Beside(*target, {5, 4}))
        << target->column << "," << target->row;
  }
}

TEST(SharpBattleBob, AimsOnlyAtUntouchedCellsAndHoldsFireOnAFullBoard) {
  std::vector<Cell> all;
  for (int c = 0; c < kGridSize; ++c)
    for (int r = 0; r < kGridSize; ++r) all.emplace_back(c, r);
  std::vector<Cell> almost(all.begin(), all.end() - 1);
  EXPECT_EQ(SharpTarget(Marks({}, almost)), (Coord{9, 9}));
  EXPECT_EQ(SharpTarget(Marks({}, all)), std::nullopt);
  // Hits no ship afloat explains, as a loaded game may hold: he hunts on.
  const Sighting strange = Marks({{0, 0}}, {{1, 0}, {0, 1}});
  EXPECT_TRUE(SharpTarget(strange));
}

// ---- In the game ----

class SharpGame : public ::testing::Test {
 protected:
  void StartAgainstBob(BobLevel level) {
    g.turns().ChooseLevel(level);
    h.ui.newGameAnswers.push_back({GameKind::SinglePlayer, false});
    h.ui.inputAnswers.push_back("Anna");
    g.gate().Run([this] { g.NewGame(); });
  }
  Harness h;
  Game& g = h.game;
};

TEST_F(SharpGame, TheLevelChosenIsTheNextSinglePlayerGamesAndTheStatusSaysSo) {
  StartAgainstBob(BobLevel::Sharp);
  EXPECT_EQ(g.turns().level(), BobLevel::Sharp);
  EXPECT_EQ(h.ui.statusHistory.front(), kSharpSinglePlayerStatus);
  // Chosen again mid-game, it waits for the next game.
  g.turns().ChooseLevel(BobLevel::Classic);
  EXPECT_EQ(g.turns().level(), BobLevel::Sharp);
  h.ui.statusHistory.clear();
  StartAgainstBob(BobLevel::Classic);
  EXPECT_EQ(g.turns().level(), BobLevel::Classic);
  EXPECT_EQ(h.ui.statusHistory.front(), kSinglePlayerStatus);
}

TEST_F(SharpGame, HeSinksAWholeFleetWithoutFiringTwiceAtACell) {
  StartAgainstBob(BobLevel::Sharp);
  g.match() = Position(GameKind::SinglePlayer)
                  .Names("Anna", "Battle Bob")
                  .Fleet(1, kFleetA)
                  .Fleet(2, kFleetB)
                  .Playing()
                  .Turn(2);
  std::set<Cell> fired;
  int shots = 0;
  while (!g.match().over() && shots < 100) {
    const Match before = g.match();
    g.turns().BattleBobTurn();
    ++shots;
    if (g.match().over()) break;  // the win leaves a fresh game behind
    int changed = 0;
    for (int c = 0; c < kGridSize; ++c)
      for (int r = 0; r < kGridSize; ++r)
        if (before.cell(1, c, r).State != g.match().cell(1, c, r).State) {
          ++changed;
          EXPECT_TRUE(fired.insert({c, r}).second) << c << "," << r;
        }
    EXPECT_EQ(changed, 1);
    g.turns().EndTurn();  // Anna's turn passes at once
  }
  EXPECT_TRUE(g.match().over());
  EXPECT_LT(shots, 100);
  EXPECT_TRUE(std::find(h.ui.statusHistory.begin(), h.ui.statusHistory.end(),
                        "Battle Bob you sunk Annas Destroyer!") != h.ui.statusHistory.end());
}

}  // namespace
}  // namespace kw::test
