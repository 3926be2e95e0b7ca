#include <string>

#include "game/Fleet.h"
#include "game/Score.h"
#include "game/Seating.h"
#include "game/Shot.h"
#include "game/Sink.h"
#include "ui/MainWindowTexts.h"
#include "ui/Media.h"
#include "ui/flow/MainLogic.h"

namespace kw {

void MainLogic::CannonFired(int board, int column, int row) {
  p_.sounds->PlaySound(media::kMissile, SoundMode::Wait);
  const int shooter = 3 - BoardOwner(s, board);
  TCell& cell = s.Board(board, column, row);
  const ShotResult shot = ResolveShot(cell);
  cell.State = shot.state;
  p_.ui->SetStatus(shot.hit ? kHitText : kMissedText);
  p_.sounds->PlaySound(shot.hit ? media::kHit : media::kMiss, SoundMode::Background);
  s.Tally[shooter] += shot.tallyChange;
  PaintCellStates(board);
}

void MainLogic::Fire(int board, int column, int row) {
  CannonFired(board, column, row);
  PlayerAt(BoardOwner(s, board)).FiredAt(board, column, row);
  // A shot that ends the game hands nothing on: at one machine it leaves a fresh game behind,
  // with nothing for Battle Bob to fire at.
  if (CheckBoard(board)) return;
  HandOn();
}

void MainLogic::HandOn() {
  const int next = 3 - s.CurrentPlayer;
  PlayerAt(next).BeforeTurn(next);
  EndTurn();
  PlayerAt(s.CurrentPlayer).OnTurn();
}

Player& MainLogic::PlayerAt(int seat) {
  if (InternetSeats(s)) return seat == SeatOf(s.Role) ? static_cast<Player&>(person_) : peer_;
  // A loaded internet game goes on at one machine as a game between two people.
  if (s.GameType != GameKind::SinglePlayer) return sharingPerson_;
  return seat == 2 ? static_cast<Player&>(battleBob_) : person_;
}

bool MainLogic::CheckBoard(int board) {
  FleetFlags& sunk = s.Sunk[board];
  for (int slot = 0; slot < kFleetSize; ++slot) {
    if (sunk[slot]) continue;
    const int type = kFleetTypes[slot];
    sunk[slot] = CheckSink(board, type);
    if (sunk[slot] && type == kKeelwar)
      p_.sounds->PlaySound(media::kKeelWarSunk, SoundMode::Background);
  }
  if (!AllSet(sunk)) return false;
  // Each machine tells its own player: at one machine the player on turn, in an internet game
  // the local player, who has lost when the sunk fleet is the own one.
  const int seated = SeatedPlayer(s);
  if (BoardOwner(s, board) == seated)
    DeclareLoss(seated);
  else
    DeclareVictory(seated);
  return true;
}

bool MainLogic::CheckSink(int board, int type) {
  if (!IsSunk(s.Board, board, type)) return false;
  p_.ui->SetStatus(
      SunkText(s.PlayerNames[s.CurrentPlayer], s.PlayerNames[s.Opponent], ShipName(type)));
  p_.sounds->PlaySound(media::kBoatSunk, SoundMode::Background);
  return true;
}

void MainLogic::DeclareVictory(int winner) {
  p_.sounds->PlaySound(media::kGameBoardSet, SoundMode::Wait);
  p_.ui->MessageBox(WinnerText(s.PlayerNames[winner]), kCongratulationsCaption, BoxKind::Plain,
                    BoxButtons::Ok);
  const std::int32_t score = WinningScore(s.Tally[winner]);
  p_.ui->MessageBox(std::to_string(score), kAppTitle, BoxKind::Plain, BoxButtons::Ok);
  searchScores(score, winner);
  // Once the score has been seen: a crash or a kill after it loses no win.
  SaveWonScore();
  if (InternetSeats(s)) {
    EndInternetGame();  // both fleets stay on show and the chat goes on
    return;
  }
  ResetGame();
  s.GameOver = true;
  // The reset made player 1 current; the markers follow, whoever fired the last shot.
  p_.ui->SetVisible(Control::TurnMarker1, true);
  p_.ui->SetVisible(Control::TurnMarker2, false);
}

void MainLogic::DeclareLoss(int loser) {
  p_.sounds->PlaySound(media::kSubSunk, SoundMode::Wait);
  p_.ui->MessageBox(DefeatedText(s.PlayerNames[loser]), kMessageCaption, BoxKind::Plain,
                    BoxButtons::Ok);
  s.GameOver = true;
  if (InternetSeats(s)) EndInternetGame();
}

}  // namespace kw
