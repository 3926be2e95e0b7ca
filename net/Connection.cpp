/*
 * Defines the MainLogic members for sending and connection errors with empty bodies.
 */
#include "ui/MainLogic.h"

namespace kw {

void MainLogic::SendData(std::string_view text) { }
void MainLogic::DisconnectError() { }
void MainLogic::CannotConnectError() { }

}  // namespace kw
