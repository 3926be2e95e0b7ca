#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <string>

#include "storage/FolderLock.h"
#include "storage/HighScoreRecord.h"
#include "storage/HighScoreTable.h"
#include "tests/storage/StorageFixtures.h"
#include "tests/support/FakeInternet.h"
#include "tests/support/FakePorts.h"
#include "tests/support/Position.h"

namespace kw {
namespace {

using test::Harness;
using test::ReadAll;
using test::TempDir;
using test::WriteAll;
using Lines = std::vector<std::string>;

// Numbers names and times from 1, so a test can tell by value which entry it sees: Scores({5000,
// 3000}) gives P1/5000/T1 and P2/3000/T2, and the other entries keep their defaults. The table has
// ten entries, so the list may hold at most ten scores.
HighScoreTable Scores(std::initializer_list<std::int32_t> scores) {
  HighScoreTable table;
  int i = 0;
  for (std::int32_t score : scores) {
    table[i].Name = "P" + std::to_string(i + 1);
    table[i].Score = score;
    table[i].TimeText = "T" + std::to_string(i + 1);
    ++i;
  }
  return table;
}

// ---- Entering a score ---------------------------------------------------------------------

// A new entry goes in before the first entry with a strictly lower score, and the entries from
// there on move down: only the tenth falls out.
TEST(EnterScore, GoesInBeforeTheFirstLowerEntryAndMovesTheRestDown) {
  auto table = [](std::initializer_list<Thighscore> entries) {
    HighScoreTable t;
    std::copy(entries.begin(), entries.end(), t.begin());
    return t;
  };
  const Thighscore a{"A", 15000, "ta"}, b{"B", 10000, "tb"}, c{"C", 5000, "tc"};
  struct Row {
    const char* what;
    HighScoreTable before;
    Thighscore entry;
    std::optional<int> slot;
    HighScoreTable after;
  };
  const Thighscore neu16{"Neu", 16000, "now"}, neu12{"Neu", 12000, "now"};
  const Thighscore neu4{"Neu", 4000, "now"}, neu5{"Neu", 5000, "now"};
  const Thighscore p5{"P1", 5000, "T1"}, p3{"P2", 3000, "T2"}, p0{"P3", 0, "T3"};
  const Row rows[] = {
      {"above all", table({a, b, c}), neu16, 0, table({neu16, a, b, c})},
      {"between the first two", table({a, b, c}), neu12, 1, table({a, neu12, b, c})},
      {"4000 into 5000/3000/0", Scores({5000, 3000, 0}), neu4, 1, table({p5, neu4, p3, p0})},
      {"equal to entry 1 goes after it", Scores({5000, 3000, 0}), neu5, 1,
       table({p5, neu5, p3, p0})},
      {"equal to all", Scores({5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000}), neu5,
       std::nullopt, Scores({5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000})},
      {"0 into an empty table",
       HighScoreTable{},
       {"Neu", 0, "now"},
       std::nullopt,
       HighScoreTable{}},
      {"2000 into an empty table",
       HighScoreTable{},
       {"Neu", 2000, "now"},
       0,
       table({{"Neu", 2000, "now"}})},
      {"a full table loses only its tenth",
       Scores({10, 9, 8, 7, 6, 5, 4, 3, 2, 1}),
       {"Neu", 7, "now"},
       4,
       table({{"P1", 10, "T1"},
              {"P2", 9, "T2"},
              {"P3", 8, "T3"},
              {"P4", 7, "T4"},
              {"Neu", 7, "now"},
              {"P5", 6, "T5"},
              {"P6", 5, "T6"},
              {"P7", 4, "T7"},
              {"P8", 3, "T8"},
              {"P9", 2, "T9"}})},
      {"an unsorted table keeps its order",
       table({{"X", 100, ""}, {"Y", -5, ""}, {"W", 300, ""}}),
       {"Neu", 0, "now"},
       1,
       table({{"X", 100, ""}, {"Neu", 0, "now"}, {"Y", -5, ""}, {"W", 300, ""}})},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    HighScoreTable t = row.before;
    EXPECT_EQ(EnterScore(t, row.entry), row.slot);
    EXPECT_EQ(t, row.after);
  }
}

TEST(TopScores, AWinIsEnteredWithTheWinnersNameAndTheTimeText) {
  Harness h;
  h.clock.nowText = "won at noon";
  h.game.scores().EnterWin("Anna", 2000);
  h.game.scores().EnterWin("Carl", 3000);
  const HighScoreTable& table = h.game.scores().record().Table();
  EXPECT_EQ(table[0], (Thighscore{"Carl", 3000, "won at noon"}));
  EXPECT_EQ(table[1], (Thighscore{"Anna", 2000, "won at noon"}));
  EXPECT_EQ(table[2], Thighscore{});
}

TEST(TopScores, OpensTheDialogOnTheFileAsItIsNow) {
  Harness h;
  h.game.scores().Load();
  HighScoreRecord other(h.game.scores().record().Path());
  other.Enter({"Bert", 4000, "b"});
  ASSERT_EQ(other.Save(), std::nullopt);
  h.game.scores().record().Enter({"Anna", 3000, "a"});  // not yet written
  h.game.scores().Show();
  EXPECT_EQ(h.ui.highScoreDialogs, 1);
  EXPECT_EQ(h.game.scores().record().Table()[0].Name, "Bert");
  EXPECT_EQ(h.game.scores().record().Table()[1].Name, "Anna");
}

// ---- The file's text ----------------------------------------------------------------------

TEST(HighScoreText, ScoreLinesAreDecimalIntegers) {
  // One sign and leading blanks are accepted; a blank after the digits, a tab, hexadecimal and a
  // fraction are not. The range is that of a 32-bit integer: 2147483648 is one too many and gives
  // no value instead of wrapping round.
  const std::pair<const char*, std::optional<std::int32_t>> rows[] = {
      {"0", 0},
      {"7000", 7000},
      {"-12", -12},
      {"+7", 7},
      {"  42", 42},
      {"2147483647", 2147483647},
      {"-2147483648", INT32_MIN},
      {"", std::nullopt},
      {"12a", std::nullopt},
      {"4 ", std::nullopt},
      {"2147483648", std::nullopt},
      {"+-3", std::nullopt},
      {"-", std::nullopt},
      {"0x10", std::nullopt},
      {"1.5", std::nullopt},
      {"\t5", std::nullopt},
  };
  for (auto [line, value] : rows) EXPECT_EQ(ParseScore(line), value) << "'" << line << "'";
}

TEST(HighScoreText, WritesThirtyLinesAndReadsThemBack) {
  HighScoreTable table = Scores({7000, -3000, 0});
  table[3] = {"Zo\xC3\xAB", 12, "22/12/2026 10:00:00"};
  table[4].Name = std::string(255, 'n');  // the longest line that is read whole
  const std::string text = WriteHighScores(table);
  // The 18 bytes are 4 each for P1, T1 and P2 with their CR LF, and 6 for 7000.
  EXPECT_EQ(text.substr(0, 18), "P1\r\n7000\r\nT1\r\nP2\r\n");
  EXPECT_NE(text.find("\r\n-3000\r\n"), std::string::npos);
  std::size_t lines = 0;
  for (std::size_t at = text.find("\r\n"); at != std::string::npos; at = text.find("\r\n", at + 2))
    ++lines;
  EXPECT_EQ(lines, 30u);
  EXPECT_EQ(text.find('\n', text.size() - 1), text.size() - 1);

  HighScoreTable read;
  EXPECT_EQ(ReadHighScores(text, read), std::nullopt);
  EXPECT_EQ(read, table);
}

TEST(HighScoreText, AnEmptyTableIsTenEmptyEntries) {
  std::string expected;
  for (int i = 0; i < 10; ++i) expected += "\r\n0\r\n\r\n";
  EXPECT_EQ(WriteHighScores(HighScoreTable{}), expected);
}

TEST(HighScoreText, ALineBreakInANameIsWrittenAsABlank) {
  HighScoreTable table;
  // CR and LF become one blank each, hence the two blanks read back. Left as they were, they would
  // add a line, and the reader would take "lines" for the score.
  table[0] = {"two\r\nlines", 5, "a\nb"};
  HighScoreTable read;
  EXPECT_EQ(ReadHighScores(WriteHighScores(table), read), std::nullopt);
  EXPECT_EQ(read[0], (Thighscore{"two  lines", 5, "a b"}));
  EXPECT_EQ(read[1], Thighscore{});
}

TEST(HighScoreText, ReadsWhatTheFileHoldsAndGoesOnPastABadScore) {
  // Each old entry has its own name, score and time, so a field the reader left alone can be
  // recognised.
  const HighScoreTable old = Scores({1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
  struct Row {
    const char* what;
    std::string text;
    std::optional<std::string> error;
    std::vector<Thighscore> entries;  // the table after reading, from entry 1; the rest as old
  };
  // The name is kept even when its score line fails, while score and time then stay old. With
  // 'lots' as Carl's score the entry becomes Carl, 2, T2; t2 from the file is dropped, and Dora is
  // still read in full. Input that ends between two entries is no error, but after a name it
  // counts as an empty score line, so one stray empty line starts an entry and fails.
  const Row rows[] = {
      {"an empty file", "", std::nullopt, {}},
      {"LF line ends",
       "Anna\n5000\nmidnight\nCarl\n-2\n\n",
       std::nullopt,
       {{"Anna", 5000, "midnight"}, {"Carl", -2, ""}}},
      {"no line end at the end",
       "Anna\r\n5000\r\nmidnight",
       std::nullopt,
       {{"Anna", 5000, "midnight"}}},
      {"a bad score line",
       "Anna\r\n5000\r\nt\r\nCarl\r\nlots\r\nt2\r\nDora\r\n1\r\nt3\r\n",
       "'lots' is not a valid integer value",
       {{"Anna", 5000, "t"}, {"Carl", 2, "T2"}, {"Dora", 1, "t3"}}},
      {"two bad score lines: the first is reported",
       "Anna\r\nx\r\nt\r\nCarl\r\n9000\r\nt2\r\nDora\r\ny\r\nt3\r\nEmil\r\n7\r\nt4\r\n",
       "'x' is not a valid integer value",
       {{"Anna", 1, "T1"}, {"Carl", 9000, "t2"}, {"Dora", 3, "T3"}, {"Emil", 7, "t4"}}},
      {"a missing score line",
       "Anna\r\n5000\r\nt\r\nCarl",
       "'' is not a valid integer value",
       {{"Anna", 5000, "t"}, {"Carl", 2, "T2"}}},
      {"an empty line after three entries",
       "A\r\n1\r\na\r\nB\r\n2\r\nb\r\nC\r\n3\r\nc\r\n\r\n",
       "'' is not a valid integer value",
       {{"A", 1, "a"}, {"B", 2, "b"}, {"C", 3, "c"}, {"", 4, "T4"}}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    HighScoreTable table = old;
    EXPECT_EQ(ReadHighScores(row.text, table), row.error);
    HighScoreTable expected = old;
    for (std::size_t i = 0; i < row.entries.size(); ++i) expected[i] = row.entries[i];
    EXPECT_EQ(table, expected);
  }
}

TEST(HighScoreText, ReadsTenEntriesAndLeavesTheRestUnread) {
  std::string text;
  for (int i = 1; i <= 12; ++i)
    text += "N" + std::to_string(i) + "\r\n" + std::to_string(i) + "\r\nt\r\n";
  text += "not a score either\r\n";
  HighScoreTable table;
  std::size_t used = 0;
  EXPECT_EQ(ReadHighScores(text, table, &used), std::nullopt);
  EXPECT_EQ(table[9], (Thighscore{"N10", 10, "t"}));
  EXPECT_EQ(table[0].Name, "N1");
  EXPECT_EQ(text.substr(used, 5), "N11\r\n");  // the eleventh entry is where reading stopped
}

// Older programs wrote names in ISO-8859-1, this one writes UTF-8. Each line is read in the
// encoding it has, so a file that mixes the two loses nothing, and is written back in UTF-8.
TEST(HighScoreText, ReadsEitherEncodingLineByLineAndWritesUtf8) {
  const std::string latin1 = "J\xFCrgen Gro\xDF";
  const std::string utf8 = "J\xC3\xBCrgen Gro\xC3\x9F";
  const std::string text = latin1 + "\r\n17000\r\n00:00:00\r\n" + utf8 + "\r\n9000\r\nM\xE4rz\r\n" +
                           "Zo\xC3\xAB\r\n800\r\nM\xC3\xA4rz\r\n" + "\xC2\xA0\xA0\r\n7\r\n\r\n";
  HighScoreTable table;
  EXPECT_EQ(ReadHighScores(text, table), std::nullopt);
  EXPECT_EQ(table[0], (Thighscore{utf8, 17000, "00:00:00"}));
  EXPECT_EQ(table[1], (Thighscore{utf8, 9000, "M\xC3\xA4rz"}));
  EXPECT_EQ(table[2], (Thighscore{"Zo\xC3\xAB", 800, "M\xC3\xA4rz"}));
  // Not UTF-8 as a whole, so each byte is a character of its own.
  EXPECT_EQ(table[3].Name, "\xC3\x82\xC2\xA0\xC2\xA0");

  const std::string written = WriteHighScores(table);
  EXPECT_EQ(written.substr(0, utf8.size() + 2), utf8 + "\r\n");
  EXPECT_EQ(written.find(latin1), std::string::npos);
  HighScoreTable again;
  EXPECT_EQ(ReadHighScores(written, again), std::nullopt);
  EXPECT_EQ(again, table);
}

// A line is kept to the 255 characters a name may have, and to four bytes for each; the rest of
// it is passed over, so the next line is still read as the next line.
TEST(HighScoreText, LongLinesAreCut) {
  const std::string e = "\xC3\xA9";  // one character, two bytes
  auto times = [](const std::string& piece, int n) {
    std::string out;
    for (int i = 0; i < n; ++i) out += piece;
    return out;
  };
  struct Row {
    const char* what;
    std::string text;
    Thighscore first;
    std::optional<std::string> error;
  };
  const Row rows[] = {
      {"300 letters", times("a", 300) + "\r\n5\r\nt\r\n", {times("a", 255), 5, "t"}, {}},
      {"255 letters and CR LF", times("a", 255) + "\r\n5\r\nt\r\n", {times("a", 255), 5, "t"}, {}},
      {"300 two-byte characters",
       "Zo\r\n5\r\n" + times(e, 300) + "\n",
       {"Zo", 5, times(e, 255)},
       {}},
      {"2000 bytes that are no UTF-8 read as ISO-8859-1",
       times("\x80", 2000) + "\r\n5\r\nt\r\n",
       {times("\xC2\x80", 255), 5, "t"},
       {}},
      {"300 ISO-8859-1 letters",
       times("\xE9", 300) + "\r\n5\r\nt\r\n",
       {times(e, 255), 5, "t"},
       {}},
      {"exactly the byte bound: 255 four-byte characters",
       times("\xF0\x9D\x84\x9E", 255) + "\r\n5\r\nt\r\n",
       {times("\xF0\x9D\x84\x9E", 255), 5, "t"},
       {}},
      {"a byte over the bound",
       times("\xF0\x9D\x84\x9E", 255) + "a\r\n5\r\nt\r\n",
       {times("\xF0\x9D\x84\x9E", 255), 5, "t"},
       {}},
      {"UTF-8 cut inside a character at the byte bound",
       times("\xE2\x82\xAC", 400) + "\r\n5\r\nt\r\n",
       {times("\xE2\x82\xAC", 255), 5, "t"},
       {}},
      {"a score line too long to be read",
       "Zo\r\n" + times("0", 300) + "42\r\nt\r\n",
       {"Zo", 1, "T1"},
       "'" + times("0", 255) + "' is not a valid integer value"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    HighScoreTable table = Scores({1, 2});
    EXPECT_EQ(ReadHighScores(row.text + "Next\r\n7\r\nt2\r\n", table), row.error);
    EXPECT_TRUE(table[0] == row.first)
        << table[0].Name.size() << " name bytes, " << table[0].TimeText.size() << " time bytes";
    EXPECT_EQ(table[1], (Thighscore{"Next", 7, "t2"}));
  }
}

// Ten entries of three cut lines fit in far less than 64 KiB: no more is ever read, whatever
// the input holds, and the input ends there for the table.
TEST(HighScoreText, AHugeInputIsReadOnlyInPart) {
  // With no line end at all, the name line swallows the input up to the bound of 65536 bytes. The
  // score line is then empty, which is the error reported.
  const std::string text(1'000'000, 'n');
  HighScoreTable table;
  std::size_t used = 0;
  EXPECT_EQ(ReadHighScores(text, table, &used), "'' is not a valid integer value");
  EXPECT_EQ(table[0].Name.size(), 255u);
  EXPECT_EQ(used, 64u * 1024);
}

// ---- The file at start-up and shutdown ----------------------------------------------------

class HighScoreFile : public testing::Test {
 protected:
  HighScoreFile() { h.game.scores().record() = HighScoreRecord(path); }
  Lines Boxes() const {
    Lines texts;
    for (const test::ShownBox& box : h.ui.boxes) {
      EXPECT_EQ(box.caption, "Keel War");
      EXPECT_EQ(box.kind, BoxKind::Error);
      texts.push_back(box.text);
    }
    return texts;
  }
  // ShutDown's part.
  void Shutdown() { h.game.scores().Write(); }
  // The warning of the first write that fails.
  static std::string NotWritten(const std::string& file, const std::string& cause) {
    return "Cannot write the score file \"" + file + "\" (" + cause +
           "). The win is kept only until Keel War closes.";
  }
  const HighScoreTable& Table() { return h.game.scores().record().Table(); }
  // A win of this run, as a won game enters it: into the table and at once into the file.
  void Win(const std::string& name, std::int32_t score, const std::string& when = "now") {
    h.clock.nowText = when;
    h.game.scores().EnterWin(name, score);
  }
  // Anna wins a single-player game with the last hit on Battle Bob's fleet, her tally then the
  // given one: every other hit made before it, and as many misses as the tally lacks.
  void WinSinglePlayerGame(int tally) {
    test::Position position = test::InPlay(GameKind::SinglePlayer);
    const std::vector<test::Cell> ships = test::ShipCells(test::kFleetB);
    const std::vector<test::Cell> water = test::WaterCells(test::kFleetB);
    for (std::size_t i = 0; i + 1 < ships.size(); ++i)
      position.ShotBy(1, 2, ships[i].first, ships[i].second);
    for (int i = 0; i < static_cast<int>(ships.size()) - tally; ++i)
      position.ShotBy(1, 2, water[i].first, water[i].second);
    h.game.match() = position;
    h.game.turns().Fire(2, ships.back().first, ships.back().second);
  }
  TempDir dir;
  std::string path = dir / "highscore.txt.txt";
  Harness h;
};

TEST_F(HighScoreFile, TheFileNameIsFixed) {
  EXPECT_EQ(Game(Ports{}).scores().record().Path(), "highscore.txt.txt");
}

TEST_F(HighScoreFile, ATableSurvivesARestart) {
  WriteAll(path, WriteHighScores(Scores({7000, 3000, 0})));
  h.game.scores().Load();
  Win("Zo\xC3\xAB", 4000, "22/12/2026 10:00:00");
  Shutdown();
  EXPECT_TRUE(h.ui.boxes.empty());
  EXPECT_EQ(dir.Names(), Lines{"highscore.txt.txt"});

  Harness next;
  next.game.scores().record() = HighScoreRecord(path);
  next.game.scores().Load();
  EXPECT_TRUE(next.ui.boxes.empty());
  EXPECT_EQ(next.game.scores().record().Table(), Table());
  EXPECT_EQ(Table()[1], (Thighscore{"Zo\xC3\xAB", 4000, "22/12/2026 10:00:00"}));
  EXPECT_EQ(Table()[3].Score, 0);
}

TEST_F(HighScoreFile, AMissingFileIsReportedOnceAndCreatedAtShutdown) {
  h.game.scores().Load();
  EXPECT_EQ(Boxes(), Lines{"File not found."});
  EXPECT_EQ(Table(), HighScoreTable{});
  Shutdown();
  EXPECT_EQ(Boxes(), Lines{"File not found."});
  EXPECT_EQ(ReadAll(path), WriteHighScores(HighScoreTable{}));
}

TEST_F(HighScoreFile, ABadScoreLineIsReportedAndWhatWasReadIsKept) {
  WriteAll(path, "Anna\r\n5000\r\nt\r\nCarl\r\nlots\r\nt2\r\n");
  h.game.scores().Load();
  EXPECT_EQ(Boxes(), Lines{"'lots' is not a valid integer value."});
  EXPECT_EQ(Table()[0], (Thighscore{"Anna", 5000, "t"}));
  EXPECT_EQ(Table()[1], (Thighscore{"Carl", 0, ""}));
  Shutdown();
  std::string expected = "Anna\r\n5000\r\nt\r\nCarl\r\n0\r\n\r\n";
  for (int i = 0; i < 8; ++i) expected += "\r\n0\r\n\r\n";
  EXPECT_EQ(ReadAll(path), expected);
}

// Only the entry whose score cannot be read loses its score; every entry after it is kept, shown
// and written back.
TEST_F(HighScoreFile, ABadScoreLineLosesNoLaterEntry) {
  WriteAll(path, "Anna\r\n17000\r\nt1\r\nBert\r\nxx\r\nt2\r\nCarl\r\n9000\r\nt3\r\n");
  h.game.scores().Load();
  EXPECT_EQ(Boxes(), Lines{"'xx' is not a valid integer value."});
  EXPECT_EQ(Table()[0], (Thighscore{"Anna", 17000, "t1"}));
  EXPECT_EQ(Table()[1], (Thighscore{"Bert", 0, ""}));
  EXPECT_EQ(Table()[2], (Thighscore{"Carl", 9000, "t3"}));
  Win("Dora", 5000);  // before Bert, the first entry below it
  Shutdown();
  EXPECT_EQ(Boxes(), Lines{"'xx' is not a valid integer value."});
  std::string expected =
      "Anna\r\n17000\r\nt1\r\nDora\r\n5000\r\nnow\r\nBert\r\n0\r\n\r\nCarl\r\n9000\r\nt3\r\n";
  for (int i = 0; i < 6; ++i) expected += "\r\n0\r\n\r\n";
  EXPECT_EQ(ReadAll(path), expected);
}

// 100 MB whose first line is the whole file: a name of 255 characters is read, and that is
// what is written back.
TEST_F(HighScoreFile, AHugeFileGivesACutNameAndASmallFile) {
  WriteAll(path, "Anna");
  std::filesystem::resize_file(path, 100'000'000);  // the rest reads as NUL bytes
  h.game.scores().Load();
  EXPECT_EQ(Boxes(), Lines{"'' is not a valid integer value."});
  EXPECT_EQ(Table()[0].Name.size(), 255u);
  EXPECT_EQ(Table()[0].Name.substr(0, 4), "Anna");
  Shutdown();
  EXPECT_EQ(std::filesystem::file_size(path), WriteHighScores(Table()).size());
  EXPECT_LT(std::filesystem::file_size(path), 1000u);
}

TEST_F(HighScoreFile, MoreThanTenEntriesReadTheFirstTen) {
  std::string text;
  for (int i = 1; i <= 11; ++i)
    text += "N" + std::to_string(i) + "\r\n" + std::to_string(i) + "\r\n\r\n";
  WriteAll(path, text + "\r\n");
  h.game.scores().Load();
  EXPECT_TRUE(h.ui.boxes.empty());
  EXPECT_EQ(Table()[9].Name, "N10");
}

// An older program's file: its ISO-8859-1 names read intact and go back as UTF-8.
TEST_F(HighScoreFile, AnOlderFilesNamesAreKept) {
  WriteAll(path, "J\xFCrgen Gro\xDF\r\n17000\r\n00:00:00\r\nZo\xC3\xAB\r\n3000\r\n\r\n");
  h.game.scores().Load();
  Win("Ren\xC3\xA9", 5000);
  Shutdown();
  EXPECT_TRUE(h.ui.boxes.empty());
  std::string expected =
      "J\xC3\xBCrgen Gro\xC3\x9F\r\n17000\r\n00:00:00\r\nRen\xC3\xA9\r\n5000\r\nnow\r\n"
      "Zo\xC3\xAB\r\n3000\r\n\r\n";
  for (int i = 0; i < 7; ++i) expected += "\r\n0\r\n\r\n";
  EXPECT_EQ(ReadAll(path), expected);
}

TEST_F(HighScoreFile, AFailedWriteKeepsTheFileAndTheWinForTheNextWrite) {
  const std::string old = WriteHighScores(Scores({900}));
  WriteAll(path, old);
  h.game.scores().Load();
  {
    test::FileSizeLimit limit(32);
    Win("New", 800);  // its own write fails, and says so
    Shutdown();       // and the close's says nothing more
  }
  EXPECT_EQ(Boxes(), Lines{NotWritten(path, "Disk full")});
  EXPECT_EQ(ReadAll(path), old);
  EXPECT_EQ(dir.Names(), Lines{"highscore.txt.txt"});
  EXPECT_EQ(Table()[1], (Thighscore{"New", 800, "now"}));
  Shutdown();
  HighScoreTable written;
  ReadHighScores(ReadAll(path), written);
  EXPECT_EQ(written, Table());
  EXPECT_EQ(h.game.scores().record().Unsaved(), 0u);
}

TEST_F(HighScoreFile, AFolderInTheFilesPlaceIsReportedAtBothEnds) {
  std::filesystem::create_directory(path);
  h.game.scores().Load();
  Shutdown();
  EXPECT_EQ(Boxes().size(), 2u);
  EXPECT_EQ(Boxes()[1], "File access denied.");
  EXPECT_TRUE(std::filesystem::is_directory(path));
}

TEST_F(HighScoreFile, WhatIsNoRegularFileIsRefusedAtBothEnds) {
  // Ten whole entries: reading them asks for nothing more, so the pipe never blocks it.
  const std::string waiting = WriteHighScores(Scores({10, 9, 8, 7, 6, 5, 4, 3, 2, 1}));
  struct Row {
    const char* what;
    std::function<test::SpecialFile()> make;
    char kind;
  };
  const Row rows[] = {
      {"a pipe with a table waiting", [&] { return test::SpecialFile::Fifo(path, waiting); }, 'p'},
      {"a socket", [&] { return test::SpecialFile::Socket(path); }, 's'},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::filesystem::remove(path);
    test::SpecialFile special = row.make();
    ASSERT_TRUE(special.made());
    Harness run;
    run.game.scores().record() = HighScoreRecord(path);
    run.game.scores().Load();
    EXPECT_EQ(run.game.scores().record().Table(), HighScoreTable{});
    run.game.scores().Write();
    Lines boxes;
    for (const test::ShownBox& box : run.ui.boxes) boxes.push_back(box.text);
    EXPECT_EQ(boxes, (Lines{"File access denied.", "File access denied."}));
    EXPECT_EQ(test::KindAt(path), row.kind);
    EXPECT_EQ(dir.Names(), Lines{"highscore.txt.txt"});
  }
}

// A won game reaches the file once its score box is closed, not only when the program closes:
// a crash or a kill after it loses nothing. A failure then is told at once, after the win's
// boxes; the close's write tries again.
TEST_F(HighScoreFile, AWinIsWrittenOnceItsScoreBoxIsClosed) {
  h.game.scores().Load();
  h.clock.nowText = "noon";
  WinSinglePlayerGame(17);
  HighScoreTable written;
  EXPECT_EQ(ReadHighScores(ReadAll(path), written), std::nullopt);
  EXPECT_EQ(written[0], (Thighscore{"Anna", 17000, "noon"}));
  ASSERT_FALSE(h.ui.boxes.empty());
  EXPECT_EQ(h.ui.boxes.back().text, "17000") << "the score box comes before the write";

  std::filesystem::remove(path);
  std::filesystem::create_directory(path);
  const std::size_t boxes = h.ui.boxes.size();
  WinSinglePlayerGame(3);
  ASSERT_EQ(h.ui.boxes.size(), boxes + 3) << "the win's two boxes and the warning";
  EXPECT_EQ(h.ui.boxes[boxes + 1].text, "3000");
  EXPECT_EQ(h.ui.boxes.back().text, NotWritten(path, "File access denied"));
  EXPECT_EQ(h.game.scores().record().Unsaved(), 1u);
}

// A folder that takes no file: the first win whose write fails says which file, and that the
// win lasts only as long as the program; the next win and the close say nothing more. The win
// shows under Top Scores all the same.
TEST_F(HighScoreFile, AnUnwritableFileIsToldOnceAtTheFirstWin) {
  const Lines expected = {NotWritten(path, "File access denied")};
  const std::string table = WriteHighScores(Scores({900}));
  WriteAll(path, table);
  // Permissions do not bind root: the run is a child that is an ordinary user.
  std::filesystem::permissions(
      dir.path(), std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                      std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                      std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
  test::ChildEnd end = test::RunInChild([&] {
    if (!test::BecomeOrdinaryUser()) return 99;
    h.game.scores().Load();
    Win("Anna", 4000);
    Win("Carl", 3000);
    Shutdown();
    const bool shown = Table()[0] == Thighscore{"Anna", 4000, "now"} &&
                       Table()[1] == Thighscore{"Carl", 3000, "now"};
    if (Boxes() != expected || !shown) {
      for (const std::string& box : Boxes()) std::fprintf(stderr, "box: %s\n", box.c_str());
      return 1;
    }
    return 0;
  });
  if (end.code == 99) GTEST_SKIP() << "cannot become an ordinary user, so nothing binds root";
  EXPECT_TRUE(end.exited && end.code == 0) << "other boxes or table, or killed by " << end.signal;
  EXPECT_EQ(ReadAll(path), table);
}

// The same where no permission is asked, so that it holds for root too: the file's folder is a
// regular file.
TEST_F(HighScoreFile, AFileInAFilesFolderIsToldOnceAtTheFirstWin) {
  WriteAll(dir / "plain", "x");
  const std::string inFile = dir / "plain/highscore.txt.txt";
  h.game.scores().record() = HighScoreRecord(inFile);
  Win("Anna", 4000);
  Win("Carl", 3000);
  Shutdown();
  EXPECT_EQ(Boxes(), Lines{NotWritten(inFile, "Invalid filename")});
  EXPECT_EQ(Table()[0], (Thighscore{"Anna", 4000, "now"}));
  EXPECT_EQ(h.game.scores().record().Unsaved(), 2u);
}

// The program's own start and close, not only the two calls they make: StartUp reads the file
// and reports what fails, ShutDown writes it with this run's win.
TEST_F(HighScoreFile, StartUpReadsTheFileAndShutDownWritesIt) {
  const HighScoreTable older = Scores({7000, 3000, 0});
  struct Row {
    const char* what;
    bool present;
    HighScoreTable read;
    Lines boxes;
  };
  const Row rows[] = {
      {"a table in the file", true, older, {}},
      {"no file", false, HighScoreTable{}, {"File not found."}},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    std::filesystem::remove(path);
    if (row.present) WriteAll(path, WriteHighScores(older));
    Harness run;
    run.game.scores().record() = HighScoreRecord(path);
    auto boxes = [&run] {
      Lines texts;
      for (const test::ShownBox& box : run.ui.boxes) texts.push_back(box.text);
      return texts;
    };
    run.game.StartUp();
    EXPECT_EQ(run.game.scores().record().Table(), row.read);
    EXPECT_EQ(boxes(), row.boxes);

    // A win of this run whose own write has not been made.
    run.game.scores().record().Enter({"Anna", 4000, "noon"});
    EXPECT_EQ(ReadAll(path), row.present ? WriteHighScores(older) : "")
        << "written before the close";
    run.game.ShutDown();
    HighScoreTable expected = row.read;
    EnterScore(expected, {"Anna", 4000, "noon"});
    EXPECT_EQ(ReadAll(path), WriteHighScores(expected));
    EXPECT_EQ(boxes(), row.boxes) << "the write at the close reports nothing";
    EXPECT_EQ(run.game.scores().record().Unsaved(), 0u);
  }
}

// ---- Two programs in one folder -----------------------------------------------------------

// Each program writes this run's wins into what the file holds at the moment, whichever order
// they win and quit in.
TEST(HighScoreRecords, TwoProgramsInOneFolderKeepBothWins) {
  TempDir dir;
  const std::string path = dir / "highscore.txt.txt";
  for (bool firstQuitsFirst : {true, false}) {
    SCOPED_TRACE(firstQuitsFirst ? "first quits first" : "second quits first");
    WriteAll(path, WriteHighScores(Scores({15000, 10000, 5000})));
    HighScoreRecord first(path), second(path);
    EXPECT_EQ(first.Load(), std::nullopt);
    EXPECT_EQ(second.Load(), std::nullopt);
    EXPECT_TRUE(first.Enter({"Anna", 12000, "a"}));
    EXPECT_TRUE(second.Enter({"Bert", 16000, "b"}));
    HighScoreRecord& quitsFirst = firstQuitsFirst ? first : second;
    HighScoreRecord& quitsLast = firstQuitsFirst ? second : first;
    EXPECT_EQ(quitsFirst.Save(), std::nullopt);
    EXPECT_EQ(quitsLast.Save(), std::nullopt);
    HighScoreTable file;
    ReadHighScores(ReadAll(path), file);
    const Thighscore expected[] = {{"Bert", 16000, "b"},
                                   {"P1", 15000, "T1"},
                                   {"Anna", 12000, "a"},
                                   {"P2", 10000, "T2"},
                                   {"P3", 5000, "T3"}};
    EXPECT_TRUE(std::equal(std::begin(expected), std::end(expected), file.begin()));
    EXPECT_EQ(quitsLast.Table(), file) << "the last to write shows the other's win too";
    // The first to quit sees the other's win at its next look at Top Scores.
    quitsFirst.Refresh();
    EXPECT_EQ(quitsFirst.Table(), file);
    // A second write adds no win twice.
    EXPECT_EQ(quitsFirst.Save(), std::nullopt);
    HighScoreTable again;
    ReadHighScores(ReadAll(path), again);
    EXPECT_EQ(again, file);
  }
}

// Programs that win and write over and over at the same moment: no write is lost between
// another's read and write, so the file ends with the best ten of all wins.
TEST(HighScoreRecords, ProgramsWritingAtOnceLoseNoWin) {
  TempDir dir;
  const std::string path = dir / "highscore.txt.txt";
  constexpr int kPrograms = 3, kWins = 30;
  std::vector<pid_t> children;
  for (int program = 0; program < kPrograms; ++program) {
    std::fflush(nullptr);
    pid_t pid = ::fork();
    if (pid == 0) {
      HighScoreRecord record(path);
      record.Load();
      for (int win = 0; win < kWins; ++win) {
        // Scores that rise, so that every win enters and pushes an older one down.
        const std::int32_t score = 1000 + win * kPrograms + program;
        record.Enter({"P" + std::to_string(program), score, std::to_string(win)});
        if (record.Save()) ::_exit(1);
      }
      ::_exit(0);
    }
    children.push_back(pid);
  }
  for (pid_t pid : children) {
    int status = 0;
    ASSERT_EQ(::waitpid(pid, &status, 0), pid);
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  }
  HighScoreTable file;
  EXPECT_EQ(ReadHighScores(ReadAll(path), file), std::nullopt);
  for (int i = 0; i < kHighScoreEntries; ++i)
    EXPECT_EQ(file[i].Score, 1000 + kPrograms * kWins - 1 - i) << "entry " << i + 1;
  EXPECT_EQ(dir.Names(), Lines{"highscore.txt.txt"});
}

TEST(FolderLockTest, OneHolderAtATimeAndGoneWithItsHolder) {
  TempDir dir;
  {
    FolderLock held(dir.path().string(), std::chrono::milliseconds(0));
    EXPECT_TRUE(held.Held());
    FolderLock other(dir.path().string(), std::chrono::milliseconds(20));
    EXPECT_FALSE(other.Held());
  }
  FolderLock after(dir.path().string(), std::chrono::milliseconds(0));
  EXPECT_TRUE(after.Held());
  FolderLock nowhere((dir.path() / "missing").string(), std::chrono::milliseconds(0));
  EXPECT_FALSE(nowhere.Held());
}

}  // namespace
}  // namespace kw
