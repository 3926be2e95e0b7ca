/*
 * Switches the game's controls on and off as a group, leaving the menu-driven start routines with
 * empty bodies. ShowGame also refreshes both name labels from the game state, while HideGame puts
 * the start prompt back in the status line.
 */
#include "ui/MainLogic.h"

namespace kw {

void MainLogic::NewGame1Click() { }
void MainLogic::StartNewGame() { }
void MainLogic::StartSinglePlayerGame() { }
void MainLogic::StartMultiPlayerGame() { }
void MainLogic::ShowGame() {
  GameUi& ui = *p_.ui;
  for (Control c : {Control::btnDonePlacing, Control::btnRandomPlace, Control::btnPlay,
                    Control::gbPlace, Control::btnACarrier, Control::btnKeelWar,
                    Control::btnCarrier, Control::btnSubmarine, Control::btnDestroyer})
    ui.SetVisible(c, true);
  // Captions are set before the labels become visible, so an old name does not appear first.
  ui.SetCaption(Control::lblPlayer1, s.PlayerNames[1]);
  ui.SetVisible(Control::lblPlayer1, true);
  ui.SetCaption(Control::lblPlayer2, s.PlayerNames[2]);
  ui.SetVisible(Control::lblPlayer2, true);
  ui.SetVisible(Control::Board1, true);
  ui.SetVisible(Control::Board2, true);
}
void MainLogic::HideGame() {
  GameUi& ui = *p_.ui;
  // ShapeP1 and ShapeP2 are hidden here but not shown by ShowGame, so a caller of ShowGame has to
  // set them itself.
  for (Control c : {Control::ShapeP1, Control::ShapeP2, Control::btnDonePlacing,
                    Control::btnRandomPlace, Control::btnPlay, Control::gbPlace,
                    Control::btnACarrier, Control::btnKeelWar, Control::btnCarrier,
                    Control::btnSubmarine, Control::btnDestroyer, Control::lblPlayer1,
                    Control::lblPlayer2, Control::Board1, Control::Board2})
    ui.SetVisible(c, false);
  ui.SetStatus("Click on File or press F8 to start new game.");
}
bool MainLogic::GameUnderWay() const { return false; }

}  // namespace kw
