#include <gtest/gtest.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <string>

#include "storage/FileReplace.h"
#include "storage/StorageTexts.h"
#include "tests/storage/SavedGameSample.h"
#include "tests/storage/StorageFixtures.h"
#include "tests/support/FakeInternet.h"
#include "tests/support/FakePorts.h"
#include "tests/support/Fleets.h"
#include "tests/support/Position.h"

namespace kw {
namespace {

using test::Harness;
using test::ReadAll;
using test::SampleBytes;
using test::TempDir;
using test::WriteAll;
using Lines = std::vector<std::string>;

// A game in play in which each player has hit nine cells of the other's fleet.
Match NineHitsEach() {
  test::Position position = test::InPlay(GameKind::MultiPlayer);
  const std::vector<test::Cell> first = test::ShipCells(test::kFleetA);
  const std::vector<test::Cell> second = test::ShipCells(test::kFleetB);
  // Player 1 fires at kFleetB's cells and player 2 at kFleetA's, so each pass adds one hit to both
  // tallies, and they stand at 9 after the loop. Both cell lists must hold at least nine entries,
  // because the index is not checked.
  for (int i = 0; i < 9; ++i) {
    position.ShotBy(1, 2, second[i].first, second[i].second);
    position.ShotBy(2, 1, first[i].first, first[i].second);
  }
  return position;
}

// Googletest builds a new fixture for each test, so each one has its own dir, and the exact
// listings from dir.Names() hold just what that test put there.
class SaveLoadFiles : public testing::Test {
 protected:
  // Saves the sample game under the given dialog answer.
  void Save(Harness& h, std::string answer) {
    // The tests compare the full chat afterwards, so this load must leave no lines of its own
    // there. A failed ASSERT returns from Save alone; the calling test goes on without a save
    // having been made.
    ASSERT_TRUE(test::LoadQuietly(h, test::SampleGame()));
    // The answer has to be queued before the call, since the dialog is answered while SaveToFile
    // runs. With no answer queued the dialog counts as cancelled.
    h.ui.fileAnswers.push_back(std::move(answer));
    h.game.saves().SaveToFile();
  }
  void Load(Harness& h, std::string answer) {
    h.ui.fileAnswers.push_back(std::move(answer));
    h.game.saves().LoadFromFile();
  }
  // Checks the caption and kind of each box on the way, so a test that compares the returned texts
  // has also checked that each box is an error box.
  static std::vector<std::string> BoxTexts(const Harness& h) {
    std::vector<std::string> texts;
    for (const test::ShownBox& box : h.ui.boxes) {
      EXPECT_EQ(box.caption, "Keel War");
      EXPECT_EQ(box.kind, BoxKind::Error);
      texts.push_back(box.text);
    }
    return texts;
  }
  TempDir dir;
};

TEST_F(SaveLoadFiles, ASavedGameLoadsBackInAnotherRun) {
  Harness first;
  Save(first, dir / "harbour");
  // The answer "harbour" has no extension, so the save adds the dialog's default one, and the chat
  // must name the completed path.
  const std::string path = dir / "harbour.kwr";
  EXPECT_EQ(first.Only("save-dialog"), Lines{"Save Ship Data As|KeelWar Files|*.kwr|.kwr"});
  EXPECT_EQ(first.chat.lines, (Lines{"Saving Game...", "Game Saved.", "File saved as: " + path}));
  EXPECT_TRUE(first.ui.boxes.empty());
  EXPECT_EQ(dir.Names(), Lines{"harbour.kwr"});  // no temporary file left behind
  EXPECT_EQ(ReadAll(path), SampleBytes());

  Harness second;
  // The second run starts from a different game with tallies of 9, so the checks below can tell
  // what the load replaces (boards, names, sunk flags, kind, turn) from what it leaves alone (the
  // tallies).
  second.game.match() = NineHitsEach();
  ASSERT_EQ(second.game.match().tally(1), 9);
  ASSERT_EQ(second.game.match().tally(2), 9);
  Load(second, path);
  EXPECT_EQ(second.Only("open-dialog"), Lines{"Open Ship Data|KeelWar Games|*.kwr;*.kwi|"
                                              "KeelWar Files|*.kwr|KeelWar Internet Games|*.kwi"});
  // The position counts records, not bytes: 0 before the read and 1 after the single record.
  EXPECT_EQ(second.chat.lines,
            (Lines{"FilePos at open: 0", "FilePos at end of read: 1", "Game Loaded."}));
  EXPECT_TRUE(second.ui.boxes.empty());
  const MatchRecord saved = test::SampleGame().match;
  const Match& m = second.game.match();
  EXPECT_TRUE(m.boards() == saved.boards);
  EXPECT_EQ(m.name(1), saved.names[1]);
  EXPECT_EQ(m.name(2), saved.names[2]);
  EXPECT_EQ(m.sunk(1), saved.sunk[1]);
  EXPECT_EQ(m.sunk(2), saved.sunk[2]);
  EXPECT_EQ(m.kind(), saved.kind);
  EXPECT_EQ(m.onTurn(), saved.onTurn);
  EXPECT_EQ(m.tally(1), 9) << "the file holds no tallies";
  EXPECT_EQ(m.tally(2), 9);
}

// Each of player 2's ships sunk on its own, beside player 1's sunk Submarine: the file keeps
// the flag in player 2's byte for that ship, and the loaded game does not announce the ship
// again when the rest of the fleet goes down.
TEST_F(SaveLoadFiles, PlayerTwosSunkShipsSurviveASaveAndALoad) {
  // Pairs each ship type with its code in the file, which is not its place in FleetFlags: the
  // Submarine has code 5 here but sits at index 3 of the flags checked after the load.
  const std::pair<int, int> rows[] = {
      {kAircraftCarrier, 1}, {kCarrier, 2}, {kKeelwar, 3}, {kDestroyer, 4}, {kSubmarine, 5}};
  for (const auto& [type, fileCode] : rows) {
    SCOPED_TRACE(ShipName(type));
    test::Position position = test::InPlay(GameKind::MultiPlayer);
    for (const test::Cell& cell : test::CellsOf(test::kFleetB[FleetSlot(type)]))
      position.Shot(2, cell.first, cell.second);
    for (const test::Cell& cell : test::CellsOf(test::kFleetA[FleetSlot(kSubmarine)]))
      position.Shot(1, cell.first, cell.second);
    Harness first;
    Game& g = first.game;
    g.match() = position;
    FleetFlags sunk{};
    sunk[FleetSlot(type)] = true;
    // Makes sure the shots alone sank this one ship before anything is saved; otherwise the byte
    // checks would prove nothing.
    ASSERT_EQ(g.match().sunk(2), sunk);
    const std::string path = dir / ("sunk" + std::to_string(type) + ".kwr");
    first.ui.fileAnswers.push_back(path);
    g.saves().SaveToFile();

    const std::string bytes = ReadAll(path);
    ASSERT_EQ(bytes.size(), kSavedGameSize);
    for (int code = 1; code <= 5; ++code) {
      // Ten flag bytes start at kSunkOffset: player 1's codes 1 to 5 at +0 to +4, then player 2's
      // at +5 to +9. For the Carrier, code 2, the set byte is 5 + 2 - 1 = +6, while player 1's
      // Submarine, code 5, sets +4.
      EXPECT_EQ(bytes[kSunkOffset + 5 + code - 1], code == fileCode ? 1 : 0) << "code " << code;
      EXPECT_EQ(bytes[kSunkOffset + code - 1], code == 5 ? 1 : 0) << "player 1, code " << code;
    }

    Harness second;
    second.ui.fileAnswers.push_back(path);
    second.game.saves().LoadFromFile();
    ASSERT_TRUE(second.ui.boxes.empty());
    EXPECT_EQ(second.game.match().sunk(2), sunk);
    EXPECT_EQ(second.game.match().sunk(1), (FleetFlags{false, false, false, true, false}));

    test::ShootToPlayer1sWin(second.game);
    Lines announced;
    // Searching backwards from position 0 can match at the start of the text and nowhere else, so
    // this is a prefix test.
    for (const std::string& text : second.ui.statusHistory)
      if (text.rfind("Anna you sunk Carls ", 0) == 0) announced.push_back(text);
    // Five ships less the one already sunk in the file leaves four announcements. The count of
    // zero below shows that the missing one is the loaded ship and not another.
    EXPECT_EQ(announced.size(), 4u);
    EXPECT_EQ(std::count(announced.begin(), announced.end(),
                         "Anna you sunk Carls " + ShipName(type) + "!"),
              0);
    const Lines boxes = second.Only("box");
    EXPECT_EQ(std::count(boxes.begin(), boxes.end(), "Congratulations: Anna you are the winner!"),
              1);
  }
}

TEST_F(SaveLoadFiles, ANameWithAnExtensionIsKept) {
  Harness h;
  Save(h, dir / "harbour.sav");
  EXPECT_EQ(dir.Names(), Lines{"harbour.sav"});
}

// "Game Saved." is said once the file is written, and only then.
TEST_F(SaveLoadFiles, CancellingTheSaveDialogWritesNothingAndSaysNoSave) {
  Harness h;
  ASSERT_TRUE(test::LoadQuietly(h, test::SampleGame()));
  // Called directly and not through Save, which would queue an answer. The first note is said
  // before the dialog's answer is known, so it appears even when the save is cancelled.
  h.game.saves().SaveToFile();
  EXPECT_EQ(h.chat.lines, Lines{"Saving Game..."});
  EXPECT_TRUE(h.ui.boxes.empty());
  EXPECT_TRUE(dir.Names().empty());
}

TEST_F(SaveLoadFiles, SavingReplacesAnExistingFileWhole) {
  const std::string path = dir / "old.kwr";
  WriteAll(path, std::string(5000, 'x'));
  Harness h;
  Save(h, path);
  // One x left behind the new record would make this comparison fail.
  EXPECT_EQ(ReadAll(path), SampleBytes());
  EXPECT_EQ(dir.Names(), Lines{"old.kwr"});
}

TEST_F(SaveLoadFiles, AFailedWriteLeavesTheExistingFileAsItWas) {
  const std::string path = dir / "old.kwr";
  const std::string old = "an older game";
  WriteAll(path, old);
  Harness h;
  {
    // The inner block ends the limit's life before the checks below.
    test::FileSizeLimit limit(600);  // the record does not fit
    Save(h, path);
  }
  EXPECT_EQ(ReadAll(path), old);
  EXPECT_EQ(dir.Names(), Lines{"old.kwr"});
  EXPECT_EQ(BoxTexts(h), Lines{"Disk full."});
  EXPECT_EQ(h.chat.lines, Lines{"Saving Game..."});
}

// The program as started: the file-size limit is met with the signal's default action, which
// would end it, until the start-up ignores that signal.
TEST_F(SaveLoadFiles, AFileSizeLimitFailsTheWritesAndTheProgramGoesOn) {
  const std::string saved = dir / "old.kwr";
  const std::string scores = dir / "highscore.txt.txt";
  WriteAll(saved, "an older game");
  WriteAll(scores, "few");
  Harness h;
  h.game.scores().record() = HighScoreRecord(scores);
  // A name of 200 characters makes the table longer than the 100 bytes allowed in the child, so
  // this write must fail as well as the save.
  h.game.scores().record().Enter({std::string(200, 'n'), 9000, "noon"});
  // Signal actions and resource limits belong to the whole process, so they are changed in a child
  // and the later tests keep their own. Exit code 2 means the limit could not be set, 1 that the
  // boxes differ.
  test::ChildEnd end = test::RunInChild([&] {
    // Set explicitly, because an ignored signal inherited from the parent would let the child
    // survive even if IgnoreFileSizeSignal did nothing. Once the signal is ignored, a write past
    // the limit returns an error instead of ending the process.
    std::signal(SIGXFSZ, SIG_DFL);
    rlimit limit{};
    getrlimit(RLIMIT_FSIZE, &limit);
    // Lowers the soft limit and passes the hard one back as it was read.
    limit.rlim_cur = 100;  // neither the record nor the table fits
    if (setrlimit(RLIMIT_FSIZE, &limit) != 0) return 2;
    IgnoreFileSizeSignal();
    Save(h, saved);
    h.game.scores().Write();
    return BoxTexts(h) == Lines{"Disk full.", "Disk full."} ? 0 : 1;
  });
  EXPECT_TRUE(end.exited) << "ended by signal " << end.signal;
  EXPECT_EQ(end.code, 0) << "the error boxes differ";
  EXPECT_EQ(ReadAll(saved), "an older game");
  EXPECT_EQ(ReadAll(scores), "few");
  EXPECT_EQ(dir.Names(), (Lines{"highscore.txt.txt", "old.kwr"}));  // no temporary file left
}

TEST_F(SaveLoadFiles, SaveFailuresNameTheirCause) {
  const std::string folder = dir / "folder.kwr";
  std::filesystem::create_directory(folder);
  WriteAll(dir / "plain", "x");
  struct Row {
    std::string answer;
    std::string box;
  };
  // The first path lies in a folder that does not exist, the second is itself a folder, and the
  // third uses a regular file as if it were a folder.
  const Row rows[] = {
      {dir / "missing/harbour.kwr", "File not found."},
      {folder, "File access denied."},
      {dir / "plain/harbour.kwr", "Invalid filename."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.answer);
    Harness h;
    Save(h, row.answer);
    EXPECT_EQ(BoxTexts(h), Lines{row.box});
    EXPECT_EQ(h.chat.lines, Lines{"Saving Game..."});
  }
  EXPECT_TRUE(std::filesystem::is_directory(folder));
  EXPECT_TRUE(std::filesystem::is_empty(folder));
  EXPECT_EQ(dir.Names(), (Lines{"folder.kwr", "plain"}));
}

TEST_F(SaveLoadFiles, AReadOnlyFileIsNotReplaced) {
  const std::string path = dir / "kept.kwr";
  WriteAll(path, "kept");
  // Renaming a file over another needs write permission on the folder, not on the file replaced. A
  // save that puts a new file in place that way has to heed this mode itself.
  std::filesystem::permissions(path, std::filesystem::perms::owner_read);
  Harness h;
  // Permissions do not bind root: the save is made by a child that is an ordinary user.
  test::ChildEnd end = test::RunInChild([&] {
    // 99 keeps a failed change of user apart from 1, a wrong result of the save.
    if (!test::BecomeOrdinaryUser()) return 99;
    Save(h, path);
    return h.ui.boxes.size() == 1 && h.ui.boxes[0].text == "File access denied." ? 0 : 1;
  });
  ASSERT_NE(end.code, 99) << "cannot become an ordinary user";
  EXPECT_TRUE(end.exited && end.code == 0) << "no or other boxes, or killed by " << end.signal;
  EXPECT_EQ(ReadAll(path), "kept");
}

TEST_F(SaveLoadFiles, AReadOnlyFolderTakesNoSaveAndNoSaveIsSaid) {
  const std::string folder = dir / "shelf";
  std::filesystem::create_directory(folder);
  // Read and execute without write: the folder can be listed and entered, but no entry can be
  // created in it, neither the save nor a temporary file.
  std::filesystem::permissions(
      folder, std::filesystem::perms::owner_read | std::filesystem::perms::owner_exec |
                  std::filesystem::perms::group_read | std::filesystem::perms::group_exec |
                  std::filesystem::perms::others_read | std::filesystem::perms::others_exec);
  Harness h;
  // Permissions do not bind root: the save is made by a child that is an ordinary user.
  test::ChildEnd end = test::RunInChild([&] {
    if (!test::BecomeOrdinaryUser()) return 99;
    Save(h, folder + "/harbour");
    return BoxTexts(h) == Lines{"File access denied."} && h.chat.lines == Lines{"Saving Game..."}
               ? 0
               : 1;
  });
  if (end.code == 99) GTEST_SKIP() << "cannot become an ordinary user, so nothing binds root";
  EXPECT_TRUE(end.exited && end.code == 0) << "other boxes or notes, or killed by " << end.signal;
  EXPECT_TRUE(std::filesystem::is_empty(folder));
}

TEST_F(SaveLoadFiles, SavingThroughALinkReplacesTheFileItNames) {
  const std::string real = dir / "real.kwr";
  WriteAll(real, "old");
  std::filesystem::create_symlink(real, dir / "link.kwr");
  Harness h;
  Save(h, dir / "link.kwr");
  // A rename onto the link's own path would replace the link with a regular file and leave
  // real.kwr old, so the save has to follow the link first.
  EXPECT_TRUE(std::filesystem::is_symlink(dir / "link.kwr"));
  EXPECT_EQ(ReadAll(real), SampleBytes());
}

TEST_F(SaveLoadFiles, LoadFailuresLeaveTheGameAsItWas) {
  WriteAll(dir / "short.kwr", SampleBytes().substr(0, 1267));
  std::filesystem::create_directory(dir / "folder.kwr");
  struct Row {
    std::string name;
    Lines notes;
    std::string box;
  };
  // The notes show how far each load got: the first two fail before the position is noted, while
  // the short file opens and fails in the read.
  const Row rows[] = {
      {"missing.kwr", {}, "File not found."},
      {"folder.kwr", {}, "File access denied."},
      {"short.kwr", {"FilePos at open: 0"}, "Read beyond end of file."},
  };
  for (const Row& row : rows) {
    SCOPED_TRACE(row.name);
    Harness h;
    // The name marks the game, so a load that reset or partly filled the match would show.
    h.game.match().SetName(1, "Dora");
    Load(h, dir / row.name);
    EXPECT_EQ(h.chat.lines, row.notes);
    EXPECT_EQ(BoxTexts(h), Lines{row.box});
    EXPECT_EQ(h.log.back().what, "box");  // the note comes first, the box last
    EXPECT_EQ(h.game.match().name(1), "Dora");
    EXPECT_TRUE(h.game.match().placing());
    EXPECT_TRUE(h.ui.visible.empty());
  }
}

// A pipe, a socket or a device would block the open or the read, or hand over whatever it
// streams; they are refused before any note, as a folder is.
TEST_F(SaveLoadFiles, WhatIsNoRegularFileIsRefusedAtOnce) {
  // The pipe is given the bytes of a good saved game, so its kind and not its contents must be the
  // reason for the refusal.
  test::SpecialFile fifo = test::SpecialFile::Fifo(dir / "pipe.kwr", SampleBytes());
  test::SpecialFile socket = test::SpecialFile::Socket(dir / "socket.kwr");
  ASSERT_TRUE(fifo.made() && socket.made());
  // The list needs elements of one type, so the device's path is made a std::string like the
  // others.
  for (const std::string& path : {dir / "pipe.kwr", dir / "socket.kwr", std::string("/dev/zero")}) {
    SCOPED_TRACE(path);
    Harness h;
    h.game.match().SetName(1, "Dora");
    Load(h, path);
    EXPECT_TRUE(h.chat.lines.empty());
    EXPECT_EQ(BoxTexts(h), Lines{"File access denied."});
    EXPECT_EQ(h.game.match().name(1), "Dora");
    EXPECT_TRUE(h.game.match().placing());
    EXPECT_TRUE(h.ui.visible.empty());
  }
}

TEST_F(SaveLoadFiles, SavingOverWhatIsNoRegularFileIsRefused) {
  test::SpecialFile fifo = test::SpecialFile::Fifo(dir / "pipe.kwr", "");
  test::SpecialFile socket = test::SpecialFile::Socket(dir / "socket.kwr");
  ASSERT_TRUE(fifo.made() && socket.made());
  for (const char* name : {"pipe.kwr", "socket.kwr"}) {
    SCOPED_TRACE(name);
    Harness h;
    Save(h, dir / name);
    EXPECT_EQ(BoxTexts(h), Lines{"File access denied."});
  }
  // A save that renamed a new file into place would leave a regular file here, so the kinds are
  // checked as well as the names.
  EXPECT_EQ(test::KindAt(dir / "pipe.kwr"), 'p');
  EXPECT_EQ(test::KindAt(dir / "socket.kwr"), 's');
  EXPECT_EQ(dir.Names(), (Lines{"pipe.kwr", "socket.kwr"}));
}

TEST_F(SaveLoadFiles, ALongerFileLoadsItsFirstRecord) {
  // The 300 bytes after the record must neither spoil the load nor be taken as an error.
  WriteAll(dir / "long.kwr", SampleBytes() + std::string(300, '\x07'));
  Harness h;
  Load(h, dir / "long.kwr");
  EXPECT_TRUE(h.ui.boxes.empty());
  EXPECT_EQ(h.chat.lines.back(), "Game Loaded.");
  EXPECT_TRUE(h.game.match().boards() == test::SampleGame().match.boards);
}

TEST_F(SaveLoadFiles, AFileThatIsNoSavedGameIsRefusedAfterTheNotes) {
  // The length is right, so the read succeeds and both position notes appear; the refusal comes
  // from the contents, before the match is touched.
  WriteAll(dir / "notes.kwr", std::string(kSavedGameSize, 'A'));
  Harness h;
  h.game.match().SetName(1, "Dora");
  Load(h, dir / "notes.kwr");
  EXPECT_EQ(h.chat.lines, (Lines{"FilePos at open: 0", "FilePos at end of read: 1"}));
  EXPECT_EQ(BoxTexts(h), Lines{std::string(kNotASavedGame)});
  EXPECT_EQ(h.game.match().name(1), "Dora");
}

TEST_F(SaveLoadFiles, CancellingTheOpenDialogDoesNothing) {
  Harness h;
  h.game.saves().LoadFromFile();
  // The log must hold the dialog and nothing else, which rules out chat notes and boxes too. A
  // cancelled save differs: it has already said "Saving Game...".
  EXPECT_EQ(h.log,
            (std::vector<test::Event>{{"open-dialog",
                                       "Open Ship Data|KeelWar Games|*.kwr;*.kwi|"
                                       "KeelWar Files|*.kwr|KeelWar Internet Games|*.kwi"}}));
}

}  // namespace
}  // namespace kw
