// The sharper Battle Bob, a level a player may choose: he counts, for every cell he has not fired
// at, the ways the ships still afloat could lie across it, given what he knows, and fires where
// the most of them meet. Around hits of a ship not yet sunk he counts only the ways that pass
// through them, and the more hits a way explains the more it counts.
//
// He sees what a person at his seat sees, and no more: the mark of each cell and the ships
// announced sunk, with the shot that sank each where it is known.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "game/Board.h"

namespace kw {

// Which Battle Bob a single-player game is against: the one he has always been, or the sharper.
enum class BobLevel : std::uint8_t { Classic, Sharp };

struct Sighting {
  struct Sinking {
    std::uint8_t type = kNoShip;
    std::optional<Coord> at;  // the shot that sank it; unknown in a loaded game
  };
  // kUntouched, kHit or kMiss, column by column; any other mark counts as untouched.
  std::array<std::uint8_t, kGridSize * kGridSize> marks{};
  std::vector<Sinking> sunk;
};

// The board's marks and the sinkings: nothing of where its ships lie.
Sighting SightingOf(const Boards& boards, int board, const std::vector<Sighting::Sinking>& sunk);

// His target: an untouched cell; among equally good ones, the `pick`th (modulo their number).
// None only when no cell is untouched.
std::optional<Coord> SharpTarget(const Sighting& sighting, std::uint32_t pick = 0);

}  // namespace kw
