#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "support/ExpectedView.h"
#include "support/FakePorts.h"
#include "support/Fleets.h"
#include "support/Position.h"
#include "support/ShipLines.h"
#include "ui/flow/ShipButtons.h"

namespace kw::test {
namespace {

// The clock reading whose draw is the one given. A draw is a function of the reading alone, so
// a placement at random can be made to start with any draw.
std::uint32_t ReadingFor(int column, int row, int direction) {
  static const std::map<std::tuple<int, int, int>, std::uint32_t> readings = [] {
    std::map<std::tuple<int, int, int>, std::uint32_t> found;
    Lcg lcg;
    for (std::uint32_t reading = 0; found.size() < 400 && reading < 86'400'000u; ++reading) {
      const RandomDraw draw = DrawFromClock(reading, lcg);
      found.emplace(std::tuple{draw.RandCol, draw.RandRow, draw.RandDir}, reading);
    }
    return found;
  }();
  return readings.at({column, row, direction});
}

// "" when the board holds what it held before and one ship of the type more, laid straight on
// cells that held no ship, with its ends in every cell; else what is wrong.
std::string OneShipAdded(const Boards& before, const Boards& after, int board, int type) {
  int cells = 0;
  std::optional<TCell> first;
  for (int c = 0; c < kGridSize; ++c)
    for (int r = 0; r < kGridSize; ++r) {
      const TCell& cell = after(board, c, r);
      if (cell == before(board, c, r)) continue;
      if (before(board, c, r).ShipType != kNoShip || cell.ShipType != type)
        return "cell " + std::to_string(c) + "," + std::to_string(r) + " changed";
      if (!first) first = cell;
      if (cell.StartCol != first->StartCol || cell.StartRow != first->StartRow ||
          cell.EndCol != first->EndCol || cell.EndRow != first->EndRow)
        return "cells of the new ship disagree";
      ++cells;
    }
  if (cells != ShipSpan(type) + 1) return std::to_string(cells) + " cells of the new ship";
  if (first->StartCol != first->EndCol && first->StartRow != first->EndRow) return "not straight";
  for (int other : {1, 2})
    if (other != board)
      for (int c = 0; c < kGridSize; ++c)
        for (int r = 0; r < kGridSize; ++r)
          if (!(after(other, c, r) == before(other, c, r))) return "the other board changed";
  return "";
}

TEST(RandomGenerate, DependsOnTheClockReadingAlone) {
  Harness h;
  h.clock.now = 0;
  h.clock.step = 0;
  h.game.draws().Next();
  EXPECT_EQ(h.game.draws().last().RandCol, 0);
  EXPECT_EQ(h.game.draws().last().RandRow, 0);
  EXPECT_EQ(h.game.draws().last().RandDir, 3);

  h.clock.now = 45'296'789;  // 12:34:56.789
  h.game.draws().Next();
  const RandomDraw first = h.game.draws().last();
  // The generator is left where that draw stepped it, not where the draw before left it: the
  // reading alone decides.
  h.game.draws().Next();
  EXPECT_EQ(h.game.draws().last().RandCol, first.RandCol);
  EXPECT_EQ(h.game.draws().last().RandRow, first.RandRow);
  EXPECT_EQ(h.game.draws().last().RandDir, first.RandDir);
  EXPECT_EQ(h.game.draws().count(), 3u);
  EXPECT_EQ(h.clock.readings, 3u);
}

TEST(RandomPlace, FillsAnEmptyBoardWithAValidFleetOverManyClockReadings) {
  for (std::uint32_t start = 0; start < 86'400'000u; start += 86'400'000u / 300 + 7) {
    Harness h;
    h.game.ResetGame();
    h.clock.now = start;
    h.game.placement().PlaceAtRandom(2);
    ASSERT_EQ(FleetFault(h.game, 2), "") << "clock " << start;
    ASSERT_EQ(FleetFault(h.game, 1), "ship 1 has 0 cells");
    EXPECT_TRUE(h.game.placement().AllPlaced());
    EXPECT_EQ(h.game.placement().chosen(), 0);
    // Each ship is drawn once, at its top or left end, as soon as it is placed.
    ASSERT_EQ(h.ui.pics.size(), 5u);
    for (const DrawnPic& pic : h.ui.pics) {
      EXPECT_EQ(pic.player, 2);
      const TCell& cell = h.game.match().cell(2, pic.rect.left / 24, pic.rect.top / 24);
      EXPECT_EQ(cell.StartCol * 24, pic.rect.left);
      EXPECT_EQ(cell.StartRow * 24, pic.rect.top);
    }
    for (Control button : kShipButtons) EXPECT_FALSE(h.ui.isEnabled(button));
  }
}

// One attempt lays the ship from the drawn cell only when the whole line is free, its far
// end included, and never over another ship. The placement starts with the line's draw, the
// only ship left to place being the line's (the rest of the fleet lies on board 2): the first
// draw places it, or the draws go on and it lies elsewhere, drawn once.
TEST(TryPlacing, LaysTheShipOnlyWhenTheLineFromTheDrawnCellHoldsNoShip) {
  for (const ShipLine& line : ShipLines()) {
    SCOPED_TRACE(line.what);
    Harness h;
    Game& g = h.game;
    g.ResetGame();
    Position expected;
    PutShip(g, 1, line.existing);
    expected.Ship(1, line.existing);
    for (const ShipAt& ship : kFleetA)
      if (ship.type != line.type && ship.type != line.existing.type) {
        PutShip(g, 2, ship);
        expected.Ship(2, ship);
      }
    g.placement().MarkPlacedShips(1);
    g.placement().MarkPlacedShips(2);
    const Boards before = g.match().boards();
    h.ui.ClearDrawing();
    h.clock.now = ReadingFor(line.first.first, line.first.second, RandomDirection(line.way));

    g.placement().PlaceAtRandom(1);

    if (line.fits) {
      EXPECT_EQ(g.draws().count(), 1u);
      EXPECT_EQ(g.match().boards(), expected.Ship(1, LaidShip(line)).Build().boards());
    } else {
      EXPECT_GT(g.draws().count(), 1u) << "the first draw placed nothing";
      EXPECT_EQ(OneShipAdded(before, g.match().boards(), 1, line.type), "");
    }
    EXPECT_TRUE(g.placement().placed(kFleetTypes[FleetSlot(line.type)]));
    EXPECT_EQ(h.ui.pics.size(), 1u) << "only the attempt that lays the ship draws it";
  }
}

// Every one of the 400 draws on boards that are partly full: the attempt lays exactly the
// cells from the drawn cell in its direction when they are all on the grid and free, and
// otherwise changes nothing, the draws going on until one lays the ship elsewhere.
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
                       [&](const ShipAt& on) { return on.type == candidate; })) {
        type = candidate;
        break;
      }
    ASSERT_NE(type, kNoShip);
    const int span = ShipSpan(type);
    Harness h;
    Game& g = h.game;
    // The ships of the fleet that are neither on board 2 nor being laid lie on board 1, so
    // that they count as placed.
    Position board;
    for (const ShipAt& ship : ships) board.Ship(2, ship);
    for (const ShipAt& ship : kFleetB)
      if (ship.type != type && std::none_of(ships.begin(), ships.end(),
                                            [&](const ShipAt& on) { return on.type == ship.type; }))
        board.Ship(1, ship);
    const Boards before = board.Build().boards();
    int laid = 0;
    for (int c = 0; c < kGridSize; ++c)
      for (int r = 0; r < kGridSize; ++r)
        for (int dir = 0; dir < 4; ++dir) {
          SCOPED_TRACE(testing::Message()
                       << "type " << int(type) << " draw " << c << "," << r << "," << dir);
          g.ResetGame();
          g.match() = board;
          g.placement().MarkPlacedShips(1);
          g.placement().MarkPlacedShips(2);
          const auto draws = g.draws().count();
          std::set<Cell> line;
          bool free = true;
          for (int i = 0; i <= span; ++i) {
            const int lc = c + kDc[dir] * i, lr = r + kDr[dir] * i;
            free = free && OnGrid(lc, lr) && before(2, lc, lr).ShipType == kNoShip;
            line.emplace(lc, lr);
          }
          h.clock.now = ReadingFor(c, r, dir);

          g.placement().PlaceAtRandom(2);

          ASSERT_EQ(OneShipAdded(before, g.match().boards(), 2, type), "");
          if (free) {
            ASSERT_EQ(g.draws().count() - draws, 1u) << "the first draw lays the ship";
            for (const auto& [lc, lr] : line)
              ASSERT_EQ(g.match().cell(2, lc, lr),
                        (TCell{type, kUntouched, line.begin()->first, line.begin()->second,
                               line.rbegin()->first, line.rbegin()->second}))
                  << lc << "," << lr;
          } else {
            ASSERT_GT(g.draws().count() - draws, 1u) << "the first draw lays nothing";
          }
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
    h.game.placement().PlaceAtRandom(2);

    Harness expected;
    expected.game.ResetGame();
    PutFleet(expected.game, 2, tc.fleet);
    EXPECT_EQ(h.game.match().boards(), expected.game.match().boards());
    EXPECT_EQ(h.game.draws().count(), tc.draws);
    EXPECT_EQ(h.clock.readings, tc.draws) << "one clock reading per draw";
    EXPECT_EQ(h.clock.now, tc.clock + tc.draws);
  }
}

