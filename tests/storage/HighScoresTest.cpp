/*
 * Tests the high-score table on three levels: entering a score in memory, turning the table into
 * text and back, and reading the file at start-up and writing it at shutdown. The text has three
 * lines for each of ten entries, name, score and time, so a reader finds its place by counting
 * lines, and several cases check that a bad or cut line does not shift the entries after it. The
 * file tests go through fillscorearray, CloseHighScoreFile and writehighScores, and look at the
 * table, the error boxes and the bytes on disk.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <functional>
#include <string>

#include "storage/HighScoreTable.h"
#include "tests/storage/StorageFixtures.h"
#include "tests/support/FakePorts.h"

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

TEST(searchScores, OverwritesTheFirstStrictlyLowerEntryInPlace) {
  struct Row {
    const char* what;
    HighScoreTable before;
    std::int32_t score;
    int replaced;  // index, -1 for none
  };
  // The first entry strictly below the new score is taken. For 4000 into 5000/3000/0, 5000 is not
  // lower and 3000 is, so index 1 is overwritten. An equal score is not lower: 5000 passes the
  // first 5000 and lands on index 1, and 0 finds no place among ten zeros. An entry of -5 does
  // give way to 0.
  const Row rows[] = {
      {"4000 into 5000/3000/0", Scores({5000, 3000, 0}), 4000, 1},
      {"equal to entry 1", Scores({5000, 3000, 0}), 5000, 1},
      {"equal to all", Scores({5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000, 5000}), 5000,
       -1},
      {"0 into an empty table", HighScoreTable{}, 0, -1},
      {"2000 into an empty table", HighScoreTable{}, 2000, 0},
      {"0 above a negative score from a file", Scores({100, -5}), 0, 1},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    Harness h;
    h.game.s.PlayerNames = {"", "Anna", "Battle Bob"};
    h.clock.nowText = "won at noon";
    h.game.HighScores = row.before;
    h.game.searchScores(row.score, 2);
    // The whole table is compared, which also shows that nothing is pushed down: once 4000 is in,
    // the 3000 is gone and the 0 is still at index 2.
    HighScoreTable expected = row.before;
    if (row.replaced >= 0) expected[row.replaced] = {"Battle Bob", row.score, "won at noon"};
    EXPECT_EQ(h.game.HighScores, expected);
  }
}

TEST(searchScores, ALaterHigherWinOverwritesTheFirstEntryAgain) {
  Harness h;
  h.game.s.PlayerNames = {"", "Anna", "Carl"};
  h.game.searchScores(2000, 1);
  h.game.searchScores(3000, 2);
  EXPECT_EQ(h.game.HighScores[0].Name, "Carl");
  EXPECT_EQ(h.game.HighScores[0].Score, 3000);
  EXPECT_EQ(h.game.HighScores[1], Thighscore{});
}

TEST(TopScores, OpensTheDialog) {
  Harness h;
  h.game.TopScores1Click();
  EXPECT_EQ(h.ui.highScoreDialogs, 1);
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
  // The limit counts characters first: 300 two-byte characters are cut to 255, which is 510 bytes.
  // Bytes that start no character are limited by size, at 4 * 255 = 1020. The long score line is
  // cut to 255 zeros and refused as a whole: it gives neither the 42 at its end nor a 0, and the
  // old score and time stay.
  const Row rows[] = {
      {"300 letters", times("a", 300) + "\r\n5\r\nt\r\n", {times("a", 255), 5, "t"}, {}},
      {"255 letters and CR LF", times("a", 255) + "\r\n5\r\nt\r\n", {times("a", 255), 5, "t"}, {}},
      {"300 two-byte characters",
       "Zo\r\n5\r\n" + times(e, 300) + "\n",
       {"Zo", 5, times(e, 255)},
       {}},
      {"2000 bytes that start no character",
       times("\x80", 2000) + "\r\n5\r\nt\r\n",
       {times("\x80", 1020), 5, "t"},
       {}},
      {"a score line too long to be read",
       "Zo\r\n" + times("0", 300) + "42\r\nt\r\n",
       {"Zo", 1, "T1"},
       "'" + times("0", 255) + "' is not a valid integer value"},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.what);
    HighScoreTable table = Scores({1, 2});
    // The added entry proves that the tail of a cut line was skipped: a tail left over would be
    // read as the next line, and Next would not come out as entry 2.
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
  HighScoreFile() { h.game.highScorePath = path; }
  Lines Boxes() const {
    Lines texts;
    for (const test::ShownBox& box : h.ui.boxes) {
      EXPECT_EQ(box.caption, "Keel War");
      EXPECT_EQ(box.kind, BoxKind::Error);
      texts.push_back(box.text);
    }
    return texts;
  }
  // FormClose's part: the reading handle closed, then the table written.
  void Shutdown() {
    h.game.CloseHighScoreFile();
    h.game.writehighScores();
  }
  // path is built from dir, so dir has to stay declared above it; h comes last and is destroyed
  // first, while the folder object still exists.
  TempDir dir;
  std::string path = dir / "highscore.txt.txt";
  Harness h;
};

TEST_F(HighScoreFile, TheFileNameIsFixed) {
  EXPECT_EQ(MainLogic(Ports{}).highScorePath, "highscore.txt.txt");
}

TEST_F(HighScoreFile, ATableSurvivesARestart) {
  h.game.HighScores = Scores({7000, 3000, 0});
  h.game.HighScores[3] = {"Zo\xC3\xAB", -4000, "22/12/2026 10:00:00"};
  Shutdown();
  EXPECT_TRUE(h.ui.boxes.empty());
  EXPECT_EQ(dir.Names(), Lines{"highscore.txt.txt"});

  // A second Harness stands for the next run of the program: it is given the path and nothing
  // else, so what it shows came from the file.
  Harness next;
  next.game.highScorePath = path;
  next.game.fillscorearray();
  EXPECT_TRUE(next.ui.boxes.empty());
  EXPECT_TRUE(next.game.highScoreFileOpen);
  EXPECT_EQ(next.game.HighScores, h.game.HighScores);
}

TEST_F(HighScoreFile, AMissingFileIsReportedOnceAndCreatedAtShutdown) {
  h.game.fillscorearray();
  EXPECT_EQ(Boxes(), Lines{"File not found."});
  EXPECT_FALSE(h.game.highScoreFileOpen);
  EXPECT_EQ(h.game.HighScores, HighScoreTable{});
  Shutdown();
  EXPECT_EQ(Boxes(), Lines{"File not found."});
  EXPECT_EQ(ReadAll(path), WriteHighScores(HighScoreTable{}));
}

TEST_F(HighScoreFile, ABadScoreLineIsReportedAndWhatWasReadIsKept) {
  WriteAll(path, "Anna\r\n5000\r\nt\r\nCarl\r\nlots\r\nt2\r\n");
  // The table was empty before reading, so the entry with the bad score keeps 0 and an empty time
  // beside its new name. ReadHighScores returns the message without a full stop; the box shows it
  // with one.
  h.game.fillscorearray();
  EXPECT_EQ(Boxes(), Lines{"'lots' is not a valid integer value."});
  EXPECT_TRUE(h.game.highScoreFileOpen);
  EXPECT_EQ(h.game.HighScores[0], (Thighscore{"Anna", 5000, "t"}));
  EXPECT_EQ(h.game.HighScores[1], (Thighscore{"Carl", 0, ""}));
  Shutdown();
  std::string expected = "Anna\r\n5000\r\nt\r\nCarl\r\n0\r\n\r\n";
  for (int i = 0; i < 8; ++i) expected += "\r\n0\r\n\r\n";
  EXPECT_EQ(ReadAll(path), expected);
}

// Only the entry whose score cannot be read loses its score; every entry after it is kept, shown
// and written back, unless a better score overwrites it.
TEST_F(HighScoreFile, ABadScoreLineLosesNoLaterEntry) {
  WriteAll(path, "Anna\r\n17000\r\nt1\r\nBert\r\nxx\r\nt2\r\nCarl\r\n9000\r\nt3\r\n");
  h.game.fillscorearray();
  EXPECT_EQ(Boxes(), Lines{"'xx' is not a valid integer value."});
  EXPECT_EQ(h.game.HighScores[0], (Thighscore{"Anna", 17000, "t1"}));
  // The 0 left to Bert is what makes room later: 17000 is not below 5000, but 0 is.
  EXPECT_EQ(h.game.HighScores[1], (Thighscore{"Bert", 0, ""}));
  EXPECT_EQ(h.game.HighScores[2], (Thighscore{"Carl", 9000, "t3"}));
  h.game.s.PlayerNames = {"", "Dora", "Battle Bob"};
  h.clock.nowText = "now";
  h.game.searchScores(5000, 1);  // takes Bert's place, below Anna and above Carl
  Shutdown();
  EXPECT_EQ(Boxes(), Lines{"'xx' is not a valid integer value."});
  std::string expected = "Anna\r\n17000\r\nt1\r\nDora\r\n5000\r\nnow\r\nCarl\r\n9000\r\nt3\r\n";
  for (int i = 0; i < 7; ++i) expected += "\r\n0\r\n\r\n";
  EXPECT_EQ(ReadAll(path), expected);
}

// 100 MB whose first line is the whole file: a name of 255 characters is read, and that is
// what is written back.
TEST_F(HighScoreFile, AHugeFileGivesACutNameAndASmallFile) {
  WriteAll(path, "Anna");
  std::filesystem::resize_file(path, 100'000'000);  // the rest reads as NUL bytes
  h.game.fillscorearray();
  // NUL bytes hold no line end, so the part that is read is one long name line and nothing is left
  // for the score.
  EXPECT_EQ(Boxes(), Lines{"'' is not a valid integer value."});
  EXPECT_EQ(h.game.HighScores[0].Name.size(), 255u);
  EXPECT_EQ(h.game.HighScores[0].Name.substr(0, 4), "Anna");
  Shutdown();
  EXPECT_EQ(std::filesystem::file_size(path), WriteHighScores(h.game.HighScores).size());
  // The name line takes 257 bytes, its 0 and empty time 5, and nine empty entries 7 each: 325 in
  // all.
  EXPECT_LT(std::filesystem::file_size(path), 1000u);
}

TEST_F(HighScoreFile, MoreThanTenEntriesReadTheFirstTen) {
  std::string text;
  for (int i = 1; i <= 11; ++i)
    text += "N" + std::to_string(i) + "\r\n" + std::to_string(i) + "\r\n\r\n";
  // Neither the eleventh entry nor the empty line after it is read; taken as a name, that line
  // would end in an error box for its missing score.
  WriteAll(path, text + "\r\n");
  h.game.fillscorearray();
  EXPECT_TRUE(h.ui.boxes.empty());
  EXPECT_EQ(h.game.HighScores[9].Name, "N10");
}

TEST_F(HighScoreFile, AFailedWriteKeepsTheOldTable) {
  const std::string old = WriteHighScores(Scores({900}));
  WriteAll(path, old);
  h.game.fillscorearray();
  h.game.HighScores[1] = {"New", 800, "now"};
  {
    // The table to be written takes 84 bytes, so it cannot fit in 32. The block ends the life of
    // the limit object before the checks run.
    test::FileSizeLimit limit(32);
    Shutdown();
  }
  EXPECT_EQ(Boxes(), Lines{"Disk full."});
  EXPECT_EQ(ReadAll(path), old);
  EXPECT_EQ(dir.Names(), Lines{"highscore.txt.txt"});
}

TEST_F(HighScoreFile, AFolderInTheFilesPlaceIsReportedAtBothEnds) {
  std::filesystem::create_directory(path);
  h.game.fillscorearray();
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
    // A function and not a ready object, because both rows use the same path and each special file
    // has to be made in its own turn of the loop.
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
    run.game.highScorePath = path;
    run.game.fillscorearray();
    EXPECT_FALSE(run.game.highScoreFileOpen);
    EXPECT_EQ(run.game.HighScores, HighScoreTable{});
    run.game.CloseHighScoreFile();
    run.game.writehighScores();
    Lines boxes;
    for (const test::ShownBox& box : run.ui.boxes) boxes.push_back(box.text);
    EXPECT_EQ(boxes, (Lines{"File access denied.", "File access denied."}));
    // A write that put a regular file in place of the pipe or socket would show here as another
    // kind.
    EXPECT_EQ(test::KindAt(path), row.kind);
    EXPECT_EQ(dir.Names(), Lines{"highscore.txt.txt"});
  }
}

}  // namespace
}  // namespace kw
