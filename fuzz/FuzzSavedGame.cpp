// Saved-game files are outside input. A record is decoded and, when accepted, loaded into a
// live game that is then drawn, tested for sunk ships and played on, so that anything the
// checks let through is exercised by the routines that trust it.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "storage/SavedGame.h"
#include "support/FakePorts.h"

using namespace kw;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static test::Harness* h = new test::Harness;  // one harness: it makes a folder when built
  TSavedGame record;
  std::memcpy(record.bytes.data(), data, size < kSavedGameSize ? size : kSavedGameSize);

  const SavedGameDecode decoded = DecodeSavedGame(record);
  if (!decoded.fields) return 0;

  h->log.clear();
  h->ui.ClearDrawing();
  h->ui.filled.clear();
  h->chat.lines.clear();
  h->game.s = GameState{};
  h->game.LoadGame(record);

  // What is accepted saves back to a record that loads the same game.
  const GameState loaded = h->game.s;
  const SavedGameDecode again = DecodeSavedGame(EncodeSavedGame(loaded));
  if (!again.fields || again.fields->Board != loaded.Board) std::abort();

  h->game.PaintGame();
  h->game.CheckBoard(1);
  h->game.CheckBoard(2);
  if (!h->game.s.GameOver && h->game.s.GameType == GameKind::SinglePlayer) h->game.DoComputerTurn();
  return 0;
}
