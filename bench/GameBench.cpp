#include <benchmark/benchmark.h>

#include "bench/BenchPorts.h"

namespace kw::bench {
namespace {

void PutShip(MainLogic& g, int player, int type, int c1, int r1, int c2, int r2) {
  if (c1 == c2)
    g.PlaceVertical(player, c1, r1, r2, type);
  else
    g.PlaceHorizontal(player, r1, c1, c2, type);
}

void PutFleet(MainLogic& g, int player) {
  PutShip(g, player, kAircraftCarrier, 0, 0, 4, 0);
  PutShip(g, player, kKeelwar, 0, 2, 0, 5);
  PutShip(g, player, kCarrier, 2, 2, 4, 2);
  PutShip(g, player, kSubmarine, 9, 5, 9, 7);
  PutShip(g, player, kDestroyer, 6, 9, 7, 9);
}

// "Place for me" on an empty board; the counter is the clock-seeded draws a fleet takes.
void BM_PlaceForMe(benchmark::State& state) {
  BenchPorts b;
  MainLogic& g = b.game;
  g.s.GameType = GameKind::MultiPlayer;
  std::uint64_t fleets = 0, most = 0;
  for (auto _ : state) {
    const std::uint64_t before = g.randomDraws;
    g.ResetGame();
    g.PlaceForMe();
    ++fleets;
    if (g.randomDraws - before > most) most = g.randomDraws - before;
  }
  // Each draw past the fifth is a failed attempt that, with a real clock, waits for the next
  // millisecond.
  state.counters["draws_per_fleet"] =
      benchmark::Counter(static_cast<double>(g.randomDraws) / static_cast<double>(fleets));
  state.counters["draws_most"] = benchmark::Counter(static_cast<double>(most));
}
BENCHMARK(BM_PlaceForMe);

// Battle Bob late in a game: columns 0 to 7 of board 1 shot (80 cells), four ships sunk there,
// the Submarine untouched in column 9. No line of hits is open, so the search finds nothing and
// the random shot waits for a draw among the 20 open cells.
void BM_ComputerTurnLate(benchmark::State& state) {
  BenchPorts b;
  MainLogic& g = b.game;
  g.ResetGame();
  g.s.GameType = GameKind::SinglePlayer;
  g.s.PlayerNames = {"", "Anna", "Battle Bob"};
  PutShip(g, 1, kAircraftCarrier, 0, 0, 4, 0);
  PutShip(g, 1, kKeelwar, 0, 2, 0, 5);
  PutShip(g, 1, kCarrier, 2, 2, 4, 2);
  PutShip(g, 1, kSubmarine, 9, 5, 9, 7);
  PutShip(g, 1, kDestroyer, 2, 9, 3, 9);
  for (int c = 0; c < 8; ++c)
    for (int r = 0; r < kGridSize; ++r)
      g.s.Board(1, c, r).State = g.s.Board(1, c, r).ShipType ? kHit : kMiss;
  g.s.Sunk[1] = {true, true, true, false, true};
  g.s.PlacingPhase = false;
  g.s.Playing = true;
  const Boards start = g.s.Board;
  const FleetFlags sunk = g.s.Sunk[1];
  const std::uint64_t before = g.randomDraws;
  for (auto _ : state) {
    g.s.Board = start;
    g.s.Sunk[1] = sunk;
    g.s.CurrentPlayer = 2;
    g.s.Opponent = 1;
    g.DoComputerTurn();
  }
  state.counters["draws_per_turn"] = benchmark::Counter(
      static_cast<double>(g.randomDraws - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ComputerTurnLate);

// The sink test of a board whose five ships are all hit but one cell each.
void BM_CheckBoard(benchmark::State& state) {
  BenchPorts b;
  MainLogic& g = b.game;
  g.ResetGame();
  g.s.PlayerNames = {"", "Anna", "Carl"};
  PutFleet(g, 2);
  for (int c = 0; c < kGridSize; ++c)
    for (int r = 0; r < kGridSize; ++r) {
      TCell& cell = g.s.Board(2, c, r);
      if (cell.ShipType && !(c == cell.EndCol && r == cell.EndRow)) cell.State = kHit;
    }
  for (auto _ : state) benchmark::DoNotOptimize(g.CheckBoard(2));
}
BENCHMARK(BM_CheckBoard);

// A full repaint in play: one grid cleared, a fleet and the marks of both boards drawn.
void BM_PaintGame(benchmark::State& state) {
  BenchPorts b;
  MainLogic& g = b.game;
  g.ResetGame();
  g.s.GameType = GameKind::MultiPlayer;
  PutFleet(g, 1);
  PutFleet(g, 2);
  for (int i = 0; i < 40; ++i) {
    g.s.Board(1, (i * 7) % 10, (i * 3) % 10).State = (i % 3) ? kMiss : kHit;
    g.s.Board(2, (i * 3) % 10, (i * 7) % 10).State = (i % 3) ? kMiss : kHit;
  }
  g.s.PlacingPhase = false;
  g.s.Playing = true;
  for (auto _ : state) g.PaintGame();
  benchmark::DoNotOptimize(b.ui.calls);
}
BENCHMARK(BM_PaintGame);

}  // namespace
}  // namespace kw::bench
