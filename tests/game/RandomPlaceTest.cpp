#include <gtest/gtest.h>

#include "support/ExpectedView.h"
#include "support/FakePorts.h"
#include "support/Fleets.h"
#include "ui/flow/ShipButtons.h"

namespace kw::test {
namespace {

TEST(RandomGenerate, DependsOnTheClockReadingAlone) {
  Harness h;
  h.clock.now = 0;
  h.clock.step = 0;
  h.game.RandomGenerate();
  EXPECT_EQ(h.game.rand.RandCol, 0);
  EXPECT_EQ(h.game.rand.RandRow, 0);
  EXPECT_EQ(h.game.rand.RandDir, 3);

  h.clock.now = 45'296'789;  // 12:34:56.789
  h.game.RandomGenerate();
  const RandomDraw first = h.game.rand;
  h.game.lcg.Seed(12345);  // whatever the seed was before, the reading decides
  h.game.RandomGenerate();
  EXPECT_EQ(h.game.rand.RandCol, first.RandCol);
  EXPECT_EQ(h.game.rand.RandRow, first.RandRow);
  EXPECT_EQ(h.game.rand.RandDir, first.RandDir);
  EXPECT_EQ(h.game.randomDraws, 3u);
  EXPECT_EQ(h.clock.readings, 3u);
}

TEST(RandomPlace, FillsAnEmptyBoardWithAValidFleetOverManyClockReadings) {
  for (std::uint32_t start = 0; start < 86'400'000u; start += 86'400'000u / 300 + 7) {
    Harness h;
    h.game.ResetGame();
    h.clock.now = start;
    h.game.RandomPlace(2);
    ASSERT_EQ(FleetFault(h.game, 2), "") << "clock " << start;
    ASSERT_EQ(FleetFault(h.game, 1), "ship 1 has 0 cells");
    EXPECT_TRUE(h.game.CheckStatus());
    EXPECT_EQ(h.game.s.SelectedShip, 0);
    // Each ship is drawn once, at its top or left end, as soon as it is placed.
    ASSERT_EQ(h.ui.pics.size(), 5u);
    for (const DrawnPic& pic : h.ui.pics) {
      EXPECT_EQ(pic.player, 2);
      const TCell& cell = h.game.s.Board(2, pic.rect.left / 24, pic.rect.top / 24);
      EXPECT_EQ(cell.StartCol * 24, pic.rect.left);
      EXPECT_EQ(cell.StartRow * 24, pic.rect.top);
    }
    for (Control button : kShipButtons) EXPECT_FALSE(h.ui.isEnabled(button));
  }
}

TEST(RandomPlace, LeavesShipsPlacedByHandWhereTheyAre) {
  Harness h;
  MainLogic& g = h.game;
  g.ResetGame();
  const ShipAt byHand[] = {{kAircraftCarrier, 3, 3, 3, 7}, {kDestroyer, 5, 5, 6, 5}};
  for (const ShipAt& ship : byHand) {
    g.BoatPlaced(1, ship.c1, ship.r1, ship.c2, ship.r2, ship.type);
  }
  const Boards before = g.s.Board;
  h.clock.now = 1'000'000;
  g.RandomPlace(1);

  ASSERT_EQ(FleetFault(g, 1), "");
  for (const ShipAt& ship : byHand)
    for (const Cell& cell : CellsOf(ship))
      EXPECT_EQ(g.s.Board(1, cell.first, cell.second), before(1, cell.first, cell.second));
  EXPECT_EQ(h.ui.pics.size(), 3u) << "only the three new ships are drawn";
}

TEST(RandomPlace, WithTheWholeFleetPlacedChangesNothing) {
  Harness h;
  MainLogic& g = h.game;
  g.ResetGame();
  g.s.ShipPlaced = {true, true, true, true, true};
  g.s.SelectedShip = kCarrier;
  g.RandomPlace(1);
  EXPECT_EQ(g.randomDraws, 0u);
  EXPECT_EQ(g.s.SelectedShip, kCarrier);
  EXPECT_EQ(FleetFault(g, 1), "ship 1 has 0 cells");
}

TEST(RandomPlace, LeavesAPendingManualPlacementAndItsMarks) {
  Harness h;
  MainLogic& g = h.game;
  g.ResetGame();
  g.s.GameType = kMultiPlayer;
  g.s.PlayerNames[1] = "Anna";
  g.btnPlaceShipClick(Control::btnDestroyer);
  g.OnBoardMouseDown(Control::Board1, CellX(4), CellY(4));
  const std::set<Cell> marks = CellsWithState(g, 1, kCandidate);
  ASSERT_EQ(marks.size(), 4u);

  g.RandomPlace(1);

  EXPECT_EQ(FleetFault(g, 1), "");
  EXPECT_TRUE(g.s.PlacementPending);
  EXPECT_EQ(g.s.AnchorCol, 4);
  EXPECT_EQ(g.s.AnchorRow, 4);
  EXPECT_EQ(CellsWithState(g, 1, kCandidate), marks);
}

// The marks of a placement begun by hand would stay on the board, under the new ships too,
// where no shot can ever hit them: Place for me gives that placement up first.
TEST(PlaceForMe, GivesUpAPlacementBegunByHand) {
  for (Control grid : {Control::Board1, Control::Board2}) {
    Harness h;
    MainLogic& g = h.game;
    g.ResetGame();
    g.s.GameType = kMultiPlayer;
    g.s.PlayerNames[1] = "Anna";
    g.btnPlaceShipClick(Control::btnDestroyer);
    g.OnBoardMouseDown(grid, CellX(4), CellY(4));
    ASSERT_EQ(CellsWithState(g, 1, kCandidate).size(), 4u);

    g.btnRandomPlaceClick();

    EXPECT_EQ(FleetFault(g, 1), "");
    EXPECT_FALSE(g.s.PlacementPending);
    EXPECT_TRUE(CellsWithState(g, 1, kCandidate).empty());
    for (int c = 0; c < kGridSize; ++c)
      for (int r = 0; r < kGridSize; ++r)
        for (const CellLayer& layer : h.ui.canvas.At(1, c, r))
          EXPECT_NE(layer.picture, Picture::Position) << c << "," << r;
  }
}

// The new ships are drawn as they are placed; what the grids show afterwards is still the view
// of the flags, also one that shows no fleet, as a loaded game's hand-over flag does.
TEST(PlaceForMe, LeavesTheGridsShowingTheView) {
  for (bool handOver : {false, true}) {
    Harness h;
    MainLogic& g = h.game;
    g.ResetGame();
    g.s.GameType = kMultiPlayer;
    g.s.ShowAllShots = handOver;
    g.btnRandomPlaceClick();
    for (int grid : {1, 2}) EXPECT_EQ(ViewFault(g, h.ui, grid), "") << handOver;
  }
}

TEST(PlaceForMe, HidesItselfAfterOneUseOnlyInASinglePlayerGame) {
  for (std::uint8_t type : {kSinglePlayer, kMultiPlayer}) {
    Harness h;
    MainLogic& g = h.game;
    g.ResetGame();
    g.s.GameType = type;
    h.ui.SetVisible(Control::btnRandomPlace, true);
    g.btnRandomPlaceClick();
    EXPECT_EQ(FleetFault(g, 1), "");
    EXPECT_EQ(h.ui.isVisible(Control::btnRandomPlace), type != kSinglePlayer);

    const Boards placed = g.s.Board;
    const auto draws = g.randomDraws;
    g.btnRandomPlaceClick();  // a further press finds nothing left to place
    EXPECT_EQ(g.s.Board, placed);
    EXPECT_EQ(g.randomDraws, draws);
  }
}

TEST(PlaceForMe, PlacesForThePlayerWhoseTurnItIs) {
  Harness h;
  MainLogic& g = h.game;
  g.ResetGame();
  g.s.GameType = kMultiPlayer;
  g.s.CurrentPlayer = 2;
  g.s.Opponent = 1;
  g.btnRandomPlaceClick();
  EXPECT_EQ(FleetFault(g, 2), "");
  EXPECT_EQ(FleetFault(g, 1), "ship 1 has 0 cells");
}

}  // namespace
}  // namespace kw::test
