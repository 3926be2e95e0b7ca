/*
 * Picks an aimed shot purely from the State marks on board 1, with nothing remembered between
 * calls. BattleBobTarget finds a hit, Look sorts its neighbours into hit and untouched, and the
 * chosen direction index is turned back into a cell.
 */
#include "game/BattleBob.h"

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

}  // namespace

std::optional<Coord> BattleBobTarget(const Boards& board) {
  // Pass 2 starts only after pass 1 has failed on the whole board, so a line anywhere wins over a
  // lone hit scanned earlier.
  for (int pass = 1; pass <= 2; ++pass)
    for (int c = 0; c < kGridSize; ++c)
      for (int r = 0; r < kGridSize; ++r) {
        if (board(1, c, r).State != kHit) continue;
        const Around a = Look(board, c, r);
        int target = -1;
        if (pass == 1) {
          // With only (3,4) and (4,4) hit, the scan meets (3,4) first and aims at (2,4). If that
          // is a miss, (4,4) is examined next and gives (5,4).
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
        if (target >= 0) return Coord{c + kDc[target], r + kDr[target]};
      }
  return std::nullopt;
}

// A kCandidate cell counts as open here, although BattleBobTarget aims only at kUntouched cells.
bool HasOpenCell(const Boards& boards) {
  for (int c = 0; c < kGridSize; ++c)
    for (int r = 0; r < kGridSize; ++r)
      if (OpenForShot(boards(1, c, r).State)) return true;
  return false;
}

}  // namespace kw
