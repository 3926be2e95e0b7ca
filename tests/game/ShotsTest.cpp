#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "game/Sink.h"
#include "support/FakePorts.h"
#include "support/Fleets.h"
#include "support/Position.h"
#include "ui/GridGeometry.h"

namespace kw::test {
namespace {

using Strings = std::vector<std::string>;

class Shots : public ::testing::Test {
 protected:
  void SetUp() override { StartPlaying(g, GameKind::MultiPlayer); }

  // Player 1 fires at board 2 through the shot pipeline, as a click does. Each shot hands the
  // turn over; it is given back to her, so that every shot is hers.
  void Shoot(int c, int r) {
    g.match().GiveTurnTo(1);
    g.turns().Fire(2, c, r);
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
  Game& g = h.game;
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
    g.match().GiveTurnTo(tc.shooter);
    h.log.clear();
    h.ui.ClearDrawing();
    const TCell before = g.match().cell(tc.board, tc.c, tc.r);

    g.turns().Fire(tc.board, tc.c, tc.r);

    TCell after = before;
    after.State = tc.state;
    EXPECT_EQ(g.match().cell(tc.board, tc.c, tc.r), after);
    EXPECT_EQ(SoundsAndStatus(), (std::vector<Event>{{"sound", "Media\\sounds\\Missile.wav|wait"},
                                                     {"status", tc.status},
                                                     {"sound", tc.sound}}));
    EXPECT_EQ(g.match().tally(tc.shooter), tc.change);
    EXPECT_EQ(g.match().tally(3 - tc.shooter), 0);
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
  EXPECT_FALSE(g.match().sunk(2)[FleetSlot(kDestroyer)]);

  h.log.clear();
  Shoot(8, 9);
  EXPECT_EQ(SoundsAndStatus(), (std::vector<Event>{{"sound", "Media\\sounds\\Missile.wav|wait"},
                                                   {"status", "Hit!"},
                                                   {"sound", "Media\\sounds\\Hit.wav|bg"},
                                                   {"status", "Anna you sunk Carls Destroyer!"},
                                                   {"sound", "Media\\sounds\\BoatSunk.wav|bg"}}));
  EXPECT_TRUE(g.match().sunk(2)[FleetSlot(kDestroyer)]);

  Shoot(6, 6);
  Shoot(5, 1);
  EXPECT_EQ(SinkMessages(), 1);
}

TEST_F(Shots, TheKeelwarsSinkingSoundCutsInAfterTheBoatSunkSound) {
  for (int c = 1; c <= 4; ++c) Shoot(c, 8);
  EXPECT_EQ(h.ui.status(), "Anna you sunk Carls Keelwar!");
  const Strings played = h.sounds.played;
  // The size is asserted before size() - 2 is used as an index, because with fewer than two sounds
  // the unsigned subtraction would wrap.
  ASSERT_GE(played.size(), 2u);
  EXPECT_EQ(played[played.size() - 2], "Media\\sounds\\BoatSunk.wav|bg");
  EXPECT_EQ(played.back(), "Media\\sounds\\KeelWarSunk.wav|bg");
}

TEST_F(Shots, AShipThatIsNotOnTheBoardIsNeverSunk) {
  g.ResetGame();
  for (int type = 1; type <= 5; ++type) EXPECT_FALSE(IsSunk(g.match().boards(), 2, type));
  g.match().BeginShooting();

  g.turns().Fire(2, 0, 0);  // at a board without a fleet

  EXPECT_EQ(h.ui.statusHistory, Strings{"Missed."}) << "no sinking is announced";
  EXPECT_EQ(g.match().sunk(2), FleetFlags{});
  EXPECT_FALSE(g.match().over());
}

TEST_F(Shots, SinkingTheFleetWinsWithAThousandPerPointOfTheTally) {
  int misses = 0;
  for (int c = 0; c < kGridSize && misses < 10; ++c)
    for (int r = 0; r < kGridSize && misses < 10; ++r)
      if (g.match().cell(2, c, r).ShipType == kNoShip) Shoot(c, r), ++misses;
  std::vector<Cell> cells;
  for (const ShipAt& ship : kFleetB)
    for (const Cell& cell : CellsOf(ship)) cells.push_back(cell);
  ASSERT_EQ(cells.size(), 17u);
  for (std::size_t i = 0; i + 1 < cells.size(); ++i) Shoot(cells[i].first, cells[i].second);
  ASSERT_FALSE(g.match().over());
  h.log.clear();  // each shot before handed the turn over with a box of its own
  Shoot(cells.back().first, cells.back().second);

  EXPECT_EQ(SinkMessages(), 5);
  const Strings boxes = h.Only("box");
  EXPECT_EQ(boxes, (Strings{"Congratulations: Anna you are the winner!", "Keel War: 7000"}));
  const Strings sounds = h.Only("sound");
  EXPECT_EQ(sounds.back(), "Media\\sounds\\GameBoardSet.wav|wait");
  // The game is over and reset: empty boards, a new placing phase, markers on player 1.
  EXPECT_TRUE(g.match().over());
  EXPECT_TRUE(g.match().placing());
  EXPECT_FALSE(g.match().playing());
  EXPECT_EQ(g.match().tally(1), 0);
  EXPECT_EQ(g.match().sunk(2), FleetFlags{});
  EXPECT_EQ(FleetFault(g, 2), "ship 1 has 0 cells");
  EXPECT_EQ(g.match().onTurn(), 1);
  EXPECT_TRUE(h.ui.isVisible(Control::TurnMarker1));
  EXPECT_FALSE(h.ui.isVisible(Control::TurnMarker2));
  EXPECT_EQ(g.match().name(1), "Anna");
}

// Carl wins with his hit on the last cell of fleet A, the Destroyer's at (7, 9).
TEST_F(Shots, AScoreBelowZeroIsShownAsZero) {
  const std::pair<int, const char*> cases[] = {{-4, "0"}, {0, "0"}, {3, "3000"}};
  for (const auto& [tally, shown] : cases) {
    const int before = tally - 1;  // his tally before that hit
    Position position = InPlay(GameKind::MultiPlayer);
    int counted = 0;  // hits counted in his tally, the others in none
    for (const ShipAt& ship : kFleetA)
      for (const Cell& cell : CellsOf(ship)) {
        if (cell == Cell{7, 9}) continue;
        if (counted < before) {
          position.ShotBy(2, 1, cell.first, cell.second);
          ++counted;
        } else {
          position.Shot(1, cell.first, cell.second);
        }
      }
    for (int row = 0; row < -before; ++row) position.ShotBy(2, 1, 8, row);  // column 8 is water
    StartPlaying(g, GameKind::MultiPlayer);
    g.match() = position.Turn(2);
    ASSERT_EQ(g.match().tally(2), before);
    h.ui.boxes.clear();

    g.turns().Fire(1, 7, 9);

    ASSERT_EQ(h.ui.boxes.size(), 2u);
    EXPECT_EQ(h.ui.boxes[0].text, "Carl you are the winner!");
    EXPECT_EQ(h.ui.boxes[1].text, shown);
  }
}

// A saved game in which every cell of fleet A but the Destroyer's last is hit, and none of its
// ships is counted as sunk: the hit on that cell sinks all five.
TEST_F(Shots, LosingTheOwnFleetIsADefeatWithoutAReset) {
  Position position = InPlay(GameKind::MultiPlayer);
  for (const ShipAt& ship : kFleetA)
    for (const Cell& cell : CellsOf(ship))
      if (cell != Cell{7, 9}) position.Shot(1, cell.first, cell.second);
  MatchRecord record = position.Build().Record();
  record.sunk[1] = {};
  g.match().Restore(record);
  h.log.clear();

  g.turns().Fire(1, 7, 9);  // player 1 is on turn: board 1 is the own board

  EXPECT_EQ(h.Only("box"), Strings{"Message: Anna you have been defeated!"});
  EXPECT_EQ(h.Only("sound").back(), "Media\\sounds\\SubSunk.wav|wait");
  EXPECT_TRUE(g.match().over());
  EXPECT_TRUE(g.match().playing());
  EXPECT_EQ(FleetFault(g, 1), "");
  EXPECT_EQ(SinkMessages(), 5);
}

}  // namespace
}  // namespace kw::test
