#include <benchmark/benchmark.h>

#include "bench/BenchPorts.h"
#include "game/Fleet.h"
#include "game/Sink.h"

namespace kw::bench {
namespace {

struct ShipAt {
  std::uint8_t type;
  int c1, r1, c2, r2;
};
constexpr ShipAt kFleet[] = {{kAircraftCarrier, 0, 0, 4, 0},
                             {kKeelwar, 0, 2, 0, 5},
                             {kCarrier, 2, 2, 4, 2},
                             {kSubmarine, 9, 5, 9, 7},
                             {kDestroyer, 6, 9, 7, 9}};

void PutFleet(Match& match, int board) {
  for (const ShipAt& ship : kFleet)
    match.Place(board, ship.type, {ship.c1, ship.r1}, {ship.c2, ship.r2});
}

// "Place for me" on an empty board; the counter is the clock-seeded draws a fleet takes.
void BM_PlaceForMe(benchmark::State& state) {
  BenchPorts b;
  Game& g = b.game;
  g.match().SetKind(GameKind::MultiPlayer);
  std::uint64_t fleets = 0, most = 0;
  for (auto _ : state) {
    const std::uint64_t before = g.draws().count();
    g.ResetGame();
    g.placement().PlaceForMe();
    ++fleets;
    if (g.draws().count() - before > most) most = g.draws().count() - before;
  }
  // Each draw past the fifth is a failed attempt that, with a real clock, waits for the next
  // millisecond.
  state.counters["draws_per_fleet"] =
      benchmark::Counter(static_cast<double>(g.draws().count()) / static_cast<double>(fleets));
  state.counters["draws_most"] = benchmark::Counter(static_cast<double>(most));
}
BENCHMARK(BM_PlaceForMe);

// Battle Bob late in a game: columns 0 to 7 of board 1 shot (80 cells), four ships sunk there,
// the Submarine untouched in column 9. No line of hits is open, so the search finds nothing and
// the random shot waits for a draw among the 20 open cells.
void BM_ComputerTurnLate(benchmark::State& state) {
  BenchPorts b;
  Game& g = b.game;
  g.ResetGame();
  Match start;
  start.SetKind(GameKind::SinglePlayer);
  start.SetName(1, "Anna");
  start.SetName(2, "Battle Bob");
  start.Place(1, kAircraftCarrier, {0, 0}, {4, 0});
  start.Place(1, kKeelwar, {0, 2}, {0, 5});
  start.Place(1, kCarrier, {2, 2}, {4, 2});
  start.Place(1, kSubmarine, {9, 5}, {9, 7});
  start.Place(1, kDestroyer, {2, 9}, {3, 9});
  for (int c = 0; c < 8; ++c)
    for (int r = 0; r < kGridSize; ++r) start.Fire(1, c, r, 0);
  start.BeginShooting();
  start.GiveTurnTo(2);
  if (start.sunk(1) != FleetFlags{true, true, true, false, true})
    state.SkipWithError("the position has other ships sunk");
  const std::uint64_t before = g.draws().count();
  for (auto _ : state) {
    g.match() = start;
    g.turns().BattleBobTurn();
  }
  state.counters["draws_per_turn"] = benchmark::Counter(
      static_cast<double>(g.draws().count() - before) / static_cast<double>(state.iterations()));
}
BENCHMARK(BM_ComputerTurnLate);

// The sink test a shot runs, on a board whose five ships are all hit but one cell each.
void BM_SinkTest(benchmark::State& state) {
  Match match;
  PutFleet(match, 2);
  for (int c = 0; c < kGridSize; ++c)
    for (int r = 0; r < kGridSize; ++r) {
      const TCell& cell = match.cell(2, c, r);
      if (cell.ShipType && !(c == cell.EndCol && r == cell.EndRow)) match.Fire(2, c, r, 0);
    }
  const Boards& boards = match.boards();
  for (auto _ : state) {
    bool sunk = false;
    for (std::uint8_t type : kFleetTypes) sunk = IsSunk(boards, 2, type) || sunk;
    benchmark::DoNotOptimize(sunk);
  }
}
BENCHMARK(BM_SinkTest);

// A full repaint in play: one grid cleared, a fleet and the marks of both boards drawn.
void BM_PaintGame(benchmark::State& state) {
  BenchPorts b;
  Game& g = b.game;
  g.ResetGame();
  Match match;
  match.SetKind(GameKind::MultiPlayer);
  PutFleet(match, 1);
  PutFleet(match, 2);
  // Ten cells of each board, hits where they hold a ship and misses elsewhere.
  for (int i = 0; i < 10; ++i) {
    match.Fire(1, (i * 7) % 10, (i * 3) % 10, 0);
    match.Fire(2, (i * 3) % 10, (i * 7) % 10, 0);
  }
  match.BeginShooting();
  g.match() = match;
  for (auto _ : state) g.Repaint();
  benchmark::DoNotOptimize(b.ui.calls);
}
BENCHMARK(BM_PaintGame);

}  // namespace
}  // namespace kw::bench
