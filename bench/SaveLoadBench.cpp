// Saving and loading a game whose boards are full: ten ships and every cell shot at.
#include <benchmark/benchmark.h>

#include "storage/SavedGame.h"
#include "tests/storage/SavedGameSample.h"
#include "tests/storage/StorageFixtures.h"
#include "tests/support/FakePorts.h"

namespace kw {
namespace {

GameState FullBoardGame() {
  GameState s = test::SampleGame();
  for (int p = 1; p <= 2; ++p)
    for (int c = 0; c < kGridSize; ++c)
      for (int r = 0; r < kGridSize; ++r) {
        TCell& cell = s.Board(p, c, r);
        cell.State = cell.ShipType != kNoShip ? kHit : kMiss;
      }
  s.PlayerNames = {"", "Admiral Abcdefghijkl", "Battle Bob"};
  return s;
}

// A harness that keeps no record of what it was asked, so that a long run stays flat.
struct QuietHarness : test::Harness {
  QuietHarness() { ui.log = chat.log = sounds.log = net.log = nullptr; }
  void Forget() {
    chat.lines.clear();
    ui.boxes.clear();
    ui.statusHistory.clear();
  }
};

void BM_EncodeSavedGame(benchmark::State& state) {
  const GameState game = FullBoardGame();
  for (auto _ : state) benchmark::DoNotOptimize(EncodeSavedGame(game));
}
BENCHMARK(BM_EncodeSavedGame);

void BM_DecodeSavedGame(benchmark::State& state) {
  const TSavedGame record = EncodeSavedGame(FullBoardGame());
  for (auto _ : state) benchmark::DoNotOptimize(DecodeSavedGame(record));
}
BENCHMARK(BM_DecodeSavedGame);

// SaveGameToFile: the record, the notes and the file written unnamed beside the last, then put
// in its place.
void BM_SaveGameToFile(benchmark::State& state) {
  test::TempDir dir;
  const std::string path = dir / "bench.kwr";
  QuietHarness h;
  h.game.s = FullBoardGame();
  for (auto _ : state) {
    h.ui.fileAnswers.push_back(path);
    h.game.SaveGameToFile();
    h.Forget();
  }
  if (!h.ui.boxes.empty()) state.SkipWithError("the save failed");
}
BENCHMARK(BM_SaveGameToFile);

// LoadGameFromFile: the file read, checked and made the live game.
void BM_LoadGameFromFile(benchmark::State& state) {
  test::TempDir dir;
  const std::string path = dir / "bench.kwr";
  {
    QuietHarness writer;
    writer.game.s = FullBoardGame();
    writer.ui.fileAnswers.push_back(path);
    writer.game.SaveGameToFile();
  }
  QuietHarness h;
  for (auto _ : state) {
    h.ui.fileAnswers.push_back(path);
    h.game.LoadGameFromFile();
    if (!h.ui.boxes.empty()) state.SkipWithError("the load failed");
    h.Forget();
  }
}
BENCHMARK(BM_LoadGameFromFile);

}  // namespace
}  // namespace kw
