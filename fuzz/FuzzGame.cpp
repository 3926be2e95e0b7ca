// The whole game as a player and a peer play it: every byte chooses the next click, button,
// menu item, dialog answer, file or peer message (tests/support/GameFuzzer.h), and every check
// runs after every event. A finding is printed with the events that led to it.
#include <cstdint>
#include <cstdio>
#include <cstdlib>

#include "support/GameFuzzer.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const kw::test::FuzzRun run = kw::test::PlayFuzzedGame(data, size);
  if (run.finding.empty()) return 0;
  // Played again for its trace, which the fast run does not keep.
  const kw::test::FuzzRun traced = kw::test::PlayFuzzedGame(data, size, true);
  std::fprintf(stderr, "%s\nFINDING: %s\n", traced.trace.c_str(), run.finding.c_str());
  std::abort();
}
