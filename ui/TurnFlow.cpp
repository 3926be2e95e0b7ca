/*
 * Sends board clicks and Done Placing to the internet or local handler according to boardBinding,
 * and passes the turn between the two players.
 */
#include "ui/MainLogic.h"

namespace kw {

void MainLogic::OnBoardMouseDown(Control grid, int x, int y) {
  if (boardBinding == Binding::Internet)
    InternetBoardMouseDown(grid, x, y);
  else
    BoardMouseDown(grid, x, y);
}

void MainLogic::OnDonePlacingClick() {
  if (boardBinding == Binding::Internet)
    InternetbtnDonePlacingClick();
  else
    btnDonePlacingClick();
}

void MainLogic::BoardMouseDown(Control grid, int x, int y) { }
bool MainLogic::CurrentMouseToCell(int x, int y, int& column, int& row) const { return false; }
bool MainLogic::OpposingMouseToCell(int x, int y, int& column, int& row) const { return false; }
void MainLogic::btnDonePlacingClick() { }
void MainLogic::btnPlayClick() { }
void MainLogic::EndTurn() {
  // Read before CurrentPlayer changes, since every later line depends on it: from player 1,
  // CurrentPlayer becomes 2, Opponent becomes 1 and only ShapeP2 stays visible.
  const bool toSecond = s.CurrentPlayer == 1;
  s.CurrentPlayer = toSecond ? 2 : 1;
  s.Opponent = toSecond ? 1 : 2;
  p_.ui->SetVisible(toSecond ? Control::ShapeP2 : Control::ShapeP1, true);
  p_.ui->SetVisible(toSecond ? Control::ShapeP1 : Control::ShapeP2, false);
}

}  // namespace kw
