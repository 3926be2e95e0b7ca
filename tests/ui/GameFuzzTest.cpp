#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <vector>

#include "support/GameFuzzer.h"

namespace kw::test {
namespace {

// The whole-game fuzzer's checks over fixed pseudo-random inputs, so that every run of the
// suite plays the same few hundred games from start-up, with files, peers and all. Every
// failing game is reported, the first with the events that led to its fault.
TEST(GameFuzz, FixedRandomGamesKeepEveryCheck) {
  constexpr int kGames = 400;
  constexpr std::size_t kBytes = 1500;
  std::size_t events = 0;
  int failed = 0;
  for (int seed = 1; seed <= kGames; ++seed) {
    std::mt19937 random(static_cast<std::uint32_t>(seed));
    std::vector<std::uint8_t> bytes(kBytes);
    for (std::uint8_t& b : bytes) b = static_cast<std::uint8_t>(random());
    const FuzzRun run = PlayFuzzedGame(bytes.data(), bytes.size());
    events += run.events;
    if (run.finding.empty()) continue;
    const std::string trace =
        ++failed == 1 ? "\n" + PlayFuzzedGame(bytes.data(), bytes.size(), true).trace : "";
    ADD_FAILURE() << "seed " << seed << ": " << run.finding << trace;
  }
  EXPECT_GT(events, static_cast<std::size_t>(kGames) * 100) << "the games were played out";
}

}  // namespace
}  // namespace kw::test
