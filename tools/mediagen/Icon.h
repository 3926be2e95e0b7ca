// The desktop icon: a warship in a gun sight on a round patch of sea. One scene feeds both
// the PNG sizes and the scalable SVG, so they always match.
#pragma once

#include <array>
#include <string>

#include "Raster.h"

namespace kw::mediagen {

inline constexpr std::array<int, 8> kIconSizes = {16, 22, 24, 32, 48, 64, 128, 256};

RgbaImage DrawIcon(int size);
std::string IconSvg();

}  // namespace kw::mediagen
