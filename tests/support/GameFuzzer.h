// A whole-game fuzzer shared by the libFuzzer target fuzz_game and the property test of the
// core suite. Bytes choose, one event at a time, what a player and a peer do: clicks on
// either grid, every button and menu item, New Game of each kind with its names and boxes,
// Save and Load through real files (damaged ones too), hand-overs, messages from a scripted
// peer in and out of turn, connection errors, the sound options and the tune's end. After every
// event the game is checked:
//   - each visible grid shows, cell by cell, the view its board and the flags call for, and the
//     game's own view shows the same fleets;
//   - a game under way has a visible, enabled control that moves it on, or a peer that can;
//   - a game has at most one winner, and the tallies follow the marks;
//   - a saved game loads back as it was saved;
//   - with the effects off nothing is heard, and the tune plays exactly while the music is on.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

namespace kw::test {

struct FuzzRun {
  std::string finding;  // empty when every check held
  std::string trace;    // the events, one a line, when asked for
  std::size_t events = 0;
};

// One run of the program from start-up to Quit or the end of the bytes. The same bytes give
// the same run. Files go to one temporary folder per process.
FuzzRun PlayFuzzedGame(const std::uint8_t* data, std::size_t size, bool keepTrace = false);

}  // namespace kw::test
