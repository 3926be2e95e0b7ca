// The kind of game: against Battle Bob, two people at one machine, or over the internet.
#pragma once

#include <cstdint>

namespace kw {

// In the order of the New Game dialog's choices.
enum class GameKind : std::uint8_t { None, SinglePlayer, MultiPlayer, Internet };

}  // namespace kw
