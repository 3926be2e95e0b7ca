// The score of a won game.
#pragma once

#include <cstdint>

namespace kw {

// A thousand points for each hit more than misses; never below nothing.
inline std::int32_t WinningScore(std::int32_t tally) {
  const std::int32_t score = tally * 1000;
  return score < 0 ? 0 : score;
}

}  // namespace kw
