// Saving and loading a game whose boards are full: ten ships and every cell shot at, so the
// game is over.
#include <benchmark/benchmark.h>

#include "storage/SavedGame.h"
#include "tests/storage/SavedGameSample.h"
#include "tests/storage/StorageFixtures.h"
#include "tests/support/FakePorts.h"

namespace kw {
namespace {

SavedGameFields FullBoardGame() {
  SavedGameFields fields = test::SampleGame();
  MatchRecord& match = fields.match;
  for (int p = 1; p <= 2; ++p)
    for (int c = 0; c < kGridSize; ++c)
      for (int r = 0; r < kGridSize; ++r) {
        TCell& cell = match.boards(p, c, r);
        cell.State = cell.ShipType != kNoShip ? kHit : kMiss;
      }
  match.sunk[1] = match.sunk[2] = FleetFlags{true, true, true, true, true};
  match.playing = false;
  match.over = true;
  fields.handOverShowing = false;
  match.names = {"", "Admiral Abcdefghijkl", "Battle Bob"};
  return fields;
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
  const SavedGameFields game = FullBoardGame();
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
  if (!test::LoadQuietly(h, FullBoardGame())) state.SkipWithError("the game did not load");
  for (auto _ : state) {
    h.ui.fileAnswers.push_back(path);
    h.game.saves().SaveToFile();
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
    if (!test::LoadQuietly(writer, FullBoardGame())) state.SkipWithError("the game did not load");
    writer.ui.fileAnswers.push_back(path);
    writer.game.saves().SaveToFile();
  }
  QuietHarness h;
  for (auto _ : state) {
    h.ui.fileAnswers.push_back(path);
    h.game.saves().LoadFromFile();
    if (!h.ui.boxes.empty()) state.SkipWithError("the load failed");
    h.Forget();
  }
}
BENCHMARK(BM_LoadGameFromFile);

}  // namespace
}  // namespace kw
