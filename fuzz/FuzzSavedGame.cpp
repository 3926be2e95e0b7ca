// Saved-game files are outside input. A record is decoded and, when accepted, loaded into a
// live game that is then drawn, tested for sunk ships and played on, so that anything the
// checks let through is exercised by the routines that trust it.
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "game/Sink.h"
#include "storage/SavedGame.h"
#include "support/FakePorts.h"

using namespace kw;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  static test::Harness* h = new test::Harness;  // one harness: it makes a folder when built
  TSavedGame record;
  std::memcpy(record.bytes.data(), data, size < kSavedGameSize ? size : kSavedGameSize);

  const SavedGameDecode decoded = DecodeSavedGame(record);
  if (!decoded.fields) return 0;

  // A fresh game of no kind, as at start-up.
  Game& game = h->game;
  game.ResetGame();
  game.match() = Match{};
  h->log.clear();
  h->ui.ClearDrawing();
  h->ui.filled.clear();
  h->ui.statusHistory.clear();
  h->ui.boxes.clear();
  h->sounds.played.clear();
  h->chat.lines.clear();
  game.saves().Load(record);

  // What is accepted saves back to a record that loads the same game.
  const SavedGameDecode again = DecodeSavedGame(game.saves().Save());
  if (!again.fields || again.fields->match.boards != game.match().boards()) std::abort();

  game.Repaint();
  for (int board = 1; board <= 2; ++board)
    for (std::uint8_t type : kFleetTypes) IsSunk(game.match().boards(), board, type);
  // The player on turn clicks the first untouched cell of the other board: in a game in play
  // every ship there is looked at after the shot, and the game may end.
  const Match& match = game.match();
  const int target = 3 - match.onTurn();
  for (int cell = 0; cell < kGridSize * kGridSize; ++cell) {
    const int column = cell / kGridSize, row = cell % kGridSize;
    if (match.cell(target, column, row).State != kUntouched) continue;
    game.OnBoardClick(target == 1 ? Control::Board1 : Control::Board2, column * 24 + 11,
                      row * 24 + 11);
    break;
  }
  if (!game.match().over() && game.match().kind() == GameKind::SinglePlayer)
    game.turns().BattleBobTurn();
  return 0;
}
