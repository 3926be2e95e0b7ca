#include <algorithm>
#include <cstdlib>
#include <string>

#include "game/Seating.h"
#include "net/NetTexts.h"
#include "net/WireCodec.h"
#include "ui/flow/MainLogic.h"

namespace kw {

namespace {

// A ship of the given type lies on the board.
bool HasShip(const Boards& board, int player, int type) {
  for (int column = 0; column < kGridSize; ++column)
    for (int row = 0; row < kGridSize; ++row)
      if (board(player, column, row).ShipType == type) return true;
  return false;
}

bool WholeFleet(const Boards& board, int player) {
  for (std::uint8_t type : kFleetOrder)
    if (!HasShip(board, player, type)) return false;
  return true;
}

// A straight ship of the type's length whose cells are all free.
bool Fits(const Boards& board, int player, const wire::Placement& ship) {
  if (ship.c1 != ship.c2 && ship.r1 != ship.r2) return false;
  const int length = std::max(std::abs(ship.c2 - ship.c1), std::abs(ship.r2 - ship.r1)) + 1;
  if (length != SizeSelect(ship.type) + 1) return false;
  for (int column = std::min(ship.c1, ship.c2); column <= std::max(ship.c1, ship.c2); ++column)
    for (int row = std::min(ship.r1, ship.r2); row <= std::max(ship.r1, ship.r2); ++row)
      if (board(player, column, row).ShipType != kNoShip) return false;
  return true;
}

}  // namespace

void MainLogic::DecodeData(std::string_view text) {
  const wire::Split split = wire::SplitTag(text);
  if (split.tag == wire::kChatTag)
    DecodeMessage(split.body);
  else if (split.tag == wire::kPlaceTag)
    DecodePlace(split.body);
  else if (split.tag == wire::kMoveTag)
    DecodeMove(split.body);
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
void MainLogic::DecodePlace(std::string_view body) {
  const std::optional<wire::Placement> ship = wire::ParsePlace(body);
  const int board = BoardOf(3 - Role);
  if (!ship || !InternetSeats() || s.GameOver || s.OpponentDonePlacing || ship->board != board ||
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
void MainLogic::DecodeMove(std::string_view body) {
  const std::optional<wire::Move> move = wire::ParseMove(body);
  const int board = BoardOf(Role);
  if (!move || !InternetSeats() || s.GameOver || !s.LocalDonePlacing || !s.OpponentDonePlacing ||
      s.CurrentPlayer != 3 - Role || move->target != board ||
      s.Board(board, move->column, move->row).State != kUntouched)
    return NoteInvalidMessage();
  CannonFired(board, move->column, move->row);
  CheckBoard(board);
  if (!s.GameOver) EndTurn();
}

void MainLogic::DecodeOther(std::string_view body) {
  const std::optional<wire::Other> other = wire::ParseOther(body);
  if (!other || (Role != 1 && Role != 2)) return NoteInvalidMessage();
  if (const auto* notice = std::get_if<wire::NameNotice>(&*other)) {
    const int opponent = 3 - Role;
    s.PlayerNames[opponent] = notice->name;
    // The name may come while the dialog is still up, before the internet handlers are bound.
    p_.ui->SetCaption(kw::BoardOf(opponent, Role) == 1 ? Control::lblPlayer1 : Control::lblPlayer2,
                      notice->name);
    return;
  }
  // The ready notice: the opponent's whole fleet has to be here first, and it comes once.
  if (!InternetSeats() || s.GameOver || s.OpponentDonePlacing ||
      !WholeFleet(s.Board, BoardOf(3 - Role)))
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
