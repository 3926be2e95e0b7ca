#include <gtest/gtest.h>

#include <set>
#include <vector>

#include "support/ExpectedView.h"
#include "support/FakePorts.h"
#include "support/Fleets.h"
#include "support/ShipLines.h"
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
    EXPECT_TRUE(h.game.AllShipsPlaced());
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

// One attempt lays the ship from the drawn cell only when the whole line is free, its far
// end included, and never over another ship.
TEST(TryPlacing, LaysTheShipOnlyWhenTheLineFromTheDrawnCellHoldsNoShip) {
  for (const ShipLine& line : ShipLines()) {
    SCOPED_TRACE(line.what);
    Harness h;
    MainLogic& g = h.game;
    g.ResetGame();
    PutShip(g, 1, line.existing);
    Boards expected = g.s.Board;
    if (line.fits) {
      Harness other;
      other.game.s.Board = expected;
      PutShip(other.game, 1, LaidShip(line));
      expected = other.game.s.Board;
    }
    g.rand = {line.first.first, line.first.second, RandomDirection(line.way)};

    g.TryPlacing(1, ShipSpan(line.type), line.type);

    EXPECT_EQ(g.s.Board, expected);
    EXPECT_EQ(g.s.ShipPlaced[FleetSlot(line.type)], line.fits);
    EXPECT_EQ(h.ui.pics.size(), line.fits ? 1u : 0u);
  }
}

// Every one of the 400 draws on boards that are partly full: the attempt lays exactly the
// cells from the drawn cell in its direction when they are all on the grid and free, and
// otherwise changes nothing.
TEST(TryPlacing, EveryDrawLaysAFreeLineOrNothing) {
  const std::vector<ShipAt> boards[] = {
      {kFleetA[1], kFleetA[2], kFleetA[3], kFleetA[4]},  // all but the Aircraft Carrier
      {kFleetB[1], kFleetB[2], kFleetB[3], kFleetB[4]},
      {kFleetA[0], kFleetA[1], kFleetA[3]},
  };
  constexpr int kDc[4] = {0, 0, 1, -1};  // by direction code: down, up, right, left
  constexpr int kDr[4] = {1, -1, 0, 0};
  for (const std::vector<ShipAt>& ships : boards) {
    std::uint8_t type = kNoShip;  // the first ship type not on the board
    for (std::uint8_t candidate : kFleetTypes)
      if (std::none_of(ships.begin(), ships.end(),
                       [&](const ShipAt& s) { return s.type == candidate; })) {
        type = candidate;
        break;
      }
    ASSERT_NE(type, kNoShip);
    const int span = ShipSpan(type);
    Harness h;
    MainLogic& g = h.game;
    g.ResetGame();
    for (const ShipAt& ship : ships) PutShip(g, 2, ship);
    const Boards before = g.s.Board;
    int laid = 0;
    for (int c = 0; c < kGridSize; ++c)
      for (int r = 0; r < kGridSize; ++r)
        for (int dir = 0; dir < 4; ++dir) {
          SCOPED_TRACE(testing::Message()
                       << "type " << int(type) << " draw " << c << "," << r << "," << dir);
          g.s.Board = before;
          g.s.ShipPlaced = {};
          std::set<Cell> line;
          bool free = true;
          for (int i = 0; i <= span; ++i) {
            const int lc = c + kDc[dir] * i, lr = r + kDr[dir] * i;
            free = free && OnGrid(lc, lr) && before(2, lc, lr).ShipType == kNoShip;
            line.emplace(lc, lr);
          }
          g.rand = {c, r, dir};

          g.TryPlacing(2, span, type);

          for (int bc = 0; bc < kGridSize; ++bc)
            for (int br = 0; br < kGridSize; ++br) {
              const TCell& cell = g.s.Board(2, bc, br);
              if (free && line.count({bc, br}))
                ASSERT_EQ(cell, (TCell{type, kUntouched, line.begin()->first, line.begin()->second,
                                       line.rbegin()->first, line.rbegin()->second}))
                    << bc << "," << br;
              else
                ASSERT_EQ(cell, before(2, bc, br)) << bc << "," << br;
            }
          ASSERT_EQ(g.s.ShipPlaced[FleetSlot(type)], free);
          laid += free;
        }
    EXPECT_GT(laid, 0);
  }
}

