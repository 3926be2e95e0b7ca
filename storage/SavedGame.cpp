#include "storage/SavedGame.h"

#include <algorithm>
#include <filesystem>

#include "storage/Latin1.h"
#include "storage/StorageTexts.h"

namespace kw {
namespace {

// File ship code 1..5 to memory type, and back.
constexpr std::array<std::uint8_t, 6> kTypeOfFileCode = {kNoShip,  kAircraftCarrier, kCarrier,
                                                         kKeelwar, kDestroyer,       kSubmarine};
constexpr std::uint8_t kNoFileGameType = 255;
constexpr int kMinCoordinate = -1;
constexpr int kMaxCoordinate = kGridSize - 1;

void PutInt32(TSavedGame& r, std::size_t at, std::int32_t value) {
  auto u = static_cast<std::uint32_t>(value);
  for (int k = 0; k < 4; ++k) r.bytes[at + k] = static_cast<std::uint8_t>(u >> (8 * k));
}

std::int32_t GetInt32(const TSavedGame& r, std::size_t at) {
  std::uint32_t u = 0;
  for (int k = 0; k < 4; ++k) u |= static_cast<std::uint32_t>(r.bytes[at + k]) << (8 * k);
  return static_cast<std::int32_t>(u);
}

void PutName(TSavedGame& r, std::size_t at, const std::string& name) {
  std::string stored = ToLatin1(name, kMaxSavedNameLength);
  r.bytes[at] = static_cast<std::uint8_t>(stored.size());
  std::copy(stored.begin(), stored.end(), r.bytes.begin() + static_cast<std::ptrdiff_t>(at + 1));
}

std::uint8_t FileGameType(std::uint8_t gameType) {
  switch (gameType) {
    case kSinglePlayer: return 0;
    case kMultiPlayer: return 1;
    case kInternetGame: return 2;
    default: return kNoFileGameType;
  }
}

SavedGameDecode Refuse(std::string reason) { return {std::nullopt, std::move(reason)}; }

std::string Where(int p, int c, int r) {
  return " at player " + std::to_string(p) + " column " + std::to_string(c) + " row " +
         std::to_string(r);
}

// Empty text when the cell may be loaded, else why not.
std::string CheckCell(int column, int row, std::uint8_t code, std::uint8_t state,
                      const std::array<int, 4>& ends) {
  if (code > 5) return "ship code " + std::to_string(code);
  if (state > kCandidate) return "state " + std::to_string(state);
  for (int v : ends)
    if (v < kMinCoordinate || v > kMaxCoordinate) return "coordinate " + std::to_string(v);
  auto [sc, sr, ec, er] = ends;
  if (code == 0) {
    // The program keeps -1 in every empty cell; anything else would draw a ship from nowhere.
    if (sc != -1 || sr != -1 || ec != -1 || er != -1) return "coordinates on an empty cell";
    return {};
  }
  if (!OnGrid(sc, sr) || !OnGrid(ec, er)) return "ship end off the grid";
  if (sc != ec && sr != er) return "ship ends not in one row or column";
  if (column < std::min(sc, ec) || column > std::max(sc, ec) || row < std::min(sr, er) ||
      row > std::max(sr, er))
    return "ship does not cover its cell";
  return {};
}

}  // namespace

std::uint8_t SaveShipType(std::uint8_t shipType) {
  for (std::uint8_t code = 1; code < kTypeOfFileCode.size(); ++code)
    if (kTypeOfFileCode[code] == shipType) return code;
  return 0;
}

std::uint8_t LoadShipType(std::uint8_t fileCode) {
  return fileCode < kTypeOfFileCode.size() ? kTypeOfFileCode[fileCode] : kNoShip;
}

TSavedGame EncodeSavedGame(const GameState& s) {
  TSavedGame r;
  for (int p = 1; p <= 2; ++p)
    for (int c = 0; c < kGridSize; ++c)
      for (int row = 0; row < kGridSize; ++row) {
        const TCell& cell = s.Board(p, c, row);
        std::size_t at = SavedCellOffset(p, c, row);
        r.bytes[at] = SaveShipType(cell.ShipType);
        r.bytes[at + 1] = SaveCellState(cell.State);
        r.bytes[at + 2] = static_cast<std::uint8_t>(cell.StartCol);
        r.bytes[at + 3] = static_cast<std::uint8_t>(cell.StartRow);
        r.bytes[at + 4] = static_cast<std::uint8_t>(cell.EndCol);
        r.bytes[at + 5] = static_cast<std::uint8_t>(cell.EndRow);
      }
  for (int p = 1; p <= 2; ++p)
    for (std::uint8_t code = 1; code <= 5; ++code)
      r.bytes[kSunkOffset + 5 * (p - 1) + (code - 1)] =
          s.Sunk[p][FleetSlot(LoadShipType(code))] ? 1 : 0;
  PutName(r, kName1Offset, s.PlayerNames[1]);
  PutName(r, kName2Offset, s.PlayerNames[2]);
  r.bytes[kGameTypeOffset] = FileGameType(s.GameType);
  PutInt32(r, kCurrentPlayerOffset, s.CurrentPlayer);
  PutInt32(r, kOpponentOffset, s.Opponent);
  r.bytes[kPlayingOffset] = s.Playing;
  r.bytes[kOpponentDonePlacingOffset] = s.OpponentDonePlacing;
  r.bytes[kLocalDonePlacingOffset] = s.LocalDonePlacing;
  r.bytes[kGameOverOffset] = s.GameOver;
  r.bytes[kShowAllShotsOffset] = s.ShowAllShots;
  r.bytes[kDisconnectedOffset] = s.Disconnected;
  return r;
}

SavedGameDecode DecodeSavedGame(const TSavedGame& r) {
  SavedGameFields f;
  for (int p = 1; p <= 2; ++p)
    for (int c = 0; c < kGridSize; ++c)
      for (int row = 0; row < kGridSize; ++row) {
        std::size_t at = SavedCellOffset(p, c, row);
        std::array<int, 4> ends;
        for (int k = 0; k < 4; ++k) ends[k] = static_cast<std::int8_t>(r.bytes[at + 2 + k]);
        std::string fault = CheckCell(c, row, r.bytes[at], r.bytes[at + 1], ends);
        if (!fault.empty()) return Refuse(fault + Where(p, c, row));
        f.Board(p, c, row) = {LoadShipType(r.bytes[at]),
                              LoadCellState(r.bytes[at + 1]),
                              ends[0],
                              ends[1],
                              ends[2],
                              ends[3]};
      }
  for (int p = 1; p <= 2; ++p)
    for (std::uint8_t code = 1; code <= 5; ++code)
      f.Sunk[p][FleetSlot(LoadShipType(code))] =
          r.bytes[kSunkOffset + 5 * (p - 1) + (code - 1)] != 0;
  for (int p = 1; p <= 2; ++p) {
    std::size_t at = p == 1 ? kName1Offset : kName2Offset;
    std::size_t length = r.bytes[at];
    if (length > kMaxSavedNameLength) return Refuse("name length " + std::to_string(length));
    std::string name(r.bytes.begin() + static_cast<std::ptrdiff_t>(at + 1),
                     r.bytes.begin() + static_cast<std::ptrdiff_t>(at + 1 + length));
    for (char ch : name)
      if (static_cast<std::uint8_t>(ch) < 32) return Refuse("control character in a name");
    f.PlayerNames[p] = FromLatin1(name);
  }
  std::uint8_t gameType = r.bytes[kGameTypeOffset];
  if (gameType <= 2) f.GameType = static_cast<std::uint8_t>(gameType + 1);
  f.CurrentPlayer = GetInt32(r, kCurrentPlayerOffset);
  f.Opponent = GetInt32(r, kOpponentOffset);
  for (std::int32_t player : {f.CurrentPlayer, f.Opponent})
    if (player != 1 && player != 2) return Refuse("player number " + std::to_string(player));
  f.Playing = r.bytes[kPlayingOffset] != 0;
  f.OpponentDonePlacing = r.bytes[kOpponentDonePlacingOffset] != 0;
  f.LocalDonePlacing = r.bytes[kLocalDonePlacingOffset] != 0;
  f.GameOver = r.bytes[kGameOverOffset] != 0;
  f.ShowAllShots = r.bytes[kShowAllShotsOffset] != 0;
  f.Disconnected = r.bytes[kDisconnectedOffset] != 0;
  return {std::move(f), {}};
}

std::string SavedGameFileName(const std::string& dialogAnswer) {
  if (std::filesystem::path(dialogAnswer).has_extension()) return dialogAnswer;
  return dialogAnswer + std::string(kSavedGameExtension);
}

}  // namespace kw
