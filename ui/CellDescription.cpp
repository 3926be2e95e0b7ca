#include "ui/CellDescription.h"

#include "game/Seating.h"
#include "ui/MainWindowTexts.h"

namespace kw {

std::string CellName(int column, int row) {
  return std::string(1, static_cast<char>('A' + column)) + std::to_string(row + 1);
}

std::string DescribeCell(const GameState& s, int board, int column, int row) {
  std::string text = CellName(column, row);
  text += kCellSeparator;
  if (!OnGrid(column, row)) return text + std::string(kCellUnknown);
  const TCell& cell = s.Board(board, column, row);
  const bool shown = FleetShown(s, board);
  if (shown && ValidShipType(cell.ShipType)) {
    // Against Battle Bob the player at the screen is always player 1.
    const int viewer = s.GameType == GameKind::SinglePlayer ? 1 : SeatedPlayer(s);
    const int owner = BoardOwner(s, board);
    const std::string ship = ShipName(cell.ShipType);
    text += owner == viewer ? YourShipText(ship) : TheirShipText(s.PlayerNames[owner], ship);
    if (cell.State == kHit) text += std::string(kCellSeparator) + std::string(kCellHit);
    return text;
  }
  switch (cell.State) {
    case kHit: return text + std::string(kCellHit);
    case kMiss: return text + std::string(kCellMiss);
    case kCandidate: return text + std::string(kCellEndPoint);
    default: return text + std::string(shown ? kCellWater : kCellUnknown);
  }
}

}  // namespace kw