// The fleet that a clock reading gives is fixed: each ship where its winning draw puts it, after
// a fixed number of draws and clock readings. The clock moves on one millisecond per reading.
TEST(RandomPlace, GivesTheSameFleetForTheSameClockReading) {
  struct Case {
    std::uint32_t clock;
    const char* edge;
    Fleet fleet;  // in fleet order, top or left end first
    std::uint64_t draws;
  };
  const Case cases[] = {
      {0,
       "the Carrier laid left to column 0",
       {{{kAircraftCarrier, 0, 6, 4, 6},
         {kKeelwar, 1, 1, 4, 1},
         {kCarrier, 0, 4, 2, 4},
         {kSubmarine, 1, 9, 3, 9},
         {kDestroyer, 4, 7, 4, 8}}},
       14},
      {45'296'789,
       "the Aircraft Carrier laid right to column 9, the Submarine to the corner (9, 0)",
       {{{kAircraftCarrier, 5, 1, 9, 1},
         {kKeelwar, 5, 4, 5, 7},
         {kCarrier, 6, 5, 8, 5},
         {kSubmarine, 7, 0, 9, 0},
         {kDestroyer, 7, 6, 7, 7}}},
       10},
      {12'345'678,
       "the Aircraft Carrier laid down to row 9, the Keelwar up to row 0",
       {{{kAircraftCarrier, 6, 5, 6, 9},
         {kKeelwar, 6, 0, 6, 3},
         {kCarrier, 7, 0, 7, 2},
         {kSubmarine, 7, 6, 7, 8},
         {kDestroyer, 8, 4, 8, 5}}},
       7},
      {60'000'000,
       "the Keelwar laid up to row 0 from row 3, the Submarine right to column 9",
       {{{kAircraftCarrier, 3, 6, 7, 6},
         {kKeelwar, 4, 0, 4, 3},
         {kCarrier, 6, 1, 6, 3},
         {kSubmarine, 7, 3, 9, 3},
         {kDestroyer, 7, 1, 8, 1}}},
       16},
  };
  for (const Case& tc : cases) {
    SCOPED_TRACE(tc.edge);
    Harness h;
    h.game.ResetGame();
    h.clock.now = tc.clock;
    h.game.RandomPlace(2);

    Harness expected;
    expected.game.ResetGame();
    PutFleet(expected.game, 2, tc.fleet);
    EXPECT_EQ(h.game.s.Board, expected.game.s.Board);
    EXPECT_EQ(h.game.randomDraws, tc.draws);
    EXPECT_EQ(h.clock.readings, tc.draws) << "one clock reading per draw";
    EXPECT_EQ(h.clock.now, tc.clock + tc.draws);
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
  g.s.GameType = GameKind::MultiPlayer;
  g.s.PlayerNames[1] = "Anna";
  g.ChooseShip(Control::DestroyerButton);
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
    g.s.GameType = GameKind::MultiPlayer;
    g.s.PlayerNames[1] = "Anna";
    g.ChooseShip(Control::DestroyerButton);
    g.OnBoardMouseDown(grid, CellX(4), CellY(4));
    ASSERT_EQ(CellsWithState(g, 1, kCandidate).size(), 4u);

    g.PlaceForMe();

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
    g.s.GameType = GameKind::MultiPlayer;
    g.s.handOverShowing = handOver;
    g.PlaceForMe();
    for (int grid : {1, 2}) EXPECT_EQ(ViewFault(g, h.ui, grid), "") << handOver;
  }
}

TEST(PlaceForMe, HidesItselfAfterOneUseOnlyInASinglePlayerGame) {
  for (GameKind type : {GameKind::SinglePlayer, GameKind::MultiPlayer}) {
    Harness h;
    MainLogic& g = h.game;
    g.ResetGame();
    g.s.GameType = type;
    h.ui.SetVisible(Control::PlaceForMeButton, true);
    g.PlaceForMe();
    EXPECT_EQ(FleetFault(g, 1), "");
    EXPECT_EQ(h.ui.isVisible(Control::PlaceForMeButton), type != GameKind::SinglePlayer);

    const Boards placed = g.s.Board;
    const auto draws = g.randomDraws;
    g.PlaceForMe();  // a further press finds nothing left to place
    EXPECT_EQ(g.s.Board, placed);
    EXPECT_EQ(g.randomDraws, draws);
  }
}

TEST(PlaceForMe, PlacesForThePlayerWhoseTurnItIs) {
  Harness h;
  MainLogic& g = h.game;
  g.ResetGame();
  g.s.GameType = GameKind::MultiPlayer;
  g.s.CurrentPlayer = 2;
  g.s.Opponent = 1;
  g.PlaceForMe();
  EXPECT_EQ(FleetFault(g, 2), "");
  EXPECT_EQ(FleetFault(g, 1), "ship 1 has 0 cells");
}

}  // namespace
}  // namespace kw::test
