#include <string>

#include "ui/Media.h"
#include "ui/flow/MainLogic.h"

namespace kw {

void MainLogic::CannonFired(int board, int column, int row) {
  p_.sounds->PlaySound(media::kMissile, SoundMode::Wait);
  const int shooter = 3 - BoardOwner(board);
  TCell& cell = s.Board(board, column, row);
  if (cell.ShipType != kNoShip) {
    cell.State = kHit;
    p_.ui->SetStatus("Hit!");
    p_.sounds->PlaySound(media::kHit, SoundMode::Background);
    ++s.Tally[shooter];
  } else {
    cell.State = kMiss;
    p_.ui->SetStatus("Missed.");
    p_.sounds->PlaySound(media::kMiss, SoundMode::Background);
    --s.Tally[shooter];
  }
  PaintCellStates(board);
}

bool MainLogic::CheckBoard(int board) {
  FleetFlags& sunk = s.Sunk[board];
  for (int slot = 0; slot < 5; ++slot) {
    if (sunk[slot]) continue;
    const int type = kFleetOrder[slot];
    sunk[slot] = CheckSink(board, type);
    if (sunk[slot] && type == kKeelwar)
      p_.sounds->PlaySound(media::kKeelWarSunk, SoundMode::Background);
  }
  for (bool flag : sunk)
    if (!flag) return false;
  // Each machine tells its own player: at one machine the player on turn, in an internet game
  // the local player, who has lost when the sunk fleet is the own one.
  const int seated = SeatedPlayer();
  if (BoardOwner(board) == seated)
    DeclareLoss(seated);
  else
    DeclareVictory(seated);
  return true;
}

bool MainLogic::CheckSink(int board, int type) {
  const TCell* found = nullptr;
  for (int column = 0; column < kGridSize && !found; ++column)
    for (int row = 0; row < kGridSize && !found; ++row)
      if (s.Board(board, column, row).ShipType == type) found = &s.Board(board, column, row);
  // A ship that is not on the board cannot have been sunk.
  if (!found) return false;

  const int c1 = found->StartCol, r1 = found->StartRow;
  const int c2 = found->EndCol, r2 = found->EndRow;
  const int bearing = GetBearing(c1, r1, c2, r2);
  const bool alongRow = bearing == 3 || bearing == 1;
  const int from = alongRow ? c1 : r1;
  const int to = alongRow ? c2 : r2;
  const int step = to >= from ? 1 : -1;
  for (int i = from;; i += step) {
    const TCell& cell = alongRow ? s.Board(board, i, r1) : s.Board(board, c1, i);
    if (cell.State != kHit) return false;
    if (i == to) break;
  }

  p_.ui->SetStatus(s.PlayerNames[s.CurrentPlayer] + " you sunk " + s.PlayerNames[s.Opponent] +
                   "s " + ShipName(type) + "!");
  p_.sounds->PlaySound(media::kBoatSunk, SoundMode::Background);
  return true;
}

void MainLogic::DeclareVictory(int winner) {
  p_.sounds->PlaySound(media::kGameBoardSet, SoundMode::Wait);
  p_.ui->MessageBox(s.PlayerNames[winner] + " you are the winner!", "Congratulations",
                    BoxKind::Plain, BoxButtons::Ok);
  std::int32_t score = s.Tally[winner] * 1000;
  if (score < 0) score = 0;
  p_.ui->MessageBox(std::to_string(score), kAppTitle, BoxKind::Plain, BoxButtons::Ok);
  searchScores(score, winner);
  if (InternetSeats()) {
    EndInternetGame();  // both fleets stay on show and the chat goes on
    return;
  }
  ResetGame();
  s.GameOver = true;
  // The reset made player 1 current; the markers follow, whoever fired the last shot.
  p_.ui->SetVisible(Control::ShapeP1, true);
  p_.ui->SetVisible(Control::ShapeP2, false);
}

void MainLogic::DeclareLoss(int loser) {
  p_.sounds->PlaySound(media::kSubSunk, SoundMode::Wait);
  p_.ui->MessageBox(s.PlayerNames[loser] + " you have been defeated!", "Message", BoxKind::Plain,
                    BoxButtons::Ok);
  s.GameOver = true;
  if (InternetSeats()) EndInternetGame();
}

}  // namespace kw
