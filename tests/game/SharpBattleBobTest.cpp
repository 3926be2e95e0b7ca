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

// A position on board 1 with every cell fired at but those left open.
Match FiredAtAllBut(const Fleet& fleet, const std::set<Cell>& open) {
  Position position;
  position.Fleet(1, fleet);
  for (int c = 0; c < kGridSize; ++c)
    for (int r = 0; r < kGridSize; ++r)
      if (!open.count({c, r})) position.Shot(1, c, r);
  return position;
}

struct ChoiceCase {
  const char* name;
  Match match;
  std::vector<Sighting::Sinking> sunk;
  std::vector<Cell> byPick;  // his target with pick 0, 1, 2, ...
};

// Ships far apart, each on a row of its own: when all hit, each sinking fits one way only.
constexpr ShipAt kSunkAircraftCarrier{kAircraftCarrier, 2, 2, 6, 2};
constexpr ShipAt kSunkKeelwar{kKeelwar, 2, 4, 5, 4};
constexpr ShipAt kSunkCarrier{kCarrier, 2, 6, 4, 6};
constexpr Fleet kDestroyerInTheCorner{{kSunkAircraftCarrier,
                                       kSunkKeelwar,
                                       kSunkCarrier,
                                       {kSubmarine, 6, 6, 8, 6},
                                       {kDestroyer, 9, 8, 9, 9}}};

