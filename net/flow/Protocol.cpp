#include <algorithm>
#include <string>

#include "game/Fleet.h"
#include "game/Seating.h"
#include "game/ShipFits.h"
#include "net/NetTexts.h"
#include "net/WireCodec.h"
#include "ui/flow/MainLogic.h"

namespace kw {

namespace {

// A straight ship of the type's length whose cells are all free.
bool Fits(const Boards& board, int player, const wire::Placement& ship) {
  return ShipFits(board, player, {ship.c1, ship.r1}, {ship.c2, ship.r2}, ShipSpan(ship.type) + 1);
}

}  // namespace

void MainLogic::DecodeData(std::string_view text) {
  const wire::Split split = wire::SplitTag(text);
  if (split.tag == wire::kChatTag)
    DecodeMessage(split.body);
  else if (split.tag == wire::kPlaceTag)
    ApplyPeerPlacement(split.body);
  else if (split.tag == wire::kMoveTag)
    ApplyPeerShot(split.body);
  else if (split.tag == wire::kOtherTag)
    DecodeOther(split.body);
  else
    NoteInvalidMessage();
}

void MainLogic::DecodeMessage(std::string_view body) {
  const std::optional<wire::ChatLine> line = wire::ParseChat(body);
  if (!line) return NoteInvalidMessage();
  PostMessage(line->text);
}

// The opponent's ship goes onto its board and nowhere else: the local placement, its flags and
// buttons belong to the local player, who may still be placing.
void MainLogic::ApplyPeerPlacement(std::string_view body) {
  const std::optional<wire::Placement> ship = wire::ParsePlace(body);
  const int board = BoardOf(s, 3 - SeatOf(s.Role));
  if (!ship || !InternetSeats(s) || s.GameOver || s.OpponentDonePlacing || ship->board != board ||
      HasShip(s.Board, board, ship->type) || !Fits(s.Board, board, *ship))
    return NoteInvalidMessage();
  if (ship->c1 == ship->c2)
    PlaceVertical(board, ship->c1, std::min(ship->r1, ship->r2), std::max(ship->r1, ship->r2),
                  ship->type);
  else
    PlaceHorizontal(board, ship->r1, std::min(ship->c1, ship->c2), std::max(ship->c1, ship->c2),
                    ship->type);
  PaintGame();
}

// A shot counts only once both fleets are complete, on the opponent's turn, at an untouched
// cell of the local fleet; it may come before the local player has pressed Play.
void MainLogic::ApplyPeerShot(std::string_view body) {
  const std::optional<wire::Move> move = wire::ParseMove(body);
  const int board = BoardOf(s, SeatOf(s.Role));
  if (!move || !InternetSeats(s) || s.GameOver || !s.LocalDonePlacing || !s.OpponentDonePlacing ||
      s.CurrentPlayer != 3 - SeatOf(s.Role) || move->target != board ||
      s.Board(board, move->column, move->row).State != kUntouched)
    return NoteInvalidMessage();
  Fire(board, move->column, move->row);
}

void MainLogic::DecodeOther(std::string_view body) {
  const std::optional<wire::Other> other = wire::ParseOther(body);
  if (!other || s.Role == InternetRole::None) return NoteInvalidMessage();
  if (const auto* notice = std::get_if<wire::NameNotice>(&*other)) {
    const int opponent = 3 - SeatOf(s.Role);
    s.PlayerNames[opponent] = notice->name;
    // The name may come while the dialog is still up, before the internet handlers are bound.
    p_.ui->SetCaption(
        BoardOf(opponent, SeatOf(s.Role)) == 1 ? Control::Player1Name : Control::Player2Name,
        notice->name);
    return;
  }
  // The ready notice: the opponent's whole fleet has to be here first, and it comes once.
  if (!InternetSeats(s) || s.GameOver || s.OpponentDonePlacing ||
      !WholeFleet(s.Board, BoardOf(s, 3 - SeatOf(s.Role))))
    return NoteInvalidMessage();
  s.OpponentDonePlacing = true;
  if (s.LocalDonePlacing) BeginInternetPlay();
}

void MainLogic::EncodeMove(int board, int column, int row) {
  SendData(wire::EncodeMove(board, column, row));
}

void MainLogic::EncodePlace(int board, std::uint8_t type, int c1, int r1, int c2, int r2) {
  SendData(wire::EncodePlace(board, type, c1, r1, c2, r2));
}

void MainLogic::NoteInvalidMessage() {
  if (invalidNoted) return;
  invalidNoted = true;
  PostMessage(net::kInvalidMessageNote);
}

}  // namespace kw
