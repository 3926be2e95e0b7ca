// The saved-game record: one fixed block of 1268 bytes, little-endian, no header.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "game/Match.h"
#include "storage/StorageTexts.h"

namespace kw {

inline constexpr std::size_t kSavedGameSize = 1268;

struct TSavedGame {
  using Bytes = std::array<std::uint8_t, kSavedGameSize>;
  Bytes bytes{};
  friend bool operator==(const TSavedGame&, const TSavedGame&) = default;
};

// Layout of the record.
inline constexpr std::size_t kSavedCellSize = 6;  // ship code, state, four signed coordinates
inline constexpr std::size_t kPlayingOffset = 1200;
inline constexpr std::size_t kName1Offset = 1201;  // length byte, then 20 character bytes
inline constexpr std::size_t kName2Offset = 1222;
inline constexpr std::size_t kMaxSavedNameLength = 20;
inline constexpr std::size_t kAlignmentOffset = 1243;
inline constexpr std::size_t kCurrentPlayerOffset = 1244;
inline constexpr std::size_t kOpponentOffset = 1248;
inline constexpr std::size_t kSunkOffset = 1252;  // five bytes per player, by file ship code
inline constexpr std::size_t kGameTypeOffset = 1262;
inline constexpr std::size_t kOpponentDonePlacingOffset = 1263;
inline constexpr std::size_t kLocalDonePlacingOffset = 1264;
inline constexpr std::size_t kGameOverOffset = 1265;
inline constexpr std::size_t kHandOverShowingOffset = 1266;
inline constexpr std::size_t kDisconnectedOffset = 1267;

// Offset of the cell (player 1..2, column, row).
constexpr std::size_t SavedCellOffset(int player, int column, int row) {
  return 600 * static_cast<std::size_t>(player - 1) + 60 * static_cast<std::size_t>(column) +
         kSavedCellSize * static_cast<std::size_t>(row);
}

// The file numbers the ships in its own order (Aircraft Carrier 1, Carrier 2, Keelwar 3,
// Destroyer 4, Submarine 5). Codes that stand for no ship give 0 either way.
std::uint8_t SaveShipType(std::uint8_t shipType);
std::uint8_t LoadShipType(std::uint8_t fileCode);
inline std::uint8_t SaveCellState(std::uint8_t state) { return state; }
inline std::uint8_t LoadCellState(std::uint8_t state) { return state; }

// What a record holds: the match without its tallies, the placing of an internet game, the
// hand-over box and the connection's problem.
struct SavedGameFields {
  MatchRecord match;  // a kind of None: the code has no meaning, and loading keeps the kind
  bool OpponentDonePlacing = false;
  bool LocalDonePlacing = false;
  bool handOverShowing = false;
  bool Disconnected = false;
};

// The record of the fields. Names are cut to 20 characters of ISO-8859-1. A kind of None (no
// game chosen) is written as 255, which loading passes over.
TSavedGame EncodeSavedGame(const SavedGameFields& fields);

// Either the fields of a record or the reason it is refused.
struct SavedGameDecode {
  std::optional<SavedGameFields> fields;
  std::string refusal;
};

// A record from a file is outside input. It is refused whole when a value could not have come
// from a game: a ship code above 5, a state above 3, a name longer than 20 or holding a
// character below 32, a CurrentPlayer or Opponent other than 1 or 2, a coordinate outside
// -1..9, an empty cell with a coordinate other than -1, a ship cell whose ends do not lie
// on one row or column of the grid through that cell or whose line holds other cells, a hit
// on water, a miss or a candidate mark on a ship, a single-player game on player 2's turn, or
// a game with shots fired and not over whose fleets are not whole or have no cell left to hit.
SavedGameDecode DecodeSavedGame(const TSavedGame& record);

// The name the save dialog returned, with the extension (".kwr") added when its file name has
// none.
std::string SavedGameFileName(const std::string& dialogAnswer,
                              std::string_view extension = kSavedGameExtension);

}  // namespace kw
