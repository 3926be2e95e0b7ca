// One game in the middle of play, as the fields of its record, and the record it must give,
// built by hand from the layout.
#pragma once

#include <cstdint>
#include <string>

#include "storage/SavedGame.h"

namespace kw::test {

// Builds one mid-play position twice, as a GameState and as the saved record it must match, so a
// test can check saving and loading against each other. SampleGame starts from EmptyGame and
// places ships with PutShip; SampleRecord writes the same position as raw offsets and numbers, and
// SampleBytes turns that record into a string. A change to one side needs the same change in the
// other.
inline void PutShip(Boards& b, int player, std::uint8_t type, int c1, int r1, int c2, int r2) {
  // Both ends are inclusive and must ascend: 7,0 to 7,2 fills three cells, while a start beyond
  // its end would fill none.
  for (int c = c1; c <= c2; ++c)
    for (int r = r1; r <= r2; ++r) {
      TCell& cell = b(player, c, r);
      cell.ShipType = type;
      // Each cell of the ship carries the ends of the whole ship, not its own position.
      cell.StartCol = c1, cell.StartRow = r1, cell.EndCol = c2, cell.EndRow = r2;
    }
}

// A record's fields with both boards empty, as a reset leaves them.
inline SavedGameFields EmptyGame() {
  SavedGameFields f;
  for (int p = 1; p <= 2; ++p)
    for (int c = 0; c < kGridSize; ++c)
      for (int r = 0; r < kGridSize; ++r) f.match.boards(p, c, r) = {0, 0, -1, -1, -1, -1};
  return f;
}

inline SavedGameFields SampleGame() {
  SavedGameFields f = EmptyGame();
  Boards& b = f.match.boards;
  PutShip(b, 1, kAircraftCarrier, 0, 0, 0, 4);
  PutShip(b, 1, kKeelwar, 2, 9, 5, 9);
  PutShip(b, 1, kCarrier, 7, 0, 7, 2);
  PutShip(b, 1, kSubmarine, 4, 5, 6, 5);
  PutShip(b, 1, kDestroyer, 9, 8, 9, 9);
  PutShip(b, 2, kAircraftCarrier, 5, 9, 9, 9);
  PutShip(b, 2, kKeelwar, 3, 3, 3, 6);
  PutShip(b, 2, kCarrier, 0, 0, 2, 0);
  PutShip(b, 2, kSubmarine, 8, 1, 8, 3);
  PutShip(b, 2, kDestroyer, 6, 6, 7, 6);
  b(1, 4, 5).State = kHit;  // the Submarine of player 1, sunk
  b(1, 5, 5).State = kHit;
  b(1, 6, 5).State = kHit;
  b(1, 3, 3).State = kMiss;
  b(2, 3, 4).State = kHit;
  b(2, 9, 0).State = kMiss;
  f.match.sunk[1][FleetSlot(kSubmarine)] = true;
  f.match.kind = GameKind::MultiPlayer;
  f.match.names[1] = "Anna";
  f.match.names[2] = "Carl";
  f.match.onTurn = 2;
  f.match.opponent = 1;
  f.match.playing = true;
  f.handOverShowing = true;
  f.OpponentDonePlacing = true;
  return f;
}

// The record of SampleGame, byte by byte from the offsets.
inline TSavedGame SampleRecord() {
  TSavedGame r;
  auto& x = r.bytes;
  auto cell = [&](int p, int c, int row) { return 600 * (p - 1) + 60 * c + 6 * row; };
  for (int p = 1; p <= 2; ++p)
    for (int c = 0; c < 10; ++c)
      for (int row = 0; row < 10; ++row) {
        int at = cell(p, c, row);
        x[at] = 0, x[at + 1] = 0;
        x[at + 2] = x[at + 3] = x[at + 4] = x[at + 5] = 255;
      }
  // File codes: Aircraft Carrier 1, Carrier 2, Keelwar 3, Destroyer 4, Submarine 5.
  auto ship = [&](int p, int code, int c1, int r1, int c2, int r2) {
    for (int c = c1; c <= c2; ++c)
      for (int row = r1; row <= r2; ++row) {
        int at = cell(p, c, row);
        x[at] = static_cast<std::uint8_t>(code);
        x[at + 2] = static_cast<std::uint8_t>(c1), x[at + 3] = static_cast<std::uint8_t>(r1);
        x[at + 4] = static_cast<std::uint8_t>(c2), x[at + 5] = static_cast<std::uint8_t>(r2);
      }
  };
  ship(1, 1, 0, 0, 0, 4);
  ship(1, 3, 2, 9, 5, 9);
  ship(1, 2, 7, 0, 7, 2);
  ship(1, 5, 4, 5, 6, 5);
  ship(1, 4, 9, 8, 9, 9);
  ship(2, 1, 5, 9, 9, 9);
  ship(2, 3, 3, 3, 3, 6);
  ship(2, 2, 0, 0, 2, 0);
  ship(2, 5, 8, 1, 8, 3);
  ship(2, 4, 6, 6, 7, 6);
  x[cell(1, 4, 5) + 1] = 1;
  x[cell(1, 5, 5) + 1] = 1;
  x[cell(1, 6, 5) + 1] = 1;
  x[cell(1, 3, 3) + 1] = 2;
  x[cell(2, 3, 4) + 1] = 1;
  x[cell(2, 9, 0) + 1] = 2;
  x[1200] = 1;  // Playing
  x[1201] = 4, x[1202] = 'A', x[1203] = 'n', x[1204] = 'n', x[1205] = 'a';
  x[1222] = 4, x[1223] = 'C', x[1224] = 'a', x[1225] = 'r', x[1226] = 'l';
  x[1244] = 2;  // CurrentPlayer, little-endian
  x[1248] = 1;  // Opponent
  x[1256] = 1;  // player 1's Submarine sunk
  x[1262] = 1;  // multi player
  x[1263] = 1;  // OpponentDonePlacing
  x[1266] = 1;  // handOverShowing
  return r;
}

// The sample record as the bytes of its file.
inline std::string SampleBytes() {
  TSavedGame r = SampleRecord();
  // Building from the iterator range keeps zero bytes, which would end a C string.
  return {r.bytes.begin(), r.bytes.end()};
}

}  // namespace kw::test
