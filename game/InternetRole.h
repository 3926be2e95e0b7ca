// The part this machine plays in an internet game.
#pragma once

#include <cstdint>

namespace kw {

// Each role is also the number of the seat it takes: the host is player 1 on both machines.
enum class InternetRole : std::int32_t { None = 0, Host = 1, Joiner = 2 };
inline int SeatOf(InternetRole role) { return static_cast<int>(role); }

}  // namespace kw
