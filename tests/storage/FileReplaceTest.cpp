#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <csignal>
#include <cstdio>
#include <filesystem>
#include <string>

#include "storage/FileReplace.h"
#include "storage/HighScoreTable.h"
#include "tests/storage/SavedGameSample.h"
#include "tests/storage/StorageFixtures.h"
#include "tests/support/FakePorts.h"

namespace kw {
namespace {

namespace fs = std::filesystem;
using test::ChildEnd;
using test::Harness;
using test::ReadAll;
using test::RunInChild;
using test::SampleBytes;
using test::TempDir;
using test::WriteAll;
using Lines = std::vector<std::string>;

// The child's exit code: 0 when the harness showed exactly these error boxes; else 1, with the
// boxes it showed on the error output.
int ShowedBoxes(const Harness& h, const Lines& expected) {
  Lines texts;
  for (const test::ShownBox& box : h.ui.boxes) texts.push_back(box.text);
  if (texts == expected) return 0;
  for (const std::string& text : texts) std::fprintf(stderr, "box: %s\n", text.c_str());
  return 1;
}

fs::perms Mode(const std::string& path) { return fs::status(path).permissions(); }

// A folder of mode 555 holding files a player may write: the temporary file beside them cannot
// be made, so they are written in place. Root ignores the folder's mode, so the saving is done
// by a child that has become an ordinary user.
class ReadOnlyFolder : public testing::Test {
 protected:
  ReadOnlyFolder() {
    WriteAll(game, "an older game");
    WriteAll(scores, WriteHighScores(olderTable));
    WriteAll(locked, "kept");
    fs::permissions(game, fs::perms(0666));
    fs::permissions(scores, fs::perms(0666));
    fs::permissions(locked, fs::perms(0444));
    fs::permissions(dir.path(), fs::perms(0555));
  }
  // Runs the body as an ordinary user; its result is the child's exit code.
  ChildEnd AsPlayer(const std::function<int()>& body) {
    return RunInChild([&] { return test::BecomeOrdinaryUser() ? body() : 99; });
  }
  // A full table whose last entry, which a win pushes out, is long: the table written after
  // the win is shorter than the file.
  static HighScoreTable OlderTable() {
    HighScoreTable table;
    for (int i = 0; i < kHighScoreEntries; ++i)
      table[i] = {"P" + std::to_string(i), 10 - i, i == 9 ? std::string(200, 't') : "t"};
    return table;
  }
  const HighScoreTable olderTable = OlderTable();
  TempDir dir;
  std::string game = dir / "game.kwr";
  std::string scores = dir / "highscore.txt.txt";
  std::string locked = dir / "locked.kwr";
  const Lines names{"game.kwr", "highscore.txt.txt", "locked.kwr"};
};

TEST_F(ReadOnlyFolder, AWinAndASaveAreWrittenInPlace) {
  Harness h;
  h.game.scores().record() = HighScoreRecord(scores);
  h.game.scores().record().Enter({"Anna", 17000, "noon"});
  ASSERT_TRUE(test::LoadQuietly(h, test::SampleGame()));
  ChildEnd end = AsPlayer([&] {
    h.ui.fileAnswers.push_back(game);
    h.game.saves().SaveToFile();
    h.game.scores().Write();
    return ShowedBoxes(h, {});
  });
  ASSERT_NE(end.code, 99) << "cannot become an ordinary user";
  EXPECT_TRUE(end.exited && end.code == 0) << "boxes were shown, or killed by " << end.signal;
  EXPECT_TRUE(ReadAll(game) == SampleBytes()) << "the game is not saved";
  HighScoreTable expected = olderTable;
  EnterScore(expected, {"Anna", 17000, "noon"});
  EXPECT_LT(WriteHighScores(expected).size(), WriteHighScores(olderTable).size());
  EXPECT_EQ(ReadAll(scores), WriteHighScores(expected)) << "the shorter rewrite leaves no tail";
  EXPECT_EQ(dir.Names(), names);
  EXPECT_EQ(Mode(game), fs::perms(0666));
}

TEST_F(ReadOnlyFolder, WhatMayNotBeWrittenIsRefusedAndKept) {
  struct Row {
    std::string path;
    std::string box;
  };
  const Row rows[] = {
      {locked, "File access denied."},           // the file itself is read-only
      {dir / "new.kwr", "File access denied."},  // no new name can be made
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.path);
    Harness h;
    ASSERT_TRUE(test::LoadQuietly(h, test::SampleGame()));
    ChildEnd end = AsPlayer([&] {
      h.ui.fileAnswers.push_back(row.path);
      h.game.saves().SaveToFile();
      return ShowedBoxes(h, {row.box});
    });
    EXPECT_TRUE(end.exited && end.code == 0) << "other boxes, or killed by " << end.signal;
  }
  EXPECT_EQ(ReadAll(locked), "kept");
  EXPECT_EQ(dir.Names(), names);
}

// Rewriting in place has no old copy to fall back on: a record that cannot fit is not begun.
TEST_F(ReadOnlyFolder, ARewriteThatCannotFitLeavesTheFileAsItWas) {
  Harness h;
  ASSERT_TRUE(test::LoadQuietly(h, test::SampleGame()));
  ChildEnd end = AsPlayer([&] {
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    limit.rlim_cur = 600;
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
    IgnoreFileSizeSignal();
    h.ui.fileAnswers.push_back(game);
    h.game.saves().SaveToFile();
    return ShowedBoxes(h, {"Disk full."});
  });
  EXPECT_TRUE(end.exited && end.code == 0) << "other boxes, or killed by " << end.signal;
  EXPECT_EQ(ReadAll(game), "an older game");
}

// The program killed while it writes: here by the file-size limit's own signal, in the middle
// of the write. The old file stays whole, and nothing else is left in the folder.
TEST(FileReplace, AKillDuringTheWriteLeavesNoTemporaryFile) {
  TempDir dir;
  const std::string old = dir / "old.kwr";
  WriteAll(old, "an older game");
  for (const std::string& target : {old, dir / "new.kwr"}) {
    SCOPED_TRACE(target);
    ChildEnd end = RunInChild([&] {
      std::signal(SIGXFSZ, SIG_DFL);
      rlimit limit{};
      getrlimit(RLIMIT_FSIZE, &limit);
      limit.rlim_cur = 600;
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
      ReplaceFile(target, SampleBytes());
      return 0;
    });
    EXPECT_EQ(end.signal, SIGXFSZ);
    EXPECT_EQ(ReadAll(old), "an older game");
    EXPECT_EQ(dir.Names(), Lines{"old.kwr"});
  }
}

TEST(FileReplace, AReplacedFileKeepsItsPermissionsAndANewOneGetsTheUsualOnes) {
  TempDir dir;
  const std::string old = dir / "old.kwr";
  WriteAll(old, "an older game");
  fs::permissions(old, fs::perms(0640));
  EXPECT_EQ(ReplaceFile(old, "new"), std::nullopt);
  EXPECT_EQ(ReadAll(old), "new");
  EXPECT_EQ(Mode(old), fs::perms(0640));

  const mode_t mask = ::umask(0);
  ::umask(mask);
  EXPECT_EQ(ReplaceFile(dir / "new.kwr", "new"), std::nullopt);
  EXPECT_EQ(Mode(dir / "new.kwr"), fs::perms(0666 & ~mask));
  EXPECT_EQ(dir.Names(), (Lines{"new.kwr", "old.kwr"}));
}

}  // namespace
}  // namespace kw
