// A fair internet game saved to go on later: its own file, since the 1268-byte record holds
// neither a fleet's salts nor the history the two programs compare when they meet again.
// Pure: the file's text and the game rebuilt from it.
//
// The file is lines of text, each a name and a value, hex where the value is free text:
//
//   Keel War internet game
//   version 1
//   seat 1                    1 the host, 2 the joiner
//   id <32 hex>   key <64 hex>   (one line each)
//   name1 <hex>   name2 <hex>    address <hex>   (the friend's address as typed, for a joiner)
//   played 0|1                Play was pressed
//   ship <wire> <c1> <r1> <c2> <r2>   each own ship placed, at most five
//   salts <3360 hex>          the fleet's 105 salts, once committed
//   > <hex>   < <hex>         each message sent or received, in order
//
// Nothing of the file is trusted: the game is rebuilt from its history by the rules of play,
// each answer checked against the commitment, so a file no game could have left is refused.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "game/Match.h"
#include "net/FairFleet.h"
#include "net/GameHistory.h"

namespace kw::resume {

inline constexpr std::string_view kFileMagic = "Keel War internet game";
inline constexpr int kFileVersion = 1;
// More than a game with the longest chat can hold.
inline constexpr std::size_t kMaxFileBytes = 4 * 1024 * 1024;

struct ShipPlaced {
  std::uint8_t type = kNoShip;
  Coord first;
  Coord last;
  friend bool operator==(const ShipPlaced&, const ShipPlaced&) = default;
};

struct SavedInternetGame {
  int seat = 1;
  Identity identity;
  std::array<std::string, 3> names;  // [1] and [2]
  std::string address;               // where a joiner finds the host
  bool played = false;
  std::vector<ShipPlaced> ships;  // the own fleet, as far as it is placed
  std::optional<std::array<fair::Salt, fair::kCells + kFleetSize>> salts;
  std::vector<Entry> entries;
  friend bool operator==(const SavedInternetGame&, const SavedInternetGame&) = default;
};

std::string EncodeFile(const SavedInternetGame& game);
// nullopt for anything but a file of this version in its exact form.
std::optional<SavedInternetGame> DecodeFile(std::string_view text);
bool LooksLikeFile(std::string_view start);  // the first line is the magic one

// The game as it stood, rebuilt from the file.
struct ResumedGame {
  Match match;  // an internet game; the own fleet on board 2, the other's shots on board 1
  bool localDone = false;
  bool opponentDone = false;
  std::optional<fair::SecretFleet> own;  // committed to
  std::optional<fair::Ledger> peer;      // the other's commitment and its answers
  FleetFlags announced{};                // own ships announced sunk
  std::optional<Coord> aimed;            // a shot sent and not answered yet
  History history;
  std::vector<std::string> chat;  // the chat lines, to show again
};

// nullopt when the history breaks a rule of play, an answer does not check, the game has ended,
// or the fleet is not the one committed to.
std::optional<ResumedGame> Rebuild(const SavedInternetGame& game, const fair::Sha256& sha256);

}  // namespace kw::resume
