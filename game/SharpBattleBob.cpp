#include "game/SharpBattleBob.h"

#include <algorithm>

namespace kw {

namespace {

constexpr int kCells = kGridSize * kGridSize;
inline int Index(int column, int row) { return column * kGridSize + row; }

// A ship's cells, from one end: along a row or down a column.
struct Lay {
  int column = 0;
  int row = 0;
  bool alongRow = false;
  int length = 0;
  int Cell(int k) const { return alongRow ? Index(column + k, row) : Index(column, row + k); }
};

template <typename Visit>
void EachLay(int length, Visit visit) {
  for (int along = 0; along < 2; ++along)
    for (int column = 0; column < kGridSize; ++column)
      for (int row = 0; row < kGridSize; ++row) {
        const bool alongRow = along == 0;
        if ((alongRow ? column : row) + length > kGridSize) continue;
        if (length == 1 && !alongRow) continue;  // the same cell twice
        visit(Lay{column, row, alongRow, length});
      }
}

// Only the ways across one cell: far fewer than all of them.
template <typename Visit>
void EachLayThrough(int length, int cell, Visit visit) {
  const int column = cell / kGridSize, row = cell % kGridSize;
  for (int start = column - length + 1; start <= column; ++start)
    if (start >= 0 && start + length <= kGridSize) visit(Lay{start, row, true, length});
  if (length == 1) return;
  for (int start = row - length + 1; start <= row; ++start)
    if (start >= 0 && start + length <= kGridSize) visit(Lay{column, start, false, length});
}

int LengthOf(std::uint8_t type) { return ShipSpan(type) + 1; }

bool Open(const Sighting& s, const std::array<bool, kCells>& sunkCell, int cell) {
  return s.marks[cell] == kHit && !sunkCell[cell];
}

// How many hits still afloat no ship afloat could lie across: the fewer, the likelier the
// sunk ships lie as assumed.
int Unexplained(const Sighting& s, const std::array<bool, kCells>& sunkCell,
                const std::vector<std::uint8_t>& afloat) {
  std::array<bool, kCells> explained{};
  for (std::uint8_t type : afloat)
    EachLay(LengthOf(type), [&](const Lay& lay) {
      for (int k = 0; k < lay.length; ++k)
        if (s.marks[lay.Cell(k)] == kMiss || sunkCell[lay.Cell(k)]) return;
      for (int k = 0; k < lay.length; ++k) explained[lay.Cell(k)] = true;
    });
  int count = 0;
  for (int i = 0; i < kCells; ++i) count += Open(s, sunkCell, i) && !explained[i];
  return count;
}

// The cells of the sunk ships. Each lies on hits only, through the shot that sank it, apart
// from the others; where the hits allow more than one way, the way that leaves every other hit
// to a ship afloat is taken. Backtracks over the few ways there are.
class SunkShips {
 public:
  SunkShips(const Sighting& s, const std::vector<std::uint8_t>& afloat) : s_(s), afloat_(afloat) {}

  std::array<bool, kCells> Find() {
    Try(0);
    return best_;
  }

 private:
  void Try(std::size_t next) {
    if (tries_ > kMostTries || bestScore_ == 0) return;
    if (next == s_.sunk.size()) {
      ++tries_;
      const int score = Unexplained(s_, taken_, afloat_);
      if (score < bestScore_) {
        bestScore_ = score;
        best_ = taken_;
      }
      return;
    }
    const Sighting::Sinking& sinking = s_.sunk[next];
    const auto each = [&](auto visit) {
      if (sinking.at)
        EachLayThrough(LengthOf(sinking.type), Index(sinking.at->column, sinking.at->row), visit);
      else
        EachLay(LengthOf(sinking.type), visit);
    };
    each([&](const Lay& lay) {
      for (int k = 0; k < lay.length; ++k)
        if (s_.marks[lay.Cell(k)] != kHit || taken_[lay.Cell(k)]) return;
      for (int k = 0; k < lay.length; ++k) taken_[lay.Cell(k)] = true;
      Try(next + 1);
      for (int k = 0; k < lay.length; ++k) taken_[lay.Cell(k)] = false;
    });
  }

  static constexpr int kMostTries = 100;
  const Sighting& s_;
  const std::vector<std::uint8_t>& afloat_;
  std::array<bool, kCells> taken_{};
  std::array<bool, kCells> best_{};  // none placed, where no way fits them all
  int bestScore_ = kCells + 1;
  int tries_ = 0;
};

// While targeting: every way the ships afloat could lie so that together they cover every open
// hit, each ship through at least one of them, none across a miss, a sunk ship or another of
// them; each way counts one for each cell it leaves to fire at.
class Explanations {
 public:
  Explanations(const Sighting& s, const std::array<bool, kCells>& sunkCell,
               const std::vector<std::uint8_t>& afloat)
      : s_(s), sunkCell_(sunkCell), afloat_(afloat) {
    for (int i = 0; i < kCells; ++i)
      if (Open(s, sunkCell, i)) open_.push_back(i);
  }

  // False when nothing explains the hits.
  bool Count(std::array<std::uint64_t, kCells>& weight) {
    weight_ = &weight;
    Explain();
    return found_ > 0;
  }

