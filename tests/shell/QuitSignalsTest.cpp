// A logout, a shutdown or Ctrl+C (SIGTERM, SIGHUP, SIGINT) closes the program as its close box
// does, even while a box is up: the close handler runs and the won scores reach the file.
#include <signal.h>

#include <QMessageBox>
#include <QSignalSpy>
#include <QTest>
#include <fstream>
#include <iterator>

#include "storage/HighScoreTable.h"
#include "support/Fleets.h"
#include "support/Position.h"
#include "tests/shell/ShellFixture.h"
#include "ui/shell/QuitSignals.h"

namespace kw::test {
namespace {

bool HandlerIsDefault(int number) {
  struct sigaction current {};
  ::sigaction(number, nullptr, &current);
  return current.sa_handler == SIG_DFL;
}

TEST(QuitSignalsTest, EachSignalAsksOnceOnTheUiThreadThenHasItsDefaultAgain) {
  for (int number : {SIGTERM, SIGHUP, SIGINT}) {
    SCOPED_TRACE(number);
    int asked = 0;
    {
      shell::QuitSignals quitSignals([&] {
        EXPECT_EQ(QThread::currentThread(), qApp->thread());
        ++asked;
      });
      EXPECT_FALSE(HandlerIsDefault(number));
      ASSERT_EQ(::raise(number), 0);  // caught: the test goes on
      EXPECT_TRUE(QTest::qWaitFor([&] { return asked > 0; }, 5000));
      EXPECT_TRUE(HandlerIsDefault(SIGTERM) && HandlerIsDefault(SIGHUP) && HandlerIsDefault(SIGINT))
          << "a second signal stops a program that cannot close";
      QTest::qWait(20);
    }
    EXPECT_EQ(asked, 1);
  }
}

class CloseFromOutsideTest : public ShellFixture {
 protected:
  HighScoreTable FileTable() {
    std::ifstream in("highscore.txt.txt", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    HighScoreTable table;
    ReadHighScores(text, table);
    return table;
  }
  // The logic's close handler has run: it released the pictures start-up loaded.
  bool PicturesReleased() {
    for (int i = 0; i < static_cast<int>(Picture::kCount); ++i)
      if (logic().painter().loaded(static_cast<Picture>(i))) return false;
    return true;
  }
};

// Asked to close while the first box of a win is up: the boxes close, the win is entered and
// written, and the close handler runs once the win's handler has ended.
TEST_F(CloseFromOutsideTest, ABoxUpClosesAndTheWinReachesTheFile) {
  logic().StartUp();
  ASSERT_FALSE(PicturesReleased());
  // Anna has hit all but the last cell of Battle Bob's fleet, and missed nothing.
  Position position = InPlay(GameKind::SinglePlayer, "Anna");
  std::vector<Cell> cells;
  for (const ShipAt& ship : kFleetB)
    for (const Cell& cell : CellsOf(ship)) cells.push_back(cell);
  const Cell last = cells.back();
  cells.pop_back();
  for (const auto& [column, row] : cells) position.ShotBy(1, 2, column, row);
  logic().match() = position.Build();
  QSignalSpy closed(&window(), &shell::MainWindow::formClosed);
  std::vector<QString> boxes;
  window().modalHook = [&](QDialog& dialog) {
    boxes.push_back(dialog.windowTitle());
    window().CloseFromOutside();
    EXPECT_FALSE(closed.count()) << "the close handler waits for the win's handler";
  };
  ASSERT_EQ(logic().match().tally(1), 16);
  logic().gate().Run(
      [&] { logic().OnBoardClick(Control::Board2, CellX(last.first), CellY(last.second)); });
  EXPECT_EQ(boxes, std::vector<QString>{"Congratulations"}) << "no box opens after the request";
  EXPECT_EQ(closed.count(), 1);
  EXPECT_TRUE(PicturesReleased());
  EXPECT_EQ(FileTable()[0].Name, "Anna");
  EXPECT_EQ(FileTable()[0].Score, 17000);
}

// Every kind of box the game opens gives way: the New Game dialog, which Escape does not close,
// the name box and the file dialogs.
TEST_F(CloseFromOutsideTest, EveryKindOfBoxGivesWay) {
  const std::pair<const char*, std::function<void()>> opens[] = {
      {"Keelwar - New Game", [&] { logic().NewGame(); }},
      {"Open Ship Data", [&] { logic().saves().LoadFromFile(); }},
      {"Please enter your name: ",
       [&] { window().AskText("Please enter your name: ", "", "Player1"); }},
  };
  for (const auto& [title, open] : opens) {
    SCOPED_TRACE(title);
    program_ = std::make_unique<shell::Program>(media_.base(), loadNet_);
    std::string error;
    ASSERT_TRUE(program_->Build(error)) << error;
    window().modalHook = [](QDialog& dialog) { dialog.close(); };
    logic().StartUp();
    ASSERT_FALSE(PicturesReleased());
    std::vector<QString> boxes;
    window().modalHook = [&](QDialog& dialog) {
      boxes.push_back(dialog.windowTitle());
      window().CloseFromOutside();
      EXPECT_FALSE(dialog.isVisible());
    };
    logic().gate().Run(open);
    EXPECT_EQ(boxes, std::vector<QString>{title});
    EXPECT_TRUE(PicturesReleased());
  }
}

TEST_F(CloseFromOutsideTest, WithNoBoxUpTheWindowClosesAtOnce) {
  logic().StartUp();
  ASSERT_FALSE(PicturesReleased());
  window().show();
  QSignalSpy closed(&window(), &shell::MainWindow::formClosed);
  window().CloseFromOutside();
  EXPECT_EQ(closed.count(), 1);
  EXPECT_FALSE(window().isVisible());
  EXPECT_TRUE(PicturesReleased());
}

}  // namespace
}  // namespace kw::test
