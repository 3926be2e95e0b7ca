#include "ui/flow/MainLogic.h"

namespace kw {

namespace {

// The four neighbours of an examined cell, in the order the rules look at them.
struct Around {
  bool hit[4] = {};        // right, left, below, above
  bool untouched[4] = {};  // a neighbour off the grid is neither
};
constexpr int kRight = 0, kLeft = 1, kBelow = 2, kAbove = 3;
constexpr int kDc[4] = {1, -1, 0, 0};
constexpr int kDr[4] = {0, 0, 1, -1};

Around Look(const Boards& board, int column, int row) {
  Around a;
  for (int n = 0; n < 4; ++n) {
    const int c = column + kDc[n], r = row + kDr[n];
    if (!OnGrid(c, r)) continue;
    a.hit[n] = board(1, c, r).State == kHit;
    a.untouched[n] = board(1, c, r).State == kUntouched;
  }
  return a;
}

// Pass 1 extends a line of hits at its open end; pass 2 probes beside a lone hit. Only the
// marks on board 1 count: Battle Bob never looks at the ships.
bool SearchTarget(const Boards& board, int& column, int& row) {
  for (int pass = 1; pass <= 2; ++pass)
    for (int c = 0; c < kGridSize; ++c)
      for (int r = 0; r < kGridSize; ++r) {
        if (board(1, c, r).State != kHit) continue;
        const Around a = Look(board, c, r);
        int target = -1;
        if (pass == 1) {
          if (a.hit[kRight] && a.untouched[kLeft])
            target = kLeft;
          else if (a.hit[kLeft] && a.untouched[kRight])
            target = kRight;
          else if (a.hit[kBelow] && a.untouched[kAbove])
            target = kAbove;
          else if (a.hit[kAbove] && a.untouched[kBelow])
            target = kBelow;
        } else if (!(a.hit[kRight] || a.hit[kLeft] || a.hit[kBelow] || a.hit[kAbove])) {
          for (int n = 0; n < 4 && target < 0; ++n)
            if (a.untouched[n]) target = n;
        }
        if (target >= 0) {
          column = c + kDc[target];
          row = r + kDr[target];
          return true;
        }
      }
  return false;
}

}  // namespace

void MainLogic::DoComputerTurn() {
  int column = 0, row = 0;
  if (SearchTarget(s.Board, column, row) || GetShotCoord(column, row)) {
    CannonFired(1, column, row);
    // Battle Bob's sinkings are announced as his, and his last one wins him the game; the new
    // game then starts with player 1, so the turn does not pass.
    if (CheckBoard(1)) return;
  }
  EndTurn();
}

bool MainLogic::GetShotCoord(int& column, int& row) {
  auto open = [&](int c, int r) {
    const std::uint8_t state = s.Board(1, c, r).State;
    return state != kHit && state != kMiss;
  };
  bool any = false;
  for (int c = 0; c < kGridSize && !any; ++c)
    for (int r = 0; r < kGridSize && !any; ++r) any = open(c, r);
  // Only a loaded game can leave board 1 without an open cell; drawing would never end.
  if (!any) return false;
  do RandomGenerate();
  while (!open(rand.RandCol, rand.RandRow));
  column = rand.RandCol;
  row = rand.RandRow;
  return true;
}

}  // namespace kw
