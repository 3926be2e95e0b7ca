// Battle Bob's two levels against many fleets: the shots each needs to sink a whole fleet, as a
// mean with its spread, and the time of one move of the sharper level.
#include <benchmark/benchmark.h>

#include <cmath>
#include <random>

#include "bench/BenchPorts.h"
#include "game/BattleBob.h"
#include "game/Fleet.h"
#include "game/SharpBattleBob.h"
#include "game/ShipFits.h"
#include "game/Sink.h"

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
      while (!target) {
        const Coord drawn{static_cast<int>(random() % kGridSize),
                          static_cast<int>(random() % kGridSize)};
        if (OpenForShot(boards(1, drawn.column, drawn.row).State)) target = drawn;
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

}  // namespace
}  // namespace kw::bench
