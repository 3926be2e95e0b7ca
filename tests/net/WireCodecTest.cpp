/*
 * Checks a text protocol for a two-board ship game by comparing whole texts with whole messages.
 * Tables pair a received text with the one message Decode must return for it, or with nullopt when
 * the text is to be dropped. Number fields get a table of their own, whose rows are put into
 * several positions of a MOV and a PLC. The ship code maps are checked in both directions, and the
 * encoders against literal texts, with placements also fed back through Decode. The tests share
 * only constants and two small string builders, so they can run in any order.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "game/Board.h"
#include "net/Framing.h"
#include "net/WireCodec.h"

namespace kw::wire {
namespace {

// The string constructor takes the count first. Swapped arguments would still compile through
// implicit conversion: Repeat('\t', 28) would then give 9 copies of character 28.
std::string Repeat(char c, std::size_t n) { return std::string(n, c); }
// The digits cycle, so a cut one character off or taken from the wrong end shows up in the
// comparison. Digits(12) is "012345678901", and a shorter result is the start of a longer one,
// which lets Digits(249) be the expected cut of Digits(300).
std::string Digits(std::size_t n) {
  std::string out;
  for (std::size_t i = 0; i < n; ++i) out.push_back(static_cast<char>('0' + i % 10));
  return out;
}

struct Case {
  const char* what;
  std::string text;
  // An empty message is not a dropped one: ChatLine{""} and ReadyNotice{} are values and differ
  // from nullopt.
  std::optional<Message> expected;  // nullopt: dropped
};

// The decoding rules as the two sides have always read them, and the edges a compatible peer
// must agree on.
TEST(WireCodec, DecodesEachKindOfMessageAndItsEdges) {
  // A MOV swaps boards 1 and 2 for the receiver, while a PLC keeps its board as sent. The order of
  // steps matters for names: 28 tabs and "Eve" make 31 characters, the cut to 30 leaves the tabs
  // and "Ev", and only then do the tabs go. Removing controls first would give "Eve".
  const std::vector<Case> cases = {
      {"MSG, a two-letter body", "=MSG=hi=", ChatLine{"hi"}},
      {"MSG, the closing = right after the tag's", "=MSG==", ChatLine{""}},
      {"MSG, a body may hold = and line breaks", "=MSG=a=b\r\nc=", ChatLine{"a=b\r\nc"}},
      {"MSG, 300 characters are cut to 249", "=MSG=" + Digits(300) + "=", ChatLine{Digits(249)}},
      {"MSG, 249 characters and the = pass whole", "=MSG=" + Digits(249) + "=",
       ChatLine{Digits(249)}},
      {"MSG, characters are counted, not bytes",
       "=MSG=" +
           [] {
             // Each of these letters takes two bytes, so the body is 600 bytes long. A limit
             // counted in bytes would stop at byte 249, in the middle of the 125th letter.
             std::string s;
             for (int i = 0; i < 300; ++i) s += "ä";
             return s;
           }() +
           "=",
       ChatLine{[] {
         std::string s;
         for (int i = 0; i < 249; ++i) s += "ä";
         return s;
       }()}},
      {"MOV, board field 1 is the receiver's board 2", "=MOV=1=3=7=", Move{2, 3, 7}},
      {"MOV, board field 2 is the receiver's board 1", "=MOV=2=3=7=", Move{1, 3, 7}},
      {"MOV, any other board field is board 1", "=MOV=0=3=7=", Move{1, 3, 7}},
      {"MOV, without its closing =", "=MOV=1=3=7", Move{2, 3, 7}},
      {"MOV, text after the third field is ignored", "=MOV=1=3=7=junk=", Move{2, 3, 7}},
      {"PLC, the Keelwar is wire code 3", "=PLC=1=3=0=0=0=3=", Placement{1, kKeelwar, 0, 0, 0, 3}},
      {"PLC, wire code 1 is the Aircraft Carrier",
       "=PLC=2=1=9=5=5=5=", Placement{2, kAircraftCarrier, 9, 5, 5, 5}},
      {"PLC, without its closing =", "=PLC=1=5=6=9=7=9", Placement{1, kDestroyer, 6, 9, 7, 9}},
      {"OTH, a name", "=OTH=N=Anna=", NameNotice{"Anna"}},
      {"OTH, an empty name", "=OTH=N==", NameNotice{""}},
      {"OTH, a name is cut to 30 characters", "=OTH=N=" + Digits(40) + "=", NameNotice{Digits(30)}},
      {"OTH, control characters leave a name", "=OTH=N=An\r\nna\t=", NameNotice{"Anna"}},
      {"OTH, a name with = in it arrives cut there", "=OTH=N=An=na=", NameNotice{"An"}},
      {"OTH, the ready notice", "=OTH=R=", ReadyNotice{}},
      {"OTH, the ready notice without its closing =", "=OTH=R", ReadyNotice{}},
      {"OTH, fields after the kind's are ignored", "=OTH=R=junk=", ReadyNotice{}},
      {"OTH, a name cut before its controls go",
       "=OTH=N=" + Repeat('\t', 28) + "Eve=", NameNotice{"Ev"}},
      {"MOV, a leading zero is read as decimal", "=MOV=01=03=07=", Move{2, 3, 7}},
      {"MOV, 00 is 0", "=MOV=1=00=09", Move{2, 0, 9}},
      {"PLC, leading zeros", "=PLC=01=03=00=00=00=03=", Placement{1, kKeelwar, 0, 0, 0, 3}},
      {"PLC, the ends in either order", "=PLC=1=3=0=3=0=0=", Placement{1, kKeelwar, 0, 3, 0, 0}},
      {"tags are case-sensitive", "=msg=hi=", std::nullopt},
      {"a lower-case MOV changes nothing", "=mov=1=3=7=", std::nullopt},
      {"any other three letters", "=XYZ=1=", std::nullopt},
      {"the first character is never examined", "XMSG=hi=", ChatLine{"hi"}},
      {"not even when it is a letter of the tag", "MMOV=1=3=7=", Move{2, 3, 7}},
  };
  // EXPECT_EQ does not stop at a failing row, so one run reports each mismatch under its own
  // description.
  for (const Case& c : cases) EXPECT_EQ(Decode(c.text), c.expected) << c.what;
}

// Everything a broken or hostile peer might send that the game must not take.
TEST(WireCodec, DropsWhatItCannotTakeWhole) {
  // Several rows would look valid to a looser reader. 4294967299 is 2^32 + 3, so a 32-bit wrap
  // would turn it into 3, a coordinate on the grid. A PLC may end with one = or none, but a second
  // one opens an empty seventh field and the text is refused, whereas a MOV ignores what follows
  // its third field.
  const std::vector<Case> cases = {
      {"empty", "", std::nullopt},
      {"one character", "=", std::nullopt},
      {"no = at all", "MSGhello", std::nullopt},
      {"a text that ends inside its tag", "=MO", std::nullopt},
      {"MSG without a body", "=MSG", std::nullopt},
      {"MSG with only the tag's =", "=MSG=", std::nullopt},
      {"MOV, a field over two characters", "=MOV=1=003=7=", std::nullopt},
      {"MOV, not an integer", "=MOV=1=x=7=", std::nullopt},
      {"MOV, a fraction", "=MOV=1=3.=7=", std::nullopt},
      {"MOV, a negative number", "=MOV=1=-1=7=", std::nullopt},
      {"MOV, a plus sign", "=MOV=1=+3=7=", std::nullopt},
      {"MOV, a huge number", "=MOV=1=99999999999999999999=7=", std::nullopt},
      {"MOV, an empty field", "=MOV=1==7=", std::nullopt},
      {"MOV, too few fields", "=MOV=1=3=", std::nullopt},
      {"MOV, a column off the grid", "=MOV=1=10=7=", std::nullopt},
      {"MOV, a row off the grid", "=MOV=1=3=10=", std::nullopt},
      {"PLC, five fields", "=PLC=1=3=0=0=0=", std::nullopt},
      {"PLC, seven fields", "=PLC=1=3=0=0=0=3=1=", std::nullopt},
      {"PLC, an empty seventh field", "=PLC=1=3=0=0=0=3==", std::nullopt},
      {"PLC, board 3", "=PLC=3=3=0=0=0=3=", std::nullopt},
      {"PLC, board 0", "=PLC=0=3=0=0=0=3=", std::nullopt},
      {"PLC, wire code 0", "=PLC=1=0=0=0=0=3=", std::nullopt},
      {"PLC, wire code 6", "=PLC=1=6=0=0=0=3=", std::nullopt},
      {"PLC, an end off the grid", "=PLC=1=3=0=7=0=10=", std::nullopt},
      {"PLC, a huge number", "=PLC=1=3=0=0=0=4294967299=", std::nullopt},
      {"OTH, no kind", "=OTH=", std::nullopt},
      {"OTH, an unknown kind", "=OTH=X=", std::nullopt},
      {"OTH, a kind in lower case", "=OTH=r=", std::nullopt},
      {"OTH, a kind of two letters", "=OTH=RR=", std::nullopt},
      {"OTH, a name notice without its name", "=OTH=N=", std::nullopt},
      {"OTH, a name notice without the kind's =", "=OTH=N", std::nullopt},
      {"MOV, three digits even with leading zeros", "=MOV=1=007=7=", std::nullopt},
      {"a body of 4 KiB of separators", "=PLC" + Repeat('=', kMaxFrameBytes), std::nullopt},
      {"MSG, a tag not closed by =", "=MSGhi=", std::nullopt},
      {"MSG, a tag run into a long line", "=MSGhello there=", std::nullopt},
      {"MOV, a tag not closed by =", "=MOVx1=3=7=", std::nullopt},
      {"PLC, a tag not closed by =", "=PLCx1=3=0=0=0=3=", std::nullopt},
      {"OTH, a tag not closed by =", "=OTHRR=", std::nullopt},
      {"OTH, a name notice whose tag is not closed by =", "=OTHNN=Eve=", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(Decode(c.text), c.expected) << c.what;
}

// Every number of a MOV or a PLC is one or two decimal digits, wherever it stands. A field
// with any other character is refused even when a careless reading would land on the grid:
// "1/" would be 1 * 10 + ('/' - '0') = 9.
TEST(WireCodec, ANumberFieldIsOneOrTwoDecimalDigits) {
  struct Row {
    std::string field;
    std::optional<int> number;  // nullopt: no number, the message is refused
  };
  // '/' and ':' are the neighbours of '0' and '9' in ASCII, so they catch a digit range that is
  // one too wide. The Arabic-Indic digit is two bytes long and passes a length check, so only the
  // check of each character refuses it.
  const Row rows[] = {
      {"0", 0},
      {"7", 7},
      {"9", 9},
      {"00", 0},
      {"07", 7},
      {"09", 9},
      {"10", 10},
      {"99", 99},
      {"1/", std::nullopt},
      {"/9", std::nullopt},
      {"0:", std::nullopt},
      {":0", std::nullopt},
      {" 7", std::nullopt},
      {"7 ", std::nullopt},
      {"+7", std::nullopt},
      {"-0", std::nullopt},
      {"7.", std::nullopt},
      {"x7", std::nullopt},
      {"\xD9\xA7", std::nullopt},  // Arabic-Indic 7
      {"007", std::nullopt},
      {"", std::nullopt},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE("field \"" + row.field + "\"");
    // 10 and 99 are well-formed numbers but lie off the grid, so they are refused as coordinates
    // and still accepted as a shot's board. The optional is read only after it is known to hold a
    // number.
    const bool onGrid = row.number && *row.number <= 9;
    // The -1 never reaches a comparison: without a number onGrid is false, and expect returns
    // nullopt whatever message it was given.
    const int v = row.number.value_or(-1);
    auto expect = [onGrid](Message m) { return onGrid ? std::optional(m) : std::nullopt; };
    EXPECT_EQ(Decode("=MOV=1=" + row.field + "=3="), expect(Move{2, v, 3})) << "column";
    EXPECT_EQ(Decode("=MOV=1=3=" + row.field + "="), expect(Move{2, 3, v})) << "row";
    EXPECT_EQ(Decode("=PLC=1=5=" + row.field + "=0=0=0="),
              expect(Placement{1, kDestroyer, v, 0, 0, 0}))
        << "first end";
    EXPECT_EQ(Decode("=PLC=1=5=0=0=0=" + row.field + "="),
              expect(Placement{1, kDestroyer, 0, 0, 0, v}))
        << "last field";
    // An empty optional is unequal to 1, so a malformed field expects a refusal here, just as a
    // number other than 1 does.
    EXPECT_EQ(Decode("=PLC=" + row.field + "=5=0=0=0=1=").has_value(), row.number == 1)
        << "board, of which only 1 is among these";
    EXPECT_EQ(Decode("=MOV=" + row.field + "=3=7=").has_value(), row.number.has_value())
        << "a shot's board takes any number";
  }
}

TEST(WireCodec, WireShipCodesMapBothWays) {
  // The map is not its own inverse, so calling the wrong direction is noticed: type 1 goes to wire
  // code 3, but type 3 goes to 2. Types 4 and 5 map to themselves and could not show such a
  // mix-up.
  const int wireOfType[6] = {0, 3, 1, 2, 4, 5};  // by type code 0..5
  for (int type = 0; type <= 5; ++type) {
    EXPECT_EQ(WireCodeOf(type), wireOfType[type]) << type;
    // Type 0 is no ship, so its way back is checked apart, below the loop, with the first code
    // above the range.
    if (type) {
      EXPECT_EQ(ShipOfWireCode(wireOfType[type]), type) << type;
    }
  }
  EXPECT_EQ(ShipOfWireCode(0), 0);
  EXPECT_EQ(ShipOfWireCode(6), 0);
}

TEST(WireCodec, EncodersWriteWhatTheDecoderReads) {
  // The encoder writes the board as given. The swap happens once, in Decode, which reads this same
  // text as Move{2, 3, 7}; swapping here too would cancel it.
  EXPECT_EQ(EncodeMove(1, 3, 7), "=MOV=1=3=7=");
  EXPECT_EQ(EncodePlace(1, kKeelwar, 0, 0, 0, 3), "=PLC=1=3=0=0=0=3=");
  EXPECT_EQ(EncodePlace(1, 0, 0, 0, 0, 3), "=PLC=1==0=0=0=3=") << "no ship, empty code";
  EXPECT_EQ(EncodeName("Anna"), "=OTH=N=Anna=");
  EXPECT_EQ(EncodeChat("Anna says: \r\nhi", kMaxFrameBytes), "=MSG=Anna says: \r\nhi=");
  // The ends span nine cells for every ship type, so this also fixes that Decode passes the ends
  // on without holding them against the ship's size.
  for (int type = 1; type <= 5; ++type)
    EXPECT_EQ(Decode(EncodePlace(2, type, 1, 9, 9, 9)),
              Message(Placement{2, static_cast<std::uint8_t>(type), 1, 9, 9, 9}));
}

TEST(WireCodec, AChatLineIsCutToFitAFrameOnACharacterBoundary) {
  std::string line;
  // This makes 6000 bytes, more than a frame can hold, so the cut must take place.
  for (int i = 0; i < 3000; ++i) line += "ö";  // two bytes each
  const std::string text = EncodeChat(line, kMaxFrameBytes);
  EXPECT_LE(text.size(), kMaxFrameBytes);
  // The tag and the closing = take 6 bytes. If the room left for the body is odd, its last byte
  // cannot hold a two-byte letter and stays unused, hence a bound one below the limit.
  EXPECT_GE(text.size(), kMaxFrameBytes - 1);
  EXPECT_EQ(text.substr(0, 5), "=MSG=");
  // The closing = has to survive the cut, so its byte must be set aside before the line is
  // shortened.
  EXPECT_EQ(text.back(), '=');
  // Leaves out the five bytes of "=MSG=" and the final =, 6 in all.
  const std::string body = text.substr(5, text.size() - 6);
  EXPECT_EQ(body.size() % 2, 0u) << "no character is split";
  // An even length alone would also fit a body with letters missing from its start or altered, so
  // the body is compared with the beginning of the line.
  EXPECT_EQ(body, line.substr(0, body.size()));
}

}  // namespace
}  // namespace kw::wire
