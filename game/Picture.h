// The pictures the boards are drawn with; ui/Media.h names their files.
#pragma once

#include <cstdint>

namespace kw {

// The thirteen pictures, in their loading order.
enum class Picture : std::uint8_t {
  NS_Aircraft,
  NS_Carrier,
  NS_Destroyer,
  NS_Sub,
  NS_Keelwar,
  WE_Aircraft,
  WE_Carrier,
  WE_Destroyer,
  WE_Sub,
  WE_Keelwar,
  Hit1,
  Position,
  Miss1,
  kCount
};

}  // namespace kw
