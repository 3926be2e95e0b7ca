// The pictures and every media file the program uses, under the names the program has always used
// for them. MediaPath maps these names onto the real folder.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

#include "game/Picture.h"

namespace kw::media {

inline constexpr std::string_view kMissile = "Media\\sounds\\Missile.wav";
inline constexpr std::string_view kHit = "Media\\sounds\\Hit.wav";
inline constexpr std::string_view kMiss = "Media\\sounds\\Miss.wav";
inline constexpr std::string_view kBoatSunk = "Media\\sounds\\BoatSunk.wav";
inline constexpr std::string_view kKeelWarSunk = "Media\\sounds\\KeelWarSunk.wav";
inline constexpr std::string_view kGameBoardSet = "Media\\sounds\\GameBoardSet.wav";
inline constexpr std::string_view kSubSunk = "Media\\sounds\\SubSunk.wav";
inline constexpr std::string_view kTune = "media\\sounds\\BackLoop8bit.wav";

// Indexed by Picture, in loading order.
inline constexpr std::array<std::string_view, static_cast<int>(Picture::kCount)> kPictures = {
    "Media\\NS_Pictures\\NS_Aircraft.bmp",
    "Media\\NS_Pictures\\NS_Carrier.bmp",
    "Media\\NS_Pictures\\NS_Destroyer.bmp",
    "Media\\NS_Pictures\\NS_Sub.bmp",
    "Media\\NS_Pictures\\NS_Keelwar.bmp",
    "Media\\WE_Pictures\\WE_Aircraft.bmp",
    "Media\\WE_Pictures\\WE_Carrier.bmp",
    "Media\\WE_Pictures\\WE_Destroyer.bmp",
    "Media\\WE_Pictures\\WE_Sub.bmp",
    "Media\\WE_Pictures\\WE_Keelwar.bmp",
    "Media\\Hit1.bmp",
    "Media\\Position.bmp",
    "Media\\Miss1.bmp"};

inline constexpr std::array<std::string_view, 7> kEffects = {
    kMissile, kHit, kMiss, kBoatSunk, kKeelWarSunk, kGameBoardSet, kSubSunk};

}  // namespace kw::media