TEST(RandomPlace, LeavesShipsPlacedByHandWhereTheyAre) {
  Harness h;
  Game& g = h.game;
  g.ResetGame();
  const ShipAt byHand[] = {{kAircraftCarrier, 3, 3, 3, 7}, {kDestroyer, 5, 5, 6, 5}};
  for (const ShipAt& ship : byHand) {
    g.placement().Choose(kShipButtons[FleetSlot(ship.type)]);
    g.placement().PlaceBoat(1, ship.c1, ship.r1);
    g.placement().PlaceBoat(1, ship.c2, ship.r2);
  }
  const Boards before = g.match().boards();
  h.clock.now = 1'000'000;
  g.placement().PlaceAtRandom(1);

  ASSERT_EQ(FleetFault(g, 1), "");
  for (const ShipAt& ship : byHand)
    for (const Cell& cell : CellsOf(ship))
      EXPECT_EQ(g.match().cell(1, cell.first, cell.second), before(1, cell.first, cell.second));
  EXPECT_EQ(h.ui.pics.size(), 3u) << "only the three new ships are drawn";
}

TEST(RandomPlace, WithTheWholeFleetPlacedChangesNothing) {
  Harness h;
  Game& g = h.game;
  g.ResetGame();
  PutFleet(g, 2, kFleetB);
  g.placement().MarkPlacedShips(2);  // every ship counts as placed
  g.placement().Choose(Control::CarrierButton);
  g.placement().PlaceAtRandom(1);
  EXPECT_EQ(g.draws().count(), 0u);
  EXPECT_EQ(g.placement().chosen(), kCarrier);
  EXPECT_EQ(FleetFault(g, 1), "ship 1 has 0 cells");
}

