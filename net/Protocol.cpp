/*
 * Defines the message decoding and encoding methods of MainLogic with empty bodies, so a call
 * returns without reading its arguments or changing any state.
 */
#include "ui/MainLogic.h"

namespace kw {

void MainLogic::DecodeData(std::string_view text) { }
void MainLogic::DecodeMessage(std::string_view body) { }
void MainLogic::DecodePlace(std::string_view body) { }
void MainLogic::DecodeMove(std::string_view body) { }
void MainLogic::DecodeOther(std::string_view body) { }
void MainLogic::EncodeMove(int board, int column, int row) { }
void MainLogic::EncodePlace(int board, std::uint8_t type, int c1, int r1, int c2, int r2) { }

}  // namespace kw
