#include "net/WireCodec.h"

#include <array>

#include "game/FleetTable.h"
#include "net/Utf8.h"

namespace kw::wire {

namespace {

constexpr char kSeparator = '=';

// A field of one or two decimal digits; anything else (empty, a sign, a letter, three digits)
// is no number here.
std::optional<int> Number(std::string_view field) {
  if (field.empty() || field.size() > kNumberCapacity) return std::nullopt;
  int value = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return std::nullopt;
    value = value * 10 + (c - '0');
  }
  return value;
}

bool OnGrid(int value) { return value >= 0 && value <= 9; }

// Fields of a body after its skipped first character, each up to the next "=" or the end of
// the text. Stops once `limit` fields are read; `more` tells whether text is left after them.
template <std::size_t N>
std::size_t Fields(std::string_view body, std::array<std::string_view, N>& fields, bool& more) {
  std::size_t count = 0;
  std::size_t pos = body.empty() ? 0 : 1;
  while (pos < body.size() && count < N) {
    std::size_t end = body.find(kSeparator, pos);
    if (end == std::string_view::npos) end = body.size();
    fields[count++] = body.substr(pos, end - pos);
    pos = end + 1;
  }
  more = pos < body.size();
  return count;
}

}  // namespace

Split SplitTag(std::string_view text) {
  if (text.empty()) return {};
  std::size_t stop = 1;
  while (stop < text.size() && text[stop] != kSeparator && stop - 1 < kTagCapacity) ++stop;
  // "=MSGhi=" is no chat line: a tag is only a tag when its "=" closes it.
  if (stop == text.size() || text[stop] != kSeparator) return {{}, text.substr(stop)};
  return {text.substr(1, stop - 1), text.substr(stop)};
}

std::optional<ChatLine> ParseChat(std::string_view body) {
  // The line is what follows the skipped character, without the last character taken: the
  // closing "=" of a well-formed message, or the 250th character of a longer one.
  if (body.size() < 2) return std::nullopt;
  const std::string_view taken = FirstCharacters(body.substr(1), kChatTaken);
  return ChatLine{std::string(DropLastCharacter(taken))};
}

std::optional<Placement> ParsePlace(std::string_view body) {
  std::array<std::string_view, kPlaceFields> fields;
  bool more = false;
  if (Fields(body, fields, more) != kPlaceFields || more) return std::nullopt;
  std::array<int, kPlaceFields> n{};
  for (std::size_t i = 0; i < kPlaceFields; ++i) {
    const std::optional<int> value = Number(fields[i]);
    if (!value) return std::nullopt;
    n[i] = *value;
  }
  const std::uint8_t type = ShipOfWireCode(n[1]);
  if ((n[0] != 1 && n[0] != 2) || type == 0) return std::nullopt;
  for (std::size_t i = 2; i < kPlaceFields; ++i)
    if (!OnGrid(n[i])) return std::nullopt;
  return Placement{n[0], type, n[2], n[3], n[4], n[5]};
}

std::optional<Move> ParseMove(std::string_view body) {
  // Three fields; the third may end the text without its "=", and anything after it is ignored.
  std::array<std::string_view, 3> fields;
  bool more = false;
  if (Fields(body, fields, more) != 3) return std::nullopt;
  const std::optional<int> board = Number(fields[0]);
  const std::optional<int> column = Number(fields[1]);
  const std::optional<int> row = Number(fields[2]);
  if (!board || !column || !row || !OnGrid(*column) || !OnGrid(*row)) return std::nullopt;
  return Move{*board == 1 ? 2 : 1, *column, *row};
}

std::optional<Other> ParseOther(std::string_view body) {
  // The first two fields count; a name with "=" in it arrives cut at the "=".
  std::array<std::string_view, 2> fields;
  bool more = false;
  const std::size_t count = Fields(body, fields, more);
  if (count == 0) return std::nullopt;
  if (fields[0] == "R") return ReadyNotice{};
  if (fields[0] == "N" && count == 2)
    return NameNotice{WithoutControls(FirstCharacters(fields[1], kOtherCapacity))};
  return std::nullopt;
}

std::optional<Message> Decode(std::string_view text) {
  const Split split = SplitTag(text);
  if (split.tag == kChatTag) {
    if (auto line = ParseChat(split.body)) return *line;
  } else if (split.tag == kPlaceTag) {
    if (auto place = ParsePlace(split.body)) return *place;
  } else if (split.tag == kMoveTag) {
    if (auto move = ParseMove(split.body)) return *move;
  } else if (split.tag == kOtherTag) {
    if (auto other = ParseOther(split.body))
      return std::visit([](auto&& value) -> Message { return value; }, *other);
  }
  return std::nullopt;
}

int WireCodeOf(int type) {
  const ShipFacts* ship = FactsOf(type);
  return ship ? ship->wireCode : 0;
}

std::string EncodeMove(int board, int column, int row) {
  return "=MOV=" + std::to_string(board) + "=" + std::to_string(column) + "=" +
         std::to_string(row) + "=";
}

std::string EncodePlace(int board, int type, int c1, int r1, int c2, int r2) {
  const int code = WireCodeOf(type);
  return "=PLC=" + std::to_string(board) + "=" + (code ? std::to_string(code) : "") + "=" +
         std::to_string(c1) + "=" + std::to_string(r1) + "=" + std::to_string(c2) + "=" +
         std::to_string(r2) + "=";
}

std::string EncodeName(std::string_view name) { return "=OTH=N=" + std::string(name) + "="; }

std::string EncodeChat(std::string_view line, std::size_t maxBytes) {
  constexpr std::size_t kWrapping = 6;  // "=MSG=" and the closing "="
  const std::size_t room = maxBytes > kWrapping ? maxBytes - kWrapping : 0;
  return "=MSG=" + std::string(FirstBytes(line, room)) + "=";
}

}  // namespace kw::wire
