/*
 * Defines the main window's event handlers with empty bodies, so calling them changes nothing.
 */
#include "ui/MainLogic.h"

namespace kw {

void MainLogic::FormCreate() { }
void MainLogic::FormPaint() { }
void MainLogic::FormKeyDown(int key) { }
void MainLogic::About1Click() { }
void MainLogic::Quit1Click() { }
void MainLogic::MediaPlayerNotify() { }
void MainLogic::FormClose() { }

}  // namespace kw
