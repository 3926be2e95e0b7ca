// Battle Bob's two levels against many fleets: the shots each needs to sink a whole fleet, as a
// mean with its spread, and the time of one move of the sharper level.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cmath>
#include <random>

#include "bench/BenchPorts.h"
#include "game/BattleBob.h"
#include "game/Fleet.h"
#include "game/SharpBattleBob.h"
#include "game/ShipFits.h"
#include "game/Sink.h"
#include "game/flow/Draws.h"

namespace kw::bench {
namespace {

constexpr int kFleets = 10'000;

// A fleet on board 1 as "Place for me" lays it, from the clock reading given.
Boards FleetPlacedForMe(std::uint32_t clock) {
  static BenchPorts b;
  Game& g = b.game;
  g.match().SetKind(GameKind::MultiPlayer);
  g.ResetGame();
  b.clock.now = clock % 86'400'000u;
  g.placement().PlaceAtRandom(1);
  return g.match().boards();
}

// A fleet drawn uniformly from all legal ones: each ship anywhere, again until none overlap.
Boards UniformFleet(std::mt19937& random) {
  for (;;) {
    Match match;
    bool fits = true;
    for (std::uint8_t type : kFleetTypes) {
      const int span = ShipSpan(type);
      const bool alongRow = random() % 2 == 0;
      const int column = static_cast<int>(random() % (alongRow ? kGridSize - span : kGridSize));
      const int row = static_cast<int>(random() % (alongRow ? kGridSize : kGridSize - span));
      const Coord from{column, row},
          to{alongRow ? column + span : column, alongRow ? row : row + span};
      if (!ShipFits(match.boards(), 1, from, to, span + 1)) {
        fits = false;
        break;
      }
      match.Place(1, type, from, to);
    }
    if (fits) return match.boards();
  }
}

enum class Level { Today, Sharp };

// Shots until every ship of board 1 is sunk.
int ShotsToSink(Boards boards, Level level, std::mt19937& random) {
  std::vector<Sighting::Sinking> sunk;
  int shots = 0, hits = 0;
  while (hits < 17) {
    std::optional<Coord> target;
    if (level == Level::Sharp) {
      target = SharpTarget(SightingOf(boards, 1, sunk), static_cast<std::uint32_t>(random()));
    } else {
      target = BattleBobTarget(boards);
      // His random shot as the game draws it: from the clock, again until it finds an open cell.
      static AdvancingClock clock;
      static Draws draws(&clock);
      clock.now = static_cast<std::uint32_t>(random() % 86'400'000u);
      while (!target) {
        const RandomDraw& drawn = draws.Next();
        if (OpenForShot(boards(1, drawn.RandCol, drawn.RandRow).State))
          target = Coord{drawn.RandCol, drawn.RandRow};
      }
    }
    TCell& cell = boards(1, target->column, target->row);
    ++shots;
    if (cell.ShipType == kNoShip) {
      cell.State = kMiss;
      continue;
    }
    cell.State = kHit;
    ++hits;
    if (IsSunk(boards, 1, cell.ShipType)) sunk.push_back({cell.ShipType, *target});
  }
  return shots;
}

void Report(benchmark::State& state, const std::vector<int>& shots) {
  double sum = 0, squares = 0;
  for (int n : shots) sum += n;
  const double mean = sum / static_cast<double>(shots.size());
  for (int n : shots) squares += (n - mean) * (n - mean);
  state.counters["mean_shots"] = mean;
  state.counters["sd_shots"] = std::sqrt(squares / static_cast<double>(shots.size() - 1));
  state.counters["fleets"] = static_cast<double>(shots.size());
}

template <Level level, bool placedForMe>
void BM_ShotsToSinkAFleet(benchmark::State& state) {
  for (auto _ : state) {
    std::mt19937 random(2027);
    std::vector<int> shots;
    shots.reserve(kFleets);
    for (int i = 0; i < kFleets; ++i) {
      const Boards fleet = placedForMe ? FleetPlacedForMe(static_cast<std::uint32_t>(i) * 8641u)
                                       : UniformFleet(random);
      shots.push_back(ShotsToSink(fleet, level, random));
    }
    Report(state, shots);
  }
}
BENCHMARK(BM_ShotsToSinkAFleet<Level::Today, true>)
    ->Name("BM_ShotsToSink/today/place_for_me")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShotsToSinkAFleet<Level::Today, false>)
    ->Name("BM_ShotsToSink/today/uniform")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShotsToSinkAFleet<Level::Sharp, true>)
    ->Name("BM_ShotsToSink/sharp/place_for_me")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ShotsToSinkAFleet<Level::Sharp, false>)
    ->Name("BM_ShotsToSink/sharp/uniform")
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

// One move of each level, over the moves of whole games against uniform fleets: the time of a
// move, whatever the state of the game.
template <Level level>
void BM_Move(benchmark::State& state) {
  std::mt19937 random(7);
  std::vector<std::pair<Boards, std::vector<Sighting::Sinking>>> positions;
  for (int game = 0; game < 20; ++game) {
    Boards boards = UniformFleet(random);
    std::vector<Sighting::Sinking> sunk;
    for (int hits = 0; hits < 17;) {
      positions.emplace_back(boards, sunk);
      const std::optional<Coord> target = SharpTarget(SightingOf(boards, 1, sunk), random());
      TCell& cell = boards(1, target->column, target->row);
      cell.State = cell.ShipType == kNoShip ? kMiss : kHit;
      if (cell.State != kHit) continue;
      ++hits;
      if (IsSunk(boards, 1, cell.ShipType)) sunk.push_back({cell.ShipType, *target});
    }
  }
  std::size_t i = 0;
  double slowest = 0;
  for (auto _ : state) {
    const auto& [boards, sunk] = positions[i++ % positions.size()];
    const auto start = std::chrono::steady_clock::now();
    if (level == Level::Sharp)
      benchmark::DoNotOptimize(SharpTarget(SightingOf(boards, 1, sunk), 1));
    else
      benchmark::DoNotOptimize(BattleBobTarget(boards));
    slowest = std::max(
        slowest, std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                     .count());
  }
  state.counters["slowest_us"] = slowest;
}
BENCHMARK(BM_Move<Level::Today>)->Name("BM_Move/today")->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Move<Level::Sharp>)->Name("BM_Move/sharp")->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace kw::bench