TEST(SharpBattleBob, ChoosesTheCellWhereTheShipsAfloatMostLikelyLie) {
  const ChoiceCase cases[] = {
      // Every ship fits across each of the four middle cells in the most ways, and they are
      // equal by symmetry: pick k takes the k-th of them, column by column.
      {"an empty board",
       Position().Fleet(1, kFleetA),
       {},
       {{4, 4}, {4, 5}, {5, 4}, {5, 5}, {4, 4}}},
      // A ship through the corner lies right or down; both ways tie, the column comes first.
      {"a hit in the corner",
       Position().Fleet(1, kFleetA).Shot(1, 0, 0),
       {},
       {{0, 1}, {1, 0}, {0, 1}}},
      // And so in the far corner, where the ships end on the last column and the last row.
      {"a hit in the far corner",
       Position().Fleet(1, kDestroyerInTheCorner).Shot(1, 9, 9),
       {},
       {{8, 9}, {9, 8}}},
      // Only the Destroyer is left, and the only two cells side by side still open are against
      // the bottom edge; (0,0), boxed in by misses, holds no ship.
      {"the last ship, against the edge",
       FiredAtAllBut(kDestroyerInTheCorner, {{0, 0}, {9, 8}, {9, 9}}),
       {{kAircraftCarrier, Coord{6, 2}},
        {kKeelwar, Coord{5, 4}},
        {kCarrier, Coord{4, 6}},
        {kSubmarine, Coord{8, 6}}},
       {{9, 8}, {9, 9}, {9, 8}}},
      // The Destroyer sank at (0,1). Had it lain on (0,0)-(0,1), no ship could cover the hit at
      // (0,2) (a miss right of it and below it), so it lies on (0,1)-(0,2) and (0,0) is a ship
      // afloat. That can only go right, and every ship afloat is three long, so (1,0) and (2,0)
      // are alike on it; (2,0) has more room around it.
      {"touching ships",
       Position()
           .Fleet(1, {{{kAircraftCarrier, 5, 5, 9, 5},
                       {kKeelwar, 5, 7, 8, 7},
                       {kCarrier, 0, 0, 2, 0},
                       {kSubmarine, 9, 0, 9, 2},
                       {kDestroyer, 0, 1, 0, 2}}})
           .Shot(1, 0, 0)
           .Shot(1, 0, 2)
           .Shot(1, 0, 1)
           .Shot(1, 1, 2)
           .Shot(1, 0, 3),
       {{kDestroyer, Coord{0, 1}}},
       {{2, 0}, {2, 0}, {2, 0}}},
      // The same upside down: here the first way he tries, (0,7)-(0,8), is the one to keep.
      {"touching ships, upside down",
       Position()
           .Fleet(1, {{{kAircraftCarrier, 5, 4, 9, 4},
                       {kKeelwar, 5, 2, 8, 2},
                       {kCarrier, 0, 9, 2, 9},
                       {kSubmarine, 9, 7, 9, 9},
                       {kDestroyer, 0, 7, 0, 8}}})
           .Shot(1, 0, 9)
           .Shot(1, 0, 7)
           .Shot(1, 0, 8)
           .Shot(1, 1, 7)
           .Shot(1, 0, 6),
       {{kDestroyer, Coord{0, 8}}},
       {{2, 9}, {2, 9}, {2, 9}}},
      // The Destroyer sank at (5,5) and lies across that shot, so on (4,5)-(5,5), not on the
      // hits (3,5)-(4,5) beside it. (3,5) is then a ship afloat; with misses left of it and above
      // it, it runs down, over (3,6) and (3,7) alike, every ship afloat being three long; (3,7)
      // has more room around it.
      {"a sunk ship lies across the shot that sank it",
       Position()
           .Fleet(1, {{{kAircraftCarrier, 0, 0, 4, 0},
                       {kKeelwar, 6, 2, 9, 2},
                       {kCarrier, 7, 7, 9, 7},
                       {kSubmarine, 3, 5, 3, 7},
                       {kDestroyer, 4, 5, 5, 5}}})
           .Shot(1, 3, 5)
           .Shot(1, 4, 5)
           .Shot(1, 5, 5)
           .Shot(1, 3, 4)
           .Shot(1, 2, 5),
       {{kDestroyer, Coord{5, 5}}},
       {{3, 7}, {3, 7}, {3, 7}}},
      // The same, columns and rows swapped.
      {"a sunk ship lies across the shot that sank it, down a column",
       Position()
           .Fleet(1, {{{kAircraftCarrier, 0, 0, 0, 4},
                       {kKeelwar, 2, 6, 2, 9},
                       {kCarrier, 7, 7, 7, 9},
                       {kSubmarine, 5, 3, 7, 3},
                       {kDestroyer, 5, 4, 5, 5}}})
           .Shot(1, 5, 3)
           .Shot(1, 5, 4)
           .Shot(1, 5, 5)
           .Shot(1, 4, 3)
           .Shot(1, 5, 2),
       {{kDestroyer, Coord{5, 5}}},
       {{7, 3}, {7, 3}, {7, 3}}},
      // The Destroyer and the Submarine are afloat. The hit at (0,0) has room for two cells
      // only, so it is the Destroyer, on (1,0); the hit at (9,9) is then the Submarine, on
      // (7,9)-(9,9). The three cells that leaves weigh alike; (7,9) and (8,9) are each in both
      // ways of the Submarine, so they go first. Taken twice, the Destroyer would draw him to
      // (8,9) alone.
      {"two hits, two ships",
       FiredAtAllBut({{kSunkAircraftCarrier,
                       kSunkKeelwar,
                       kSunkCarrier,
                       {kSubmarine, 7, 9, 9, 9},
                       {kDestroyer, 0, 0, 1, 0}}},
                     {{1, 0}, {6, 9}, {7, 9}, {8, 9}}),
       {{kAircraftCarrier, Coord{6, 2}}, {kKeelwar, Coord{5, 4}}, {kCarrier, Coord{4, 6}}},
       {{7, 9}, {8, 9}, {7, 9}}},
      // The Destroyer and the Submarine are afloat, with a hit each at (0,9) and (9,0): the
      // Submarine on (0,9)-(2,9) and the Destroyer on (8,0)-(9,0), or the Destroyer on
      // (0,9)-(1,9) and the Submarine on (7,0)-(9,0). (1,9) and (8,0) are in both pairs; alike,
      // so the column decides. Were the first pair alone counted, (2,9), with more room below
      // it, would come first.
      {"two hits, two ships either way round",
       FiredAtAllBut({{kSunkAircraftCarrier,
                       kSunkKeelwar,
                       kSunkCarrier,
                       {kSubmarine, 7, 0, 9, 0},
                       {kDestroyer, 0, 9, 1, 9}}},
                     {{1, 9}, {2, 9}, {2, 8}, {2, 7}, {7, 0}, {8, 0}}),
       {{kAircraftCarrier, Coord{6, 2}}, {kKeelwar, Coord{5, 4}}, {kCarrier, Coord{4, 6}}},
       {{1, 9}, {8, 0}, {1, 9}}},
      // A loaded game: four ships sunk, where is not told. They lie on the hits all the same, so
      // (2,0) beside the Destroyer's hits holds no Submarine; it fits only down (9,7)-(9,9).
      {"a loaded game without the sinking shots",
       FiredAtAllBut({{kSunkAircraftCarrier,
                       kSunkKeelwar,
                       kSunkCarrier,
                       {kSubmarine, 9, 7, 9, 9},
                       {kDestroyer, 0, 0, 1, 0}}},
                     {{2, 0}, {9, 7}, {9, 8}, {9, 9}}),
       {{kAircraftCarrier, std::nullopt},
        {kKeelwar, std::nullopt},
        {kCarrier, std::nullopt},
        {kDestroyer, std::nullopt}},
       {{9, 7}, {9, 8}, {9, 9}, {9, 7}}},
  };
  for (const ChoiceCase& c : cases) {
    SCOPED_TRACE(c.name);
    const Sighting s = SightingOf(c.match.boards(), 1, c.sunk);
    for (std::uint32_t pick = 0; pick < c.byPick.size(); ++pick) {
      const std::optional<Coord> target = SharpTarget(s, pick);
      ASSERT_TRUE(target);
      EXPECT_EQ(Cell(target->column, target->row), c.byPick[pick]) << "pick " << pick;
    }
  }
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
