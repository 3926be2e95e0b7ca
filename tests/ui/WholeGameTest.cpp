#include <gtest/gtest.h>

#include <algorithm>

#include "support/FakePorts.h"
#include "support/Fleets.h"

namespace kw::test {
namespace {

using Strings = std::vector<std::string>;

// A single-player game from start-up to its end, through the handlers the shell calls, with a
// clock that advances one millisecond per reading from a fixed start.
class WholeGame : public ::testing::Test {
 protected:
  void SetUp() override {
    h.clock.now = 37'000'000;
    g.StartUp();
    h.ui.newGameAnswers.push_back({GameKind::SinglePlayer, false});
    h.ui.inputAnswers.push_back(std::string("Anna"));
    g.NewGame();
    g.placement().PlaceForMe();
    g.OnDonePlacing();
    g.Play();
    ASSERT_EQ(FleetFault(g, 1), "");
    ASSERT_EQ(FleetFault(g, 2), "");
    bob = g.match().boards();
  }

  // Anna fires at the cells of Battle Bob's board that `aim` picks, in scan order, until the
  // game is over; returns her number of shots.
  template <typename Aim>
  int PlayUntilOver(Aim aim) {
    int shots = 0;
    for (int c = 0; c < kGridSize && !g.match().over(); ++c)
      for (int r = 0; r < kGridSize && !g.match().over(); ++r)
        if (aim(bob(2, c, r))) {
          g.OnBoardClick(Control::Board2, CellX(c), CellY(r));
          ++shots;
        }
    return shots;
  }
  int Missiles() const {
    return static_cast<int>(std::count(h.sounds.played.begin(), h.sounds.played.end(),
                                       "Media\\sounds\\Missile.wav|wait"));
  }
  Strings SinkMessages() const {
    Strings out;
    for (const std::string& text : h.ui.statusHistory)
      if (text.find(" you sunk ") != text.npos) out.push_back(text);
    return out;
  }
  void ExpectFreshGameForPlayer1() {
    EXPECT_TRUE(g.match().over());
    EXPECT_TRUE(g.match().placing());
    EXPECT_FALSE(g.match().playing());
    EXPECT_EQ(CellsWithState(g, 1, kUntouched).size(), 100u);
    EXPECT_EQ(CellsWithState(g, 2, kUntouched).size(), 100u);
    EXPECT_EQ(g.match().onTurn(), 1);
    EXPECT_TRUE(h.ui.isVisible(Control::TurnMarker1));
    EXPECT_FALSE(h.ui.isVisible(Control::TurnMarker2));
  }

  Harness h;
  Game& g = h.game;
  Boards bob;  // both fleets as placed
};

TEST_F(WholeGame, AnnaWinsBySinkingEveryShipOfBattleBob) {
  const int shots = PlayUntilOver([](const TCell& cell) { return cell.ShipType != kNoShip; });

  EXPECT_EQ(shots, 17);
  EXPECT_EQ(Missiles(), 17 + 16) << "Battle Bob answers every shot but the winning one";
  // Battle Bob's hits may sink some of Anna's ships on the way, in his own name.
  int annas = 0;
  for (const std::string& text : SinkMessages()) {
    const bool hers = text.rfind("Anna you sunk Battle Bobs ", 0) == 0;
    annas += hers;
    if (!hers) {
      EXPECT_EQ(text.rfind("Battle Bob you sunk Annas ", 0), 0u) << text;
    }
  }
  EXPECT_EQ(annas, 5);
  const Strings boxes = h.Only("box");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], "Congratulations: Anna you are the winner!");
  EXPECT_EQ(boxes[1], "Keel War: 17000");
  ExpectFreshGameForPlayer1();
}

TEST_F(WholeGame, BattleBobWinsWhileAnnaFiresOnlyAtWater) {
  const int shots = PlayUntilOver([](const TCell& cell) { return cell.ShipType == kNoShip; });

  ASSERT_TRUE(g.match().over()) << "Battle Bob sank the fleet before Anna ran out of water";
  EXPECT_EQ(Missiles(), 2 * shots);
  const Strings sunk = SinkMessages();
  ASSERT_EQ(sunk.size(), 5u);
  for (const std::string& text : sunk) EXPECT_EQ(text.rfind("Battle Bob you sunk Annas ", 0), 0u);
  const Strings boxes = h.Only("box");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], "Congratulations: Battle Bob you are the winner!");
  const int bobMisses = shots - 17;
  EXPECT_EQ(boxes[1], "Keel War: " + std::to_string(std::max(0, 17 - bobMisses) * 1000));
  ExpectFreshGameForPlayer1();
}

TEST_F(WholeGame, AGameSavedMidPlayGoesOnInANewRunToTheWin) {
  int hits = 0;
  PlayUntilOver([&hits](const TCell& cell) { return cell.ShipType != kNoShip && hits++ < 8; });
  ASSERT_FALSE(g.match().over());
  const std::string file = (h.scratch / "midgame.kwr").string();
  h.ui.fileAnswers.push_back(file);
  g.saves().SaveToFile();
  ASSERT_TRUE(h.ui.boxes.empty());

  // The next run: start-up, then Load Game.
  Harness next;
  Game& n = next.game;
  next.clock.now = 51'000'000;
  n.StartUp();
  next.ui.fileAnswers.push_back(file);
  n.saves().LoadFromFile();
  ASSERT_TRUE(next.ui.boxes.empty());
  EXPECT_EQ(n.match().boards(), g.match().boards());
  EXPECT_TRUE(n.match().playing());
  EXPECT_EQ(n.match().onTurn(), 1);

  // Anna fires at the rest of Battle Bob's fleet; he answers each shot but the last.
  int shots = 0;
  for (int c = 0; c < kGridSize && !n.match().over(); ++c)
    for (int r = 0; r < kGridSize && !n.match().over(); ++r)
      if (bob(2, c, r).ShipType != kNoShip && n.match().cell(2, c, r).State == kUntouched) {
        n.OnBoardClick(Control::Board2, CellX(c), CellY(r));
        ++shots;
      }
  EXPECT_EQ(shots, 9);
  EXPECT_EQ(std::count(next.sounds.played.begin(), next.sounds.played.end(),
                       "Media\\sounds\\Missile.wav|wait"),
            9 + 8);
  const Strings boxes = next.Only("box");
  ASSERT_EQ(boxes.size(), 2u);
  EXPECT_EQ(boxes[0], "Congratulations: Anna you are the winner!");
  EXPECT_EQ(boxes[1], "Keel War: 9000") << "the tally is not saved: the new run counts its own";
}

}  // namespace
}  // namespace kw::test
