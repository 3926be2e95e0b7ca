#include "game/BattleBob.h"
#include "ui/flow/MainLogic.h"

namespace kw {

void MainLogic::DoComputerTurn() {
  int column = 0, row = 0;
  const std::optional<Coord> target = BattleBobTarget(s.Board);
  if (target) {
    column = target->column;
    row = target->row;
  }
  // Battle Bob's sinkings are announced as his, and his last one wins him the game.
  if (target || GetShotCoord(column, row))
    Fire(1, column, row);
  else
    HandOn();
}

bool MainLogic::GetShotCoord(int& column, int& row) {
  // Only a loaded game can leave board 1 without an open cell; drawing would never end.
  if (!HasOpenCell(s.Board)) return false;
  do RandomGenerate();
  while (!OpenForShot(s.Board(1, rand.RandCol, rand.RandRow).State));
  column = rand.RandCol;
  row = rand.RandRow;
  return true;
}

}  // namespace kw