TEST(RandomPlace, LeavesAPendingManualPlacementAndItsMarks) {
  Harness h;
  Game& g = h.game;
  g.ResetGame();
  g.match().SetKind(GameKind::MultiPlayer);
  g.match().SetName(1, "Anna");
  g.placement().Choose(Control::DestroyerButton);
  g.OnBoardClick(Control::Board1, CellX(4), CellY(4));
  const std::set<Cell> marks = CellsWithState(g, 1, kCandidate);
  ASSERT_EQ(marks.size(), 4u);

  g.placement().PlaceAtRandom(1);

  EXPECT_EQ(FleetFault(g, 1), "");
  EXPECT_TRUE(g.placement().pending());
  EXPECT_EQ(CellsWithState(g, 1, kCandidate), marks);
}

// The marks of a placement begun by hand would stay on the board, under the new ships too,
// where no shot can ever hit them: Place for me gives that placement up first.
TEST(PlaceForMe, GivesUpAPlacementBegunByHand) {
  for (Control grid : {Control::Board1, Control::Board2}) {
    Harness h;
    Game& g = h.game;
    g.ResetGame();
    g.match().SetKind(GameKind::MultiPlayer);
    g.match().SetName(1, "Anna");
    g.placement().Choose(Control::DestroyerButton);
    g.OnBoardClick(grid, CellX(4), CellY(4));
    ASSERT_EQ(CellsWithState(g, 1, kCandidate).size(), 4u);

    g.placement().PlaceForMe();

    EXPECT_EQ(FleetFault(g, 1), "");
    EXPECT_FALSE(g.placement().pending());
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
    Game& g = h.game;
    g.ResetGame();
    g.match().SetKind(GameKind::MultiPlayer);
    g.turns().RestoreHandOver(handOver);
    g.placement().PlaceForMe();
    for (int grid : {1, 2}) EXPECT_EQ(ViewFault(g, h.ui, grid), "") << handOver;
  }
}

TEST(PlaceForMe, HidesItselfAfterOneUseOnlyInASinglePlayerGame) {
  for (GameKind type : {GameKind::SinglePlayer, GameKind::MultiPlayer}) {
    Harness h;
    Game& g = h.game;
    g.ResetGame();
    g.match().SetKind(type);
    h.ui.SetVisible(Control::PlaceForMeButton, true);
    g.placement().PlaceForMe();
    EXPECT_EQ(FleetFault(g, 1), "");
    EXPECT_EQ(h.ui.isVisible(Control::PlaceForMeButton), type != GameKind::SinglePlayer);

    const Boards placed = g.match().boards();
    const auto draws = g.draws().count();
    g.placement().PlaceForMe();  // a further press finds nothing left to place
    EXPECT_EQ(g.match().boards(), placed);
    EXPECT_EQ(g.draws().count(), draws);
  }
}

TEST(PlaceForMe, PlacesForThePlayerWhoseTurnItIs) {
  Harness h;
  Game& g = h.game;
  g.ResetGame();
  g.match().SetKind(GameKind::MultiPlayer);
  g.match().GiveTurnTo(2);
  g.placement().PlaceForMe();
  EXPECT_EQ(FleetFault(g, 2), "");
  EXPECT_EQ(FleetFault(g, 1), "ship 1 has 0 cells");
}

}  // namespace
}  // namespace kw::test