 private:
  void Explain() {
    if (steps_++ > kMostSteps) return;
    int uncovered = -1;
    for (int cell : open_)
      if (!covered_[cell]) {
        uncovered = cell;
        break;
      }
    if (uncovered < 0) {
      ++found_;
      // Each further ship that the hits call for is some hundred times less likely: the ships
      // left over have that many fewer ways to lie.
      const std::uint64_t w = std::uint64_t{1} << (7 * (kFleetSize - chosen_.size()));
      for (const Lay& lay : chosen_)
        for (int k = 0; k < lay.length; ++k)
          if (s_.marks[lay.Cell(k)] == kUntouched) (*weight_)[lay.Cell(k)] += w;
      return;
    }
    for (std::size_t i = 0; i < afloat_.size(); ++i) {
      if (used_[i]) continue;
      EachLayThrough(LengthOf(afloat_[i]), uncovered, [&](const Lay& lay) {
        for (int k = 0; k < lay.length; ++k) {
          const int cell = lay.Cell(k);
          if (s_.marks[cell] == kMiss || sunkCell_[cell] || taken_[cell]) return;
        }
        std::vector<int> newly;
        for (int k = 0; k < lay.length; ++k) {
          taken_[lay.Cell(k)] = true;
          if (s_.marks[lay.Cell(k)] == kHit && !covered_[lay.Cell(k)]) {
            covered_[lay.Cell(k)] = true;
            newly.push_back(lay.Cell(k));
          }
        }
        used_[i] = true;
        chosen_.push_back(lay);
        Explain();
        chosen_.pop_back();
        used_[i] = false;
        for (int k = 0; k < lay.length; ++k) taken_[lay.Cell(k)] = false;
        for (int cell : newly) covered_[cell] = false;
      });
    }
  }

  static constexpr int kMostSteps = 20000;
  const Sighting& s_;
  const std::array<bool, kCells>& sunkCell_;
  const std::vector<std::uint8_t>& afloat_;
  std::vector<int> open_;
  std::array<bool, kCells> covered_{}, taken_{};
  std::array<bool, kFleetSize> used_{};
  std::vector<Lay> chosen_;
  std::array<std::uint64_t, kCells>* weight_ = nullptr;
  int found_ = 0;
  int steps_ = 0;
};

}  // namespace

Sighting SightingOf(const Boards& boards, int board, const std::vector<Sighting::Sinking>& sunk) {
  Sighting s;
  for (int column = 0; column < kGridSize; ++column)
    for (int row = 0; row < kGridSize; ++row) {
      const std::uint8_t state = boards(board, column, row).State;
      s.marks[Index(column, row)] = state == kHit || state == kMiss ? state : kUntouched;
    }
  s.sunk = sunk;
  return s;
}

std::optional<Coord> SharpTarget(const Sighting& s, std::uint32_t pick) {
  std::vector<std::uint8_t> afloat;
  for (std::uint8_t type : kFleetTypes) {
    const bool sunk = std::any_of(s.sunk.begin(), s.sunk.end(),
                                  [type](const Sighting::Sinking& k) { return k.type == type; });
    if (!sunk) afloat.push_back(type);
  }
  // Hits that belong to a sunk ship tell nothing more; the others are a ship still afloat.
  const std::array<bool, kCells> sunkCell = SunkShips(s, afloat).Find();
  bool open = false;
  for (int i = 0; i < kCells; ++i) open = open || Open(s, sunkCell, i);

  // The chance that a ship afloat lies across each cell, each ship counted alone: its ways across
  // the cell over all its ways. To hunt with, and to choose among equals.
  std::array<double, kCells> across{};
  for (std::uint8_t type : afloat) {
    std::array<int, kCells> ways{};
    int all = 0;
    EachLay(LengthOf(type), [&](const Lay& lay) {
      for (int k = 0; k < lay.length; ++k)
        if (s.marks[lay.Cell(k)] == kMiss || sunkCell[lay.Cell(k)]) return;
      ++all;
      for (int k = 0; k < lay.length; ++k) ++ways[lay.Cell(k)];
    });
    for (int i = 0; i < kCells && all > 0; ++i) across[i] += static_cast<double>(ways[i]) / all;
  }
  // Around open hits, the ways that explain them; hits that nothing explains any more (a loaded
  // game) leave the hunt.
  std::array<std::uint64_t, kCells> through{};
  const bool targeting = open && Explanations(s, sunkCell, afloat).Count(through);
  std::array<double, kCells> weight{};
  for (int i = 0; i < kCells; ++i)
    weight[i] = (targeting ? static_cast<double>(through[i]) * 64.0 : 0.0) + across[i];

  double best = 0;
  std::vector<int> ties;
  for (int i = 0; i < kCells; ++i) {
    if (s.marks[i] != kUntouched) continue;
    if (weight[i] > best) {
      best = weight[i];
      ties.clear();
    }
    if (weight[i] == best) ties.push_back(i);
  }
  if (ties.empty()) return std::nullopt;
  const int chosen = ties[pick % ties.size()];
  return Coord{chosen / kGridSize, chosen % kGridSize};
}

}  // namespace kw
