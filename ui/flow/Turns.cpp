#include "ui/flow/Turns.h"

#include <algorithm>
#include <string>

#include "game/BattleBob.h"
#include "game/Score.h"
#include "game/Seating.h"
#include "game/View.h"
#include "ui/MainWindowTexts.h"
#include "ui/Media.h"
#include "ui/flow/Game.h"

namespace kw {

void Turns::Fire(int board, int column, int row) {
  const int shooter = 3 - BoardOwner(board, game_.internet().seat());
  Land(board, column, row, game_.match().Fire(board, column, row, shooter));
}

void Turns::FireAnswered(int board, int column, int row, bool hit,
                         const std::optional<PlacementOutcome>& sunk) {
  const int shooter = 3 - BoardOwner(board, game_.internet().seat());
  Land(board, column, row, game_.match().FireAnswered(board, column, row, shooter, hit, sunk));
}

void Turns::Land(int board, int column, int row, const ShotOutcome& shot) {
  Match& match = game_.match();
  const int seat = game_.internet().seat();
  Player& owner = PlayerAt(BoardOwner(board, seat));
  owner.Answer(board, column, row);
  p_.sounds->PlaySound(media::kMissile, SoundMode::Wait);
  p_.ui->SetStatus(shot.hit ? kHitText : kMissedText);
  p_.sounds->PlaySound(shot.hit ? media::kHit : media::kMiss, SoundMode::Background);
  game_.painter().PaintMarks(board, GridOf(match, seat, handOverShowing_, board));
  owner.FiredAt(board, column, row);
  for (std::uint8_t type : shot.sunk) {
    if (board == 1 && seat == 0 && match.kind() == GameKind::SinglePlayer)
      bobsSinkings_.push_back({type, Coord{column, row}});
    p_.ui->SetStatus(
        SunkText(match.name(match.onTurn()), match.name(match.opponent()), ShipName(type)));
    p_.sounds->PlaySound(media::kBoatSunk, SoundMode::Background);
    if (type == kKeelwar) p_.sounds->PlaySound(media::kKeelWarSunk, SoundMode::Background);
  }
  // A shot that ends the game hands nothing on: at one machine it leaves a fresh game behind,
  // with nothing for Battle Bob to fire at.
  if (!shot.fleetDown) return HandOn();
  // Each machine tells its own player: at one machine the player on turn, in an internet game
  // the local player, who has lost when the sunk fleet is the own one.
  const int seated = SeatedPlayer(match, seat);
  if (BoardOwner(board, seat) == seated)
    DeclareLoss(seated);
  else
    DeclareVictory(seated);
}

void Turns::HandOn() {
  const int next = 3 - game_.match().onTurn();
  PlayerAt(next).BeforeTurn(next);
  EndTurn();
  PlayerAt(game_.match().onTurn()).OnTurn();
}

Player& Turns::PlayerAt(int seat) {
  const int local = game_.internet().seat();
  if (local != 0) return seat == local ? static_cast<Player&>(onlinePerson_) : peer_;
  // A loaded internet game goes on at one machine as a game between two people.
  if (game_.match().kind() != GameKind::SinglePlayer) return sharingPerson_;
  return seat == 2 ? static_cast<Player&>(battleBob_) : person_;
}

void Turns::EndTurn() {
  game_.match().PassTurn();
  ShowTurnMarker();
}

void Turns::ShowTurnMarker() {
  const bool left = BoardOf(game_.match().onTurn(), game_.internet().seat()) == 1;
  p_.ui->SetVisible(left ? Control::TurnMarker1 : Control::TurnMarker2, true);
  p_.ui->SetVisible(left ? Control::TurnMarker2 : Control::TurnMarker1, false);
}

void Turns::HandOver(int nextPlayer) {
  handOverShowing_ = true;
  game_.Repaint();
  p_.ui->ShowBox(AreYouReadyText(game_.match().name(nextPlayer)), kEndTurnCaption, BoxKind::Plain,
                 BoxButtons::Ok);
  handOverShowing_ = false;
}

void Turns::BeginGame() {
  level_ = chosenLevel_;
  bobsSinkings_.clear();
}

void Turns::BattleBobTurn() {
  const Match& match = game_.match();
  const Boards& boards = match.boards();
  if (level_ == BobLevel::Sharp) {
    // What a player at his seat knows: the marks, and each sinking announced; a loaded game
    // tells the ships sunk but not the shots that sank them.
    std::vector<Sighting::Sinking> sunk;
    for (int slot = 0; slot < kFleetSize; ++slot) {
      if (!match.sunk(1)[slot]) continue;
      const std::uint8_t type = kFleetTypes[slot];
      const auto seen = std::find_if(bobsSinkings_.begin(), bobsSinkings_.end(),
                                     [type](const Sighting::Sinking& s) { return s.type == type; });
      sunk.push_back(seen != bobsSinkings_.end() ? *seen : Sighting::Sinking{type, std::nullopt});
    }
    const RandomDraw& draw = draws_.Next();  // among equally good cells, as the clock falls
    const std::optional<Coord> target =
        SharpTarget(SightingOf(boards, 1, sunk),
                    static_cast<std::uint32_t>(draw.RandCol * kGridSize + draw.RandRow));
    if (target)
      Fire(1, target->column, target->row);
    else
      HandOn();
    return;
  }
  std::optional<Coord> target = BattleBobTarget(boards);
  // Only a loaded game can leave board 1 without an open cell; drawing would never end.
  if (!target && HasOpenCell(boards)) {
    const RandomDraw* draw = nullptr;
    do draw = &draws_.Next();
    while (!OpenForShot(boards(1, draw->RandCol, draw->RandRow).State));
    target = Coord{draw->RandCol, draw->RandRow};
  }
  // Battle Bob's sinkings are announced as his, and his last one wins him the game.
  if (target)
    Fire(1, target->column, target->row);
  else
    HandOn();
}

void Turns::DeclareVictory(int winner) {
  // In a fair game the win waits until the other side's fleet has been opened and checked.
  if (game_.fair().HoldsWin(winner)) return;
  ClaimVictory(winner);
}

void Turns::ClaimVictory(int winner) {
  Match& match = game_.match();
  p_.sounds->PlaySound(media::kGameBoardSet, SoundMode::Wait);
  p_.ui->ShowBox(WinnerText(match.name(winner)), kCongratulationsCaption, BoxKind::Plain,
                 BoxButtons::Ok);
  const std::int32_t score = WinningScore(match.tally(winner));
  p_.ui->ShowBox(std::to_string(score), kAppTitle, BoxKind::Plain, BoxButtons::Ok);
  game_.scores().EnterWin(match.name(winner), score);
  if (game_.internet().seat() != 0) {
    // Both fleets stay on show, the connection stays and the chat goes on.
    match.End();
    match.EndShooting();
    game_.Repaint();
    return;
  }
  game_.ResetGame();
  match.End();
  // The reset made player 1 current; the markers follow, whoever fired the last shot.
  p_.ui->SetVisible(Control::TurnMarker1, true);
  p_.ui->SetVisible(Control::TurnMarker2, false);
}

void Turns::DeclareLoss(int loser) {
  Match& match = game_.match();
  p_.sounds->PlaySound(media::kSubSunk, SoundMode::Wait);
  p_.ui->ShowBox(DefeatedText(match.name(loser)), kMessageCaption, BoxKind::Plain, BoxButtons::Ok);
  match.End();
  if (game_.internet().seat() == 0) return;
  match.EndShooting();
  game_.Repaint();
}

}  // namespace kw
