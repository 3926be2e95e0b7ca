// The saved-game record: one fixed block of 1268 bytes, little-endian, no header.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace kw {

inline constexpr std::size_t kSavedGameSize = 1268;

struct TSavedGame {
  std::array<std::uint8_t, kSavedGameSize> bytes{};
  friend bool operator==(const TSavedGame&, const TSavedGame&) = default;
};

}  // namespace kw
