// The texts exchanged with the remote player, parsed into values and built from them. Pure:
// nothing here touches the game. Every parser reads only inside the text it is given and
// answers nullopt for anything it does not accept whole.
//
// A message is "=", a tag of three letters, "=", then each field followed by "=":
//   =MSG=line=   =PLC=board=wire=c1=r1=c2=r2=   =MOV=board=col=row=   =OTH=N=name=   =OTH=R=
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

namespace kw::wire {

inline constexpr std::size_t kTagCapacity = 3;
inline constexpr std::size_t kChatTaken = 250;     // characters taken after the tag's "="
inline constexpr std::size_t kNumberCapacity = 2;  // characters of a PLC or MOV field
inline constexpr std::size_t kOtherCapacity = 30;  // characters of an OTH field
inline constexpr std::size_t kPlaceFields = 6;

inline constexpr std::string_view kChatTag = "MSG";
inline constexpr std::string_view kPlaceTag = "PLC";
inline constexpr std::string_view kMoveTag = "MOV";
inline constexpr std::string_view kOtherTag = "OTH";
inline constexpr std::string_view kReadyText = "=OTH=R=";

struct ChatLine {
  std::string text;  // at most 249 characters
  friend bool operator==(const ChatLine&, const ChatLine&) = default;
};
struct Placement {
  int board = 0;                       // 1 or 2, the receiver's board, not mirrored
  std::uint8_t type = 0;               // ship type code 1..5 (already mapped from the wire code)
  int c1 = 0, r1 = 0, c2 = 0, r2 = 0;  // each 0..9
  friend bool operator==(const Placement&, const Placement&) = default;
};
struct Move {
  int target = 0;  // the receiver's board: 2 when the board field is 1, else 1
  int column = 0;  // 0..9
  int row = 0;     // 0..9
  friend bool operator==(const Move&, const Move&) = default;
};
struct NameNotice {
  std::string name;  // at most 30 characters, no control characters
  friend bool operator==(const NameNotice&, const NameNotice&) = default;
};
struct ReadyNotice {
  friend bool operator==(const ReadyNotice&, const ReadyNotice&) = default;
};
using Other = std::variant<NameNotice, ReadyNotice>;
using Message = std::variant<ChatLine, Placement, Move, NameNotice, ReadyNotice>;

// The first character is skipped unexamined; the tag runs from the second character to the
// first "=", at most three characters; the body is the rest, from where the tag scan stopped.
// A tag that no "=" closes right after it (as in "=MSGhi=") comes back empty: no message.
struct Split {
  std::string_view tag;
  std::string_view body;
};
Split SplitTag(std::string_view text);

// Each takes a body as SplitTag gives it; its first character is skipped.
std::optional<ChatLine> ParseChat(std::string_view body);
std::optional<Placement> ParsePlace(std::string_view body);
std::optional<Move> ParseMove(std::string_view body);
std::optional<Other> ParseOther(std::string_view body);

// The whole text of one data arrival; nullopt for an unknown tag or a malformed body.
std::optional<Message> Decode(std::string_view text);

// The wire code of a ship type (game/FleetTable.h); 0 where there is none.
int WireCodeOf(int type);

std::string EncodeMove(int board, int column, int row);
// A type outside 1..5 gives an empty wire-code field.
std::string EncodePlace(int board, int type, int c1, int r1, int c2, int r2);
std::string EncodeName(std::string_view name);
// The line is cut, on a character boundary, so that the whole message has at most maxBytes.
std::string EncodeChat(std::string_view line, std::size_t maxBytes);

}  // namespace kw::wire
