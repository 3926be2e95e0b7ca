/*
 * Turns a match into the fixed-layout bytes of a saved game and back. Encoding puts each cell,
 * sunk flag, name, number and flag at its offset without checking it; decoding reads the same
 * offsets and stops at the first fault with a reason. Each cell is checked alone as it is read,
 * while the tests that need whole boards (ship lines, fleets, cells left to hit) wait until the
 * fields are filled. A change of layout or codes has to be made in both directions.
 */
#include "storage/SavedGame.h"

#include <algorithm>
#include <filesystem>

#include "storage/Latin1.h"
#include "storage/StorageTexts.h"

namespace kw {
namespace {

// Lies outside the 0 to 2 that DecodeSavedGame turns into a kind, so loading it leaves the kind at
// its default.
constexpr std::uint8_t kNoFileGameType = 255;
constexpr int kMinCoordinate = -1;
constexpr int kMaxCoordinate = kGridSize - 1;

// Lowest byte first, whatever the machine's own order: 258 is stored as 2, 1, 0, 0. Going through
// unsigned keeps the bit pattern of a negative value.
void PutInt32(TSavedGame& r, std::size_t at, std::int32_t value) {
  auto u = static_cast<std::uint32_t>(value);
  for (int k = 0; k < 4; ++k) r.bytes[at + k] = static_cast<std::uint8_t>(u >> (8 * k));
}

// Each byte is widened to 32 unsigned bits before the shift; as a plain int, a top byte of 128 or
// more would be shifted into the sign.
std::int32_t GetInt32(const TSavedGame& r, std::size_t at) {
  std::uint32_t u = 0;
  for (int k = 0; k < 4; ++k) u |= static_cast<std::uint32_t>(r.bytes[at + k]) << (8 * k);
  return static_cast<std::int32_t>(u);
}

// One length byte, then the characters. ToLatin1 stops at kMaxSavedNameLength, which bounds both
// the length byte and the copy; bytes after a shorter name are left as they were.
void PutName(TSavedGame& r, std::size_t at, const std::string& name) {
  std::string stored = ToLatin1(name, kMaxSavedNameLength);
  r.bytes[at] = static_cast<std::uint8_t>(stored.size());
  std::copy(stored.begin(), stored.end(), r.bytes.begin() + static_cast<std::ptrdiff_t>(at + 1));
}

// DecodeSavedGame reverses this by casting the number plus 1 to GameKind, so the numbers here and
// the order of the enum must change together.
std::uint8_t FileGameType(GameKind gameType) {
  switch (gameType) {
    case GameKind::SinglePlayer: return 0;
    case GameKind::MultiPlayer: return 1;
    case GameKind::Internet: return 2;
    default: return kNoFileGameType;
  }
}

SavedGameDecode Refuse(std::string reason) { return {std::nullopt, std::move(reason)}; }

// Every cell from a ship cell's one end to its other holds the same ship: the sink test walks
// that line, and a ship whose line ran over other cells could never be sunk.
bool ShipLinesWhole(const Boards& b) {
  for (int p = 1; p <= 2; ++p)
    for (int c = 0; c < kGridSize; ++c)
      for (int r = 0; r < kGridSize; ++r) {
        const TCell& cell = b(p, c, r);
        // CheckCell has already put both ends of every ship cell on the grid, so the walk below
        // stays inside the board.
        if (cell.ShipType == kNoShip) continue;
        // The ends may be stored in either order, hence min and max: ends at columns 5 and 2 of
        // row 3 make the walk cover columns 2 to 5 of that row.
        for (int lc = std::min(cell.StartCol, cell.EndCol);
             lc <= std::max(cell.StartCol, cell.EndCol); ++lc)
          for (int lr = std::min(cell.StartRow, cell.EndRow);
               lr <= std::max(cell.StartRow, cell.EndRow); ++lr)
            if (b(p, lc, lr).ShipType != cell.ShipType) return false;
      }
  return true;
}

// One cell of each type is enough here, because ShipLinesWhole runs first and has shown that the
// line the cell belongs to is filled.
bool WholeFleet(const Boards& b, int player) {
  for (std::uint8_t type : kFleetTypes) {
    bool found = false;
    for (int c = 0; c < kGridSize && !found; ++c)
      for (int r = 0; r < kGridSize && !found; ++r) found = b(player, c, r).ShipType == type;
    if (!found) return false;
  }
  return true;
}

bool AnyShot(const Boards& b) {
  for (int p = 1; p <= 2; ++p)
    for (int c = 0; c < kGridSize; ++c)
      for (int r = 0; r < kGridSize; ++r)
        if (b(p, c, r).State == kHit || b(p, c, r).State == kMiss) return true;
  return false;
}

// A marked cell of water does not count; the cell must hold a ship and still be kUntouched.
bool UntouchedShipCell(const Boards& b, int player) {
  for (int c = 0; c < kGridSize; ++c)
    for (int r = 0; r < kGridSize; ++r)
      if (b(player, c, r).ShipType != kNoShip && b(player, c, r).State == kUntouched) return true;
  return false;
}

std::string Where(int p, int c, int r) {
  return " at player " + std::to_string(p) + " column " + std::to_string(c) + " row " +
         std::to_string(r);
}

// Empty text when the cell may be loaded, else why not.
std::string CheckCell(int column, int row, std::uint8_t code, std::uint8_t state,
                      const std::array<int, 4>& ends) {
  if (code > 5) return "ship code " + std::to_string(code);
  if (state > kCandidate) return "state " + std::to_string(state);
  // -1 passes at this point because empty cells hold it; for a ship cell the OnGrid test further
  // down decides.
  for (int v : ends)
    if (v < kMinCoordinate || v > kMaxCoordinate) return "coordinate " + std::to_string(v);
  auto [sc, sr, ec, er] = ends;
  if (code == 0) {
    // The program keeps -1 in every empty cell; anything else would draw a ship from nowhere.
    if (sc != -1 || sr != -1 || ec != -1 || er != -1) return "coordinates on an empty cell";
    if (state == kHit) return "a hit on water";
    return {};
  }
  // A shot at a ship always hits it, and candidates are only shown on free cells; such a mark
  // would keep the ship from ever being sunk.
  if (state == kMiss) return "a miss on a ship";
  if (state == kCandidate) return "a candidate mark on a ship";
  if (!OnGrid(sc, sr) || !OnGrid(ec, er)) return "ship end off the grid";
  if (sc != ec && sr != er) return "ship ends not in one row or column";
  // The ends now share a row or a column, so this rectangle is a single line: ends (2,3) and (5,3)
  // admit columns 2 to 5 of row 3 and nothing else.
  if (column < std::min(sc, ec) || column > std::max(sc, ec) || row < std::min(sr, er) ||
      row > std::max(sr, er))
    return "ship does not cover its cell";
  return {};
}

}  // namespace

// A type without facts is stored as 0, the code that CheckCell treats as an empty cell.
std::uint8_t SaveShipType(std::uint8_t shipType) {
  const ShipFacts* ship = FactsOf(shipType);
  return ship ? ship->fileCode : 0;
}

std::uint8_t LoadShipType(std::uint8_t fileCode) { return ShipOfFileCode(fileCode); }

TSavedGame EncodeSavedGame(const SavedGameFields& f) {
  TSavedGame r;
  for (int p = 1; p <= 2; ++p)
    for (int c = 0; c < kGridSize; ++c)
      for (int row = 0; row < kGridSize; ++row) {
        const TCell& cell = f.match.boards(p, c, row);
        std::size_t at = SavedCellOffset(p, c, row);
        r.bytes[at] = SaveShipType(cell.ShipType);
        r.bytes[at + 1] = SaveCellState(cell.State);
        // The -1 of an empty cell becomes byte 255 here, and the int8_t cast in DecodeSavedGame
        // makes it -1 again.
        r.bytes[at + 2] = static_cast<std::uint8_t>(cell.StartCol);
        r.bytes[at + 3] = static_cast<std::uint8_t>(cell.StartRow);
        r.bytes[at + 4] = static_cast<std::uint8_t>(cell.EndCol);
        r.bytes[at + 5] = static_cast<std::uint8_t>(cell.EndRow);
      }
  // The flags lie in order of file code, not of fleet slot. Codes start at 1, so code 3 of player
  // 2 is at kSunkOffset + kFleetSize + 2.
  for (int p = 1; p <= 2; ++p)
    for (int slot = 0; slot < kFleetSize; ++slot)
      r.bytes[kSunkOffset + kFleetSize * (p - 1) + (kFleet[slot].fileCode - 1)] =
          f.match.sunk[p][slot] ? 1 : 0;
  PutName(r, kName1Offset, f.match.names[1]);
  PutName(r, kName2Offset, f.match.names[2]);
  r.bytes[kGameTypeOffset] = FileGameType(f.match.kind);
  PutInt32(r, kCurrentPlayerOffset, f.match.onTurn);
  PutInt32(r, kOpponentOffset, f.match.opponent);
  r.bytes[kPlayingOffset] = f.match.playing;
  r.bytes[kOpponentDonePlacingOffset] = f.OpponentDonePlacing;
  r.bytes[kLocalDonePlacingOffset] = f.LocalDonePlacing;
  r.bytes[kGameOverOffset] = f.match.over;
  r.bytes[kHandOverShowingOffset] = f.handOverShowing;
  r.bytes[kDisconnectedOffset] = f.Disconnected;
  return r;
}

SavedGameDecode DecodeSavedGame(const TSavedGame& r) {
  SavedGameFields f;
  for (int p = 1; p <= 2; ++p)
    for (int c = 0; c < kGridSize; ++c)
      for (int row = 0; row < kGridSize; ++row) {
        std::size_t at = SavedCellOffset(p, c, row);
        std::array<int, 4> ends;
        // Read as signed: 255 gives -1, while 200 gives -56, which CheckCell refuses.
        for (int k = 0; k < 4; ++k) ends[k] = static_cast<std::int8_t>(r.bytes[at + 2 + k]);
        // The raw bytes are checked before they are translated, so that the reason names the value
        // the file holds.
        std::string fault = CheckCell(c, row, r.bytes[at], r.bytes[at + 1], ends);
        if (!fault.empty()) return Refuse(fault + Where(p, c, row));
        f.match.boards(p, c, row) = {LoadShipType(r.bytes[at]),
                                     LoadCellState(r.bytes[at + 1]),
                                     ends[0],
                                     ends[1],
                                     ends[2],
                                     ends[3]};
      }
  for (int p = 1; p <= 2; ++p)
    for (int slot = 0; slot < kFleetSize; ++slot)
      f.match.sunk[p][slot] =
          r.bytes[kSunkOffset + kFleetSize * (p - 1) + (kFleet[slot].fileCode - 1)] != 0;
  for (int p = 1; p <= 2; ++p) {
    std::size_t at = p == 1 ? kName1Offset : kName2Offset;
    std::size_t length = r.bytes[at];
    // Must come before the name is copied: a larger length would take in bytes beyond the name's
    // own field.
    if (length > kMaxSavedNameLength) return Refuse("name length " + std::to_string(length));
    std::string name(r.bytes.begin() + static_cast<std::ptrdiff_t>(at + 1),
                     r.bytes.begin() + static_cast<std::ptrdiff_t>(at + 1 + length));
    // The cast matters where char is signed: an accented letter such as byte 0xE9 would be
    // negative, and so refused as a control character.
    for (char ch : name)
      if (static_cast<std::uint8_t>(ch) < 32) return Refuse("control character in a name");
    f.match.names[p] = FromLatin1(name);
  }
  std::uint8_t gameType = r.bytes[kGameTypeOffset];
  // Any other number is no reason to refuse the file; the kind then keeps its default.
  if (gameType <= 2) f.match.kind = static_cast<GameKind>(gameType + 1);
  f.match.onTurn = GetInt32(r, kCurrentPlayerOffset);
  f.match.opponent = GetInt32(r, kOpponentOffset);
  for (std::int32_t player : {f.match.onTurn, f.match.opponent})
    if (player != 1 && player != 2) return Refuse("player number " + std::to_string(player));
  f.match.playing = r.bytes[kPlayingOffset] != 0;
  f.OpponentDonePlacing = r.bytes[kOpponentDonePlacingOffset] != 0;
  f.LocalDonePlacing = r.bytes[kLocalDonePlacingOffset] != 0;
  f.match.over = r.bytes[kGameOverOffset] != 0;
  f.handOverShowing = r.bytes[kHandOverShowingOffset] != 0;
  f.Disconnected = r.bytes[kDisconnectedOffset] != 0;
  // Needs both boards complete, as a ship's line reaches cells that are read after its first one.
  // It also comes before the fleet tests, which rely on it.
  if (!ShipLinesWhole(f.match.boards)) return Refuse("a ship broken by other cells");
  // Battle Bob fires within the player's click, so his turn is never saved.
  if (f.match.onTurn == 2 && gameType == 0)
    return Refuse("a single-player game on player 2's turn");
  // Once shots have been fired, the game ends when a fleet is sunk: before that both fleets
  // are whole and each has a cell still to hit.
  if ((f.match.playing || AnyShot(f.match.boards)) && !f.match.over) {
    // A game still being set up has neither the playing flag nor a shot, and a finished one has
    // over set, so neither gets here.
    if (!WholeFleet(f.match.boards, 1) || !WholeFleet(f.match.boards, 2))
      return Refuse("a game in play without its whole fleet");
    if (!UntouchedShipCell(f.match.boards, 1) || !UntouchedShipCell(f.match.boards, 2))
      return Refuse("a game in play with a fleet hit in every cell");
  }
  return {std::move(f), {}};
}

// Adds the extension only where the last part of the path has none: with ".x", "game" becomes
// "game.x" and "game.old" stays. A dot in a folder's name does not count, nor does a single
// leading dot, so ".game" becomes ".game.x".
std::string SavedGameFileName(const std::string& dialogAnswer, std::string_view extension) {
  if (std::filesystem::path(dialogAnswer).has_extension()) return dialogAnswer;
  return dialogAnswer + std::string(extension);
}

}  // namespace kw
