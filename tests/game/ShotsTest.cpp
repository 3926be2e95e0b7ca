#include <gtest/gtest.h>

#include <algorithm>

#include "support/FakePorts.h"
#include "support/Fleets.h"
#include "ui/GridGeometry.h"

namespace kw::test {
namespace {

using Strings = std::vector<std::string>;

class Shots : public ::testing::Test {
 protected:
  void SetUp() override { StartPlaying(g, GameKind::MultiPlayer); }

  // Fires at board 2 as player 1 and runs the sink test, as a click does.
  void Shoot(int c, int r) {
    g.CannonFired(2, c, r);
    g.CheckBoard(2);
  }
  std::vector<Event> SoundsAndStatus() const {
    std::vector<Event> out;
    for (const Event& e : h.log)
      if (e.what == "sound" || e.what == "status") out.push_back(e);
    return out;
  }
  int SinkMessages() const {
    int n = 0;
    for (const std::string& text : h.ui.statusHistory) n += text.find(" you sunk ") != text.npos;
    return n;
  }

  Harness h;
  MainLogic& g = h.game;
};

TEST_F(Shots, AHitOrAMissMarksTheCellReportsItAndCountsForTheShooter) {
  struct Case {
    int board, c, r;
    std::uint8_t state;
    const char* status;
    const char* sound;
    int shooter, change;
  };
  const Case cases[] = {
      {2, 5, 3, kHit, "Hit!", "Media\\sounds\\Hit.wav|bg", 1, +1},
      {2, 6, 6, kMiss, "Missed.", "Media\\sounds\\Miss.wav|bg", 1, -1},
      {1, 0, 4, kHit, "Hit!", "Media\\sounds\\Hit.wav|bg", 2, +1},
      {1, 9, 0, kMiss, "Missed.", "Media\\sounds\\Miss.wav|bg", 2, -1},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(testing::Message() << tc.board << "," << tc.c << "," << tc.r);
    StartPlaying(g, GameKind::MultiPlayer);
    h.log.clear();
    h.ui.ClearDrawing();
    const TCell before = g.s.Board(tc.board, tc.c, tc.r);

    g.CannonFired(tc.board, tc.c, tc.r);

    TCell after = before;
    after.State = tc.state;
    EXPECT_EQ(g.s.Board(tc.board, tc.c, tc.r), after);
    EXPECT_EQ(SoundsAndStatus(), (std::vector<Event>{{"sound", "Media\\sounds\\Missile.wav|wait"},
                                                     {"status", tc.status},
                                                     {"sound", tc.sound}}));
    EXPECT_EQ(g.s.Tally[tc.shooter], tc.change);
    EXPECT_EQ(g.s.Tally[3 - tc.shooter], 0);
    // The new mark is drawn at once on the board fired at.
    const Picture mark = tc.state == kHit ? Picture::Hit1 : Picture::Miss1;
    EXPECT_TRUE(std::any_of(h.ui.pics.begin(), h.ui.pics.end(), [&](const DrawnPic& p) {
      return p.player == tc.board && p.picture == mark && p.rect == CellRect(tc.board, tc.c, tc.r);
    }));
  }
}

TEST_F(Shots, AShipIsAnnouncedOnceByTheShotThatCompletesIt) {
  Shoot(8, 8);  // Destroyer (8,8)-(8,9)
  EXPECT_EQ(SinkMessages(), 0);
  EXPECT_FALSE(g.s.Sunk[2][FleetSlot(kDestroyer)]);

  h.log.clear();
  Shoot(8, 9);
  EXPECT_EQ(SoundsAndStatus(), (std::vector<Event>{{"sound", "Media\\sounds\\Missile.wav|wait"},
                                                   {"status", "Hit!"},
                                                   {"sound", "Media\\sounds\\Hit.wav|bg"},
                                                   {"status", "Anna you sunk Carls Destroyer!"},
                                                   {"sound", "Media\\sounds\\BoatSunk.wav|bg"}}));
  EXPECT_TRUE(g.s.Sunk[2][FleetSlot(kDestroyer)]);

  Shoot(6, 6);
  Shoot(5, 1);
  EXPECT_EQ(SinkMessages(), 1);
}

TEST_F(Shots, TheKeelwarsSinkingSoundCutsInAfterTheBoatSunkSound) {
  for (int c = 1; c <= 4; ++c) Shoot(c, 8);
  EXPECT_EQ(h.ui.status(), "Anna you sunk Carls Keelwar!");
  const Strings played = h.sounds.played;
  ASSERT_GE(played.size(), 2u);
  EXPECT_EQ(played[played.size() - 2], "Media\\sounds\\BoatSunk.wav|bg");
  EXPECT_EQ(played.back(), "Media\\sounds\\KeelWarSunk.wav|bg");
}

TEST_F(Shots, CheckSinkOfAShipThatIsNotOnTheBoardIsFalse) {
  g.ResetGame();
  for (int type = 1; type <= 5; ++type) EXPECT_FALSE(g.CheckSink(2, type));
  EXPECT_TRUE(h.ui.statusHistory.empty());
  EXPECT_FALSE(g.CheckBoard(2));
}

TEST_F(Shots, SinkingTheFleetWinsWithAThousandPerPointOfTheTally) {
  int misses = 0;
  for (int c = 0; c < kGridSize && misses < 10; ++c)
    for (int r = 0; r < kGridSize && misses < 10; ++r)
      if (g.s.Board(2, c, r).ShipType == kNoShip) Shoot(c, r), ++misses;
  h.log.clear();
  int shots = 0;
  for (const ShipAt& ship : kFleetB)
    for (const Cell& cell : CellsOf(ship)) {
      Shoot(cell.first, cell.second);
      ++shots;
    }
  ASSERT_EQ(shots, 17);

  EXPECT_EQ(SinkMessages(), 5);
  const Strings boxes = h.Only("box");
  EXPECT_EQ(boxes, (Strings{"Congratulations: Anna you are the winner!", "Keel War: 7000"}));
  const Strings sounds = h.Only("sound");
  EXPECT_EQ(sounds.back(), "Media\\sounds\\GameBoardSet.wav|wait");
  // The game is over and reset: empty boards, a new placing phase, markers on player 1.
  EXPECT_TRUE(g.s.GameOver);
  EXPECT_TRUE(g.s.PlacingPhase);
  EXPECT_FALSE(g.s.Playing);
  EXPECT_EQ(g.s.Tally[1], 0);
  EXPECT_EQ(g.s.Sunk[2], FleetFlags{});
  EXPECT_EQ(FleetFault(g, 2), "ship 1 has 0 cells");
  EXPECT_EQ(g.s.CurrentPlayer, 1);
  EXPECT_TRUE(h.ui.isVisible(Control::TurnMarker1));
  EXPECT_FALSE(h.ui.isVisible(Control::TurnMarker2));
  EXPECT_EQ(g.s.PlayerNames[1], "Anna");
}

TEST_F(Shots, AScoreBelowZeroIsShownAsZero) {
  const std::pair<int, const char*> cases[] = {{-4, "0"}, {0, "0"}, {3, "3000"}};
  for (const auto& [tally, shown] : cases) {
    StartPlaying(g, GameKind::MultiPlayer);
    h.ui.boxes.clear();
    g.s.Tally[2] = tally;
    g.DeclareVictory(2);
    ASSERT_EQ(h.ui.boxes.size(), 2u);
    EXPECT_EQ(h.ui.boxes[0].text, "Carl you are the winner!");
    EXPECT_EQ(h.ui.boxes[1].text, shown);
  }
}

TEST_F(Shots, LosingTheOwnFleetIsADefeatWithoutAReset) {
  for (const ShipAt& ship : kFleetA)
    for (const Cell& cell : CellsOf(ship)) g.s.Board(1, cell.first, cell.second).State = kHit;
  h.log.clear();

  EXPECT_TRUE(g.CheckBoard(1));  // player 1 is current: board 1 is the own board

  EXPECT_EQ(h.Only("box"), Strings{"Message: Anna you have been defeated!"});
  EXPECT_EQ(h.Only("sound").back(), "Media\\sounds\\SubSunk.wav|wait");
  EXPECT_TRUE(g.s.GameOver);
  EXPECT_TRUE(g.s.Playing);
  EXPECT_EQ(FleetFault(g, 1), "");
  EXPECT_EQ(SinkMessages(), 5);
}

}  // namespace
}  // namespace kw::test
