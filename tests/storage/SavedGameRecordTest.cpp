/*
 * Checks the saved-game record from both sides: the encoder against bytes built by hand, and the
 * decoder against the fields those bytes stand for. The later tests start from the same sample
 * game, change a field or two, and read the result at fixed offsets before decoding it again. A
 * layout change made alike in encoder and decoder therefore still fails here.
 */
#include <gtest/gtest.h>

#include <string>

#include "storage/SavedGame.h"
#include "tests/storage/SavedGameSample.h"

namespace kw {
namespace {

using test::SampleGame;
using test::SampleRecord;

TEST(SavedGameRecord, EncodesTheGameByteForByte) {
  TSavedGame record = EncodeSavedGame(SampleGame());
  const TSavedGame expected = SampleRecord();
  for (std::size_t i = 0; i < kSavedGameSize; ++i)
    ASSERT_EQ(record.bytes[i], expected.bytes[i]) << "offset " << i;
}

TEST(SavedGameRecord, DecodesTheHandBuiltRecordBackIntoTheGame) {
  const SavedGameFields game = SampleGame();
  SavedGameDecode decoded = DecodeSavedGame(SampleRecord());
  // Must stop the test on a refusal, because the next line dereferences the optional fields.
  ASSERT_TRUE(decoded.fields) << decoded.refusal;
  const SavedGameFields& f = *decoded.fields;
  EXPECT_TRUE(f.match.boards == game.match.boards);
  EXPECT_EQ(f.match.sunk, game.match.sunk);
  EXPECT_EQ(f.match.names[1], "Anna");
  EXPECT_EQ(f.match.names[2], "Carl");
  EXPECT_EQ(f.match.kind, GameKind::MultiPlayer);
  EXPECT_EQ(f.match.onTurn, 2);
  EXPECT_EQ(f.match.opponent, 1);
  EXPECT_TRUE(f.match.playing);
  EXPECT_TRUE(f.handOverShowing);
  EXPECT_TRUE(f.OpponentDonePlacing);
  EXPECT_FALSE(f.LocalDonePlacing);
  EXPECT_FALSE(f.match.over);
  EXPECT_FALSE(f.Disconnected);
}

TEST(SavedGameRecord, ShipCodesAndSunkBytesFollowTheFileNumbering) {
  const TSavedGame r = EncodeSavedGame(SampleGame());
  // An empty cell: player 1, column 1, row 0.
  const std::size_t empty = 60;
  // A cell takes six bytes: ship type, state, then start column, start row, end column and end
  // row. An unset coordinate is -1, stored as 255.
  EXPECT_EQ((std::array<int, 6>{r.bytes[empty], r.bytes[empty + 1], r.bytes[empty + 2],
                                r.bytes[empty + 3], r.bytes[empty + 4], r.bytes[empty + 5]}),
            (std::array<int, 6>{0, 0, 255, 255, 255, 255}));
  // A cell starts at 600 * (player - 1) + 60 * column + 6 * row, here 120 + 54 = 174.
  EXPECT_EQ(r.bytes[60 * 2 + 6 * 9], 3);  // Keelwar at (2, 9)
  EXPECT_EQ(r.bytes[60 * 9 + 6 * 8], 4);  // Destroyer at (9, 8)
  EXPECT_EQ(r.bytes[1256], 1);            // player 1's Submarine sunk
  EXPECT_EQ(r.bytes[1255], 0);            // and not the Destroyer
  // Type 0, an empty cell, must survive the round trip along with the five ships.
  for (std::uint8_t type = 0; type <= 5; ++type) EXPECT_EQ(LoadShipType(SaveShipType(type)), type);
}

TEST(SavedGameRecord, GameTypesMapToTheirCodesAndNoGameToACodeLoadingPassesOver) {
  const std::pair<GameKind, std::uint8_t> rows[] = {{GameKind::SinglePlayer, 0},
                                                    {GameKind::MultiPlayer, 1},
                                                    {GameKind::Internet, 2},
                                                    {GameKind::None, 255}};
  for (auto [type, code] : rows) {
    SavedGameFields fields = SampleGame();
    fields.match.kind = type;
    fields.match.onTurn = 1;  // a turn that a game of every kind may be on
    // Changed together with the turn: the sample's opponent is 1, which would make both the same
    // player.
    fields.match.opponent = 2;
    TSavedGame r = EncodeSavedGame(fields);
    EXPECT_EQ(r.bytes[1262], code) << static_cast<int>(type);
    SavedGameDecode d = DecodeSavedGame(r);
    ASSERT_TRUE(d.fields);
    EXPECT_EQ(d.fields->match.kind, type) << "None: a code whose kind a load passes over";
  }
}

// Repeats whole strings because a UTF-8 character such as é is two bytes, which the fill
// constructor of std::string cannot repeat.
std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Names are stored as ISO-8859-1, cut to 20 characters, the bytes after them 0.
TEST(SavedGameRecord, NamesAreCutToTwentyLatin1Characters) {
  const std::string eAcute = "\xC3\xA9";
  struct Row {
    std::string name;
    std::string stored;  // the character bytes
    std::string loaded;  // UTF-8 again
  };
  // The cut counts characters, not UTF-8 bytes: 25 é are 50 bytes, stored as 20 and loaded as 40.
  // A character outside Latin-1 becomes a single '?', however many bytes it had.
  const Row rows[] = {
      {"", "", ""},
      {"Abcdefghijklmnopqrstuvwxy", "Abcdefghijklmnopqrst", "Abcdefghijklmnopqrst"},
      {Repeat(eAcute, 25), std::string(20, '\xE9'), Repeat(eAcute, 20)},
      {"Zo\xC3\xAB \xC3\xBF", "Zo\xEB \xFF", "Zo\xC3\xAB \xC3\xBF"},  // within Latin-1
      {"5\xE2\x82\xAC \xF0\x9F\x9A\xA2", "5? ?", "5? ?"},             // a euro sign, a ship
      {"a\tb\xFF", "a?b?", "a?b?"},  // a control character and a stray byte
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    SavedGameFields fields = SampleGame();
    fields.match.names[2] = row.name;
    TSavedGame r = EncodeSavedGame(fields);
    // The length byte counts stored characters: "Zoë ÿ" gives 5, though its UTF-8 form has 7
    // bytes.
    ASSERT_EQ(r.bytes[1222], row.stored.size());
    EXPECT_EQ(std::string(r.bytes.begin() + 1223, r.bytes.begin() + 1223 + row.stored.size()),
              row.stored);
    for (std::size_t i = 1223 + row.stored.size(); i < 1243; ++i) EXPECT_EQ(r.bytes[i], 0);
    // The byte between the twenty characters and the player on turn at 1244.
    EXPECT_EQ(r.bytes[1243], 0);
    EXPECT_EQ(r.bytes[1201], 4);  // the other name stays where it is
    SavedGameDecode d = DecodeSavedGame(r);
    ASSERT_TRUE(d.fields) << d.refusal;
    EXPECT_EQ(d.fields->match.names[2], row.loaded);
  }
}

TEST(SavedGameRecord, SaveFileNameGetsTheDefaultExtensionOnlyWhenItHasNone) {
  EXPECT_EQ(SavedGameFileName("/home/a/game"), "/home/a/game.kwr");
  // A dot in a folder's name is no extension.
  EXPECT_EQ(SavedGameFileName("/home/a.b/game"), "/home/a.b/game.kwr");
  EXPECT_EQ(SavedGameFileName("/home/a/game.kwr"), "/home/a/game.kwr");
  EXPECT_EQ(SavedGameFileName("/home/a/game.sav"), "/home/a/game.sav");
}

}  // namespace
}  // namespace kw
