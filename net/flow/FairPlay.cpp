#include "net/flow/FairPlay.h"

#include <string>

#include "game/Fleet.h"
#include "game/Seating.h"
#include "net/FairWire.h"
#include "net/NetTexts.h"
#include "net/WireCodec.h"
#include "ui/flow/Game.h"

namespace kw {

namespace {

std::string_view FaultText(fair::Fault fault) {
  switch (fault) {
    case fair::Fault::FalseAnswer: return net::kFaultFalseAnswer;
    case fair::Fault::BadOpening: return net::kFaultBadOpening;
    case fair::Fault::IllegalFleet: return net::kFaultIllegalFleet;
    case fair::Fault::UnannouncedSink: return net::kFaultUnannouncedSink;
    case fair::Fault::SilentDrop: return net::kFaultSilentDrop;
    case fair::Fault::Malformed: break;
  }
  return net::kFaultMalformed;
}

}  // namespace

fair::Sha256 FairPlay::Hash() const { return Sha256Through(p_.crypto); }

void FairPlay::Reset() {
  on_ = false;
  failed_ = false;
  own_.reset();
  peer_.reset();
  announced_ = {};
  ownOpened_ = false;
  peerOpened_ = false;
  aimed_.reset();
  heldWinner_ = 0;
}

void FairPlay::Begin() {
  Reset();
  const std::string code = p_.net ? p_.net->PrivateCode() : std::string();
  on_ = !code.empty() && p_.crypto;
  // Noted, not brought up: the game screen stays as it always is at the start.
  if (on_) game_.chat().Note(net::PrivateGameText(code));
}

void FairPlay::Commit() {
  const int seat = game_.internet().seat();
  FairCrypto* crypto = p_.crypto;
  own_ = fair::Conceal(game_.match().boards(), BoardOf(seat, seat),
                       [crypto] { return crypto->NewSalt(); });
  game_.internet().Send(wire::EncodeCommitment(fair::CommitTo(*own_, Hash())));
}

void FairPlay::Aim(int board, int column, int row) {
  aimed_ = Aimed{board, {column, row}};
  game_.internet().SendShot(board, column, row);
}

void FairPlay::Answer(int board, int column, int row) {
  if (!on_ || failed_ || !own_) return;
  const Match& match = game_.match();
  wire::Answer answer{own_->cells[fair::CellIndex({column, row})], std::nullopt};
  // A ship is announced with the shot that finished it, and only then.
  for (int slot = 0; slot < kFleetSize; ++slot) {
    if (announced_[slot] || !match.sunk(board)[slot]) continue;
    announced_[slot] = true;
    answer.sunk = own_->ships[slot];
  }
  game_.internet().Send(wire::EncodeAnswer(answer));
  if (AllSet(announced_)) OpenOwnFleet();
}

void FairPlay::OpenOwnFleet() {
  if (ownOpened_ || !own_) return;
  ownOpened_ = true;
  game_.internet().Send(wire::EncodeOpening(*own_));
}

bool FairPlay::Receive(std::string_view tag, std::string_view body) {
  if (!on_) return false;
  if (tag == wire::kPlaceTag) {
    // No fleet crosses in a fair game.
    if (!failed_) Fail(fair::Fault::Malformed);
    return true;
  }
  if (tag != wire::kCommitTag && tag != wire::kAnswerTag && tag != wire::kOpenTag) return false;
  if (failed_) return true;
  if (tag == wire::kCommitTag)
    ReceiveCommitment(body);
  else if (tag == wire::kAnswerTag)
    ReceiveAnswer(body);
  else
    ReceiveOpening(body);
  return true;
}

void FairPlay::ReceiveCommitment(std::string_view body) {
  const std::optional<fair::Commitment> commitment = wire::ParseCommitment(body);
  // One commitment, before the first shot.
  if (!commitment || peer_ || game_.match().playing()) return Fail(fair::Fault::Malformed);
  peer_.emplace(*commitment);
}

void FairPlay::ReceiveAnswer(std::string_view body) {
  const std::optional<wire::Answer> answer = wire::ParseAnswer(body);
  if (!answer || !peer_) return Fail(fair::Fault::Malformed);
  // An answer to no shot, or to another cell, is no answer to the shot that is waiting.
  if (!aimed_ || answer->cell.cell != aimed_->cell) return Fail(fair::Fault::FalseAnswer);
  if (std::optional<fair::Fault> fault = peer_->Answer(answer->cell, answer->sunk, Hash()))
    return Fail(*fault);
  const Aimed aimed = *aimed_;
  aimed_.reset();
  std::optional<PlacementOutcome> sunk;
  if (answer->sunk)
    sunk = PlacementOutcome{answer->sunk->type, answer->sunk->first, answer->sunk->last};
  game_.turns().FireAnswered(aimed.board, aimed.cell.column, aimed.cell.row, answer->cell.ship,
                             sunk);
  game_.Repaint();
}

void FairPlay::ReceiveOpening(std::string_view body) {
  const std::optional<fair::SecretFleet> opened = wire::ParseOpening(body);
  // The fleet is opened once the game has a winner: the loser first, then the winner.
  if (!opened || !peer_ || peerOpened_ || (!heldWinner_ && !ownOpened_))
    return Fail(fair::Fault::Malformed);
  if (std::optional<fair::Fault> fault = peer_->FinalCheck(*opened, Hash())) return Fail(*fault);
  peerOpened_ = true;
  // Their whole fleet goes onto its board, for the end's view of both fleets.
  const int seat = game_.internet().seat();
  for (const fair::ShipOpening& ship : opened->ships)
    game_.match().Place(BoardOf(3 - seat, seat), ship.type, ship.first, ship.last);
  OpenOwnFleet();
  if (const int winner = heldWinner_) {
    heldWinner_ = 0;
    game_.turns().ClaimVictory(winner);
    return;
  }
  game_.Repaint();
}

bool FairPlay::HoldsWin(int winner) {
  if (!on_ || peerOpened_) return false;
  heldWinner_ = winner;
  return true;
}

bool FairPlay::OnLinkLost() {
  if (!on_ || failed_) return false;
  const bool due = aimed_ || heldWinner_ || (ownOpened_ && !peerOpened_);
  if (due) Fail(fair::Fault::SilentDrop);
  return due;
}

bool FairPlay::finished() const {
  return game_.match().over() && (!on_ || failed_ || (ownOpened_ && peerOpened_));
}

void FairPlay::Restore(const resume::ResumedGame& resumed) {
  Reset();
  on_ = true;
  own_ = resumed.own;
  peer_ = resumed.peer;
  announced_ = resumed.announced;
  // The shot waits for its answer, which the friend sends again once back.
  if (resumed.aimed) aimed_ = Aimed{1, *resumed.aimed};
}

void FairPlay::Fail(fair::Fault fault) {
  failed_ = true;
  aimed_.reset();
  heldWinner_ = 0;
  const std::string_view text = FaultText(fault);
  p_.sounds->Beep();
  p_.ui->ShowBox(text, net::kErrorCaption, BoxKind::Error, BoxButtons::Ok);
  p_.ui->SetStatus(text);
  game_.chat().Post(Tr(text));
  // No more shots, and no score for anyone: the connection stays for the chat.
  Match& match = game_.match();
  match.End();
  match.EndShooting();
  game_.Repaint();
}

}  // namespace kw
