#include "ui/flow/Players.h"

#include "ui/flow/MainLogic.h"

namespace kw {

void PersonSharingMachine::BeforeTurn(int seat) { logic_.HandOver(seat); }

void BattleBobPlayer::OnTurn() { logic_.DoComputerTurn(); }

void RemotePeer::FiredAt(int board, int column, int row) { logic_.EncodeMove(board, column, row); }

}  // namespace kw
