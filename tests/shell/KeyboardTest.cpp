// Playing with the keyboard and a screen reader: the grids' cursor and keys, what the grids and
// the status bar tell assistive technology, and labels that read as the text they show.
#include <gtest/gtest.h>

#include <QAbstractButton>
#include <QAccessible>
#include <QApplication>
#include <QLabel>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>
#include <vector>

#include "net/shell/ChatWindow.h"
#include "net/shell/InternetDialog.h"
#include "storage/shell/HighScoreDialog.h"
#include "support/Fleets.h"
#include "tests/shell/ShellFixture.h"
#include "ui/CellDescription.h"
#include "ui/GridGeometry.h"
#include "ui/shell/Accessible.h"
#include "ui/shell/BoardGrid.h"
#include "ui/shell/NewGameDialog.h"

namespace kw::test {
namespace {

using shell::BoardGrid;

// Records the accessibility events the shell raises, as a screen reader's bridge receives them.
class EventLog {
 public:
  // There is one watcher for the whole shell, so a second log made while this one lives would take
  // its events away. The watcher holds a pointer to this log.
  EventLog() {
    shell::AccessibleEventWatcher() = [this](QObject* o, QAccessible::Event t) {
      events_.emplace_back(o, t);
    };
  }
  // Cleared here, or the next event would be written into a log that is gone.
  ~EventLog() { shell::AccessibleEventWatcher() = nullptr; }
  int Count(QObject* object, QAccessible::Event type) const {
    int n = 0;
    // Each comparison is a bool added as 0 or 1, so n counts the events that match in both object
    // and type.
    for (const auto& [o, t] : events_) n += o == object && t == type;
    return n;
  }

 private:
  std::vector<std::pair<QObject*, QAccessible::Event>> events_;
};

// Asks the accessibility interface, not the widget's property, since that is where a screen reader
// gets its text. A widget without an interface gives an empty string.
QString AccessibleName(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face ? face->text(QAccessible::Name) : QString();
}
QString AccessibleDescription(QWidget* widget) {
  QAccessibleInterface* face = QAccessible::queryAccessibleInterface(widget);
  return face ? face->text(QAccessible::Description) : QString();
}

// What a label shows, as it would be read: the mnemonic marks are not shown.
QString Shown(const QLabel* label) {
  // Works on a copy, so the label keeps its marks: "&Play" is compared as "Play".
  QString text = label->text();
  return text.remove('&');
}

// Takes in labels at any depth below root, hidden ones too. EXPECT rather than ASSERT lets one run
// name each label that reads wrongly.
void ExpectLabelsReadAsShown(QWidget* root) {
  for (QLabel* label : root->findChildren<QLabel*>())
    EXPECT_EQ(AccessibleName(label), Shown(label))
        << root->objectName().toStdString() << " " << label->objectName().toStdString();
}

class KeyboardTest : public ShellFixture {
 protected:
  void ShowActive() {
    program_->Start();
    window().activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  }
  // A single-player game under way, both grids on show, the given grid with the focus.
  BoardGrid* Playing(int board) {
    // Call ShowActive first: a widget becomes the application's focus widget only in an active
    // window, which the check before the return relies on.
    StartPlaying(logic(), GameKind::SinglePlayer);
    window().SetVisible(Control::Board1, true);
    window().SetVisible(Control::Board2, true);
    logic().Repaint();
    BoardGrid* grid = board == 1 ? window().Board1 : window().Board2;
    grid->setFocus();
    EXPECT_EQ(QApplication::focusWidget(), grid);
    return grid;
  }
  static void Press(QWidget* w, Qt::Key key, int times = 1) {
    for (int i = 0; i < times; ++i) QTest::keyClick(w, key);
  }
};

TEST_F(KeyboardTest, ArrowsMoveTheCursorAndStopAtTheEdges) {
  ShowActive();
  BoardGrid* grid = Playing(1);
  EXPECT_EQ(std::pair(grid->cursorColumn(), grid->cursorRow()), std::pair(0, 0));
  // The cursor starts in the top left cell, where Left and Up have nowhere to go and must not wrap
  // round to the far side.
  Press(grid, Qt::Key_Left);
  Press(grid, Qt::Key_Up);
  EXPECT_EQ(std::pair(grid->cursorColumn(), grid->cursorRow()), std::pair(0, 0));
  Press(grid, Qt::Key_Right, 3);
  Press(grid, Qt::Key_Down, 2);
  EXPECT_EQ(std::pair(grid->cursorColumn(), grid->cursorRow()), std::pair(3, 2));
  // From column 3 and row 2 the edge is six steps right and seven down; the rest of the twelve
  // presses must change nothing.
  Press(grid, Qt::Key_Right, 12);
  Press(grid, Qt::Key_Down, 12);
  EXPECT_EQ(std::pair(grid->cursorColumn(), grid->cursorRow()), std::pair(9, 9));
  Press(grid, Qt::Key_Left);
  EXPECT_EQ(std::pair(grid->cursorColumn(), grid->cursorRow()), std::pair(8, 9));
  // A click puts the cursor on the cell clicked.
  QTest::mouseClick(grid, Qt::LeftButton, {}, QPoint(1 + CellX(4), 1 + CellY(6)));
  // The point clicked is column 4, row 6, so the cursor jumps there from column 8, row 9 without
  // passing the cells between.
  EXPECT_EQ(std::pair(grid->cursorColumn(), grid->cursorRow()), std::pair(4, 6));
}

TEST_F(KeyboardTest, EnterAndSpaceAreAPressAtTheCellsCentre) {
  ShowActive();
  BoardGrid* grid = Playing(2);
  // Only the grid's own signal is looked at here: the game does not see these presses.
  QObject::disconnect(grid, &BoardGrid::mouseDown, nullptr, nullptr);
  // Made after the disconnect, which cuts off all of the signal's receivers and would have cut off
  // the spy as well.
  QSignalSpy presses(grid, &BoardGrid::mouseDown);
  struct Case {
    Qt::Key key;
    int column, row;
  };
  // The cursor is not put back between cases: each walk starts where the last one ended, from 0,0
  // to 9,9 and then back to 2,4, which is why all four directions are handled.
  for (const Case& c :
       {Case{Qt::Key_Return, 0, 0}, Case{Qt::Key_Enter, 9, 9}, Case{Qt::Key_Space, 2, 4}}) {
    while (grid->cursorColumn() < c.column) Press(grid, Qt::Key_Right);
    while (grid->cursorColumn() > c.column) Press(grid, Qt::Key_Left);
    while (grid->cursorRow() < c.row) Press(grid, Qt::Key_Down);
    while (grid->cursorRow() > c.row) Press(grid, Qt::Key_Up);
    // Dropped so that the one press asserted below can only come from the key under test, not from
    // the arrows that led there.
    presses.clear();
    QTest::keyClick(grid, c.key);
    ASSERT_EQ(presses.size(), 1);
    const int x = presses[0][0].toInt(), y = presses[0][1].toInt();
    int column = -1, row = -1;
    // The point sent is turned back into a cell with MouseToCell, so it must name the cell the
    // cursor was on; the check after it pins the exact centre, with halves rounded down.
    ASSERT_TRUE(MouseToCell(x, y, column, row));
    EXPECT_EQ(std::pair(column, row), std::pair(c.column, c.row));
    const Rect cell = CellRect(2, c.column, c.row);
    EXPECT_EQ(std::pair(x, y),
              std::pair(cell.left + cell.width() / 2, cell.top + cell.height() / 2));
  }
}

TEST_F(KeyboardTest, SpaceFiresTheShotAClickFires) {
  ShowActive();
  BoardGrid* grid = Playing(2);
  // A copy, not a reference: the shot changes the cell in the match, and the test needs both its
  // states. The arguments are board 2, column 2, row 4, which the grid calls C5.
  const TCell before = logic().match().cell(2, 2, 4);
  ASSERT_EQ(before.State, kUntouched);
  Press(grid, Qt::Key_Right, 2);
  Press(grid, Qt::Key_Down, 4);
  Press(grid, Qt::Key_Space);
  const TCell& after = logic().match().cell(2, 2, 4);
  EXPECT_NE(after.State, kUntouched);
  const bool hit = after.State == kHit;
  // The test does not assume what lies in the cell. Whether the shot should hit is read from the
  // ship type the cell had before it.
  EXPECT_EQ(hit, before.ShipType != kNoShip);
  // The shot is on the grid's description once the grid is drawn again.
  QTRY_COMPARE(AccessibleDescription(grid), QString(hit ? "C5, hit" : "C5, miss"));
  // The same cell again is refused, as a click there is.
  const int tally = logic().match().tally(1);
  Press(grid, Qt::Key_Space);
  // A refused shot must leave player 1's count as it was, besides giving the message.
  EXPECT_EQ(logic().match().tally(1), tally);
  EXPECT_EQ(window().StatusText(), "You have already shot there!");
}

TEST_F(KeyboardTest, TheFocusFrameAndCursorLieOverTheCanvasNotOnIt) {
  ShowActive();
  BoardGrid* grid = Playing(1);
  // Playing gave the focus to Board1; it is moved away so that the first picture of that grid has
  // neither focus frame nor cursor.
  window().Board2->setFocus();
  // canvas() is the grid's live image, so a copy is kept to show later that drawing the focus and
  // moving the cursor left it alone.
  const QImage canvas = grid->canvas().copy();
  const QImage unfocused = grid->grab().toImage();
  grid->setFocus();
  Press(grid, Qt::Key_Right, 2);
  Press(grid, Qt::Key_Down, 4);
  const QImage focused = grid->grab().toImage();
  EXPECT_EQ(grid->canvas(), canvas);
  const QRgb frame = BoardGrid::kFrameColour, focus = BoardGrid::kFocusColour;
  EXPECT_EQ(unfocused.pixel(0, 0), frame);
  EXPECT_EQ(focused.pixel(0, 0), focus);
  EXPECT_EQ(focused.pixel(focused.width() - 1, focused.height() - 1), focus);
  // The cursor rings cell C5 in its outer two pixels; the rest of the cell is as drawn.
  const Rect cell = CellRect(1, 2, 4);
  // The canvas starts inside the frame while the grabbed picture includes it, so the frame's width
  // is added to go from canvas to picture.
  const QPoint corner(BoardGrid::kFrame + cell.left, BoardGrid::kFrame + cell.top);
  // These points take in both pixels of the ring: the outer one at the top corners, the second one
  // at 1,1 in from the corner and one row above the bottom.
  for (const QPoint& p : {corner, corner + QPoint(1, 1), corner + QPoint(cell.width() - 1, 0),
                          corner + QPoint(0, cell.height() - 2)}) {
    EXPECT_EQ(focused.pixel(p), focus);
    EXPECT_NE(unfocused.pixel(p), focus);
  }
  // Starts and stops two pixels in from each side, leaving out the ring, and compares with the
  // canvas, whose own coordinates need no frame added.
  for (int y = 2; y < cell.height() - 2; ++y)
    for (int x = 2; x < cell.width() - 2; ++x)
      ASSERT_EQ(focused.pixel(corner + QPoint(x, y)), canvas.pixel(cell.left + x, cell.top + y));
  // Cells away from the cursor look as without the focus.
  EXPECT_EQ(focused.pixel(60, 60), unfocused.pixel(60, 60));
}

TEST_F(KeyboardTest, TheGridTellsTheCursorsCellAndNeverAHiddenShip) {
  EventLog events;
  ShowActive();
  BoardGrid* own = Playing(1);
  EXPECT_EQ(AccessibleName(own), "Player 1's board");
  EXPECT_EQ(AccessibleDescription(own),
            QString::fromStdString(DescribeCell(logic().match(), logic().view(), 1, 0, 0)));
  // Starting and focusing may raise events of their own, so only what comes after this count is
  // put down to the moves.
  const int before = events.Count(own, QAccessible::DescriptionChanged);
  // Walks down each column in turn. The tenth Down is stopped by the bottom edge, and of the ten
  // Ups nine reach row 0 and the last does nothing.
  for (int column = 0; column < kGridSize; ++column) {
    for (int row = 0; row < kGridSize; ++row) {
      EXPECT_EQ(AccessibleDescription(own), QString::fromStdString(DescribeCell(
                                                logic().match(), logic().view(), 1, column, row)));
      Press(own, Qt::Key_Down);
    }
    Press(own, Qt::Key_Up, kGridSize);
    Press(own, Qt::Key_Right);
  }
  EXPECT_GT(events.Count(own, QAccessible::DescriptionChanged), before);

  BoardGrid* theirs = window().Board2;
  theirs->setFocus();
  for (int column = 0; column < kGridSize; ++column) {
    for (int row = 0; row < kGridSize; ++row) {
      const QString said = AccessibleDescription(theirs);
      // No shot has been fired, so each cell of the other board must read as unknown, whether or
      // not a ship is there.
      EXPECT_TRUE(said.endsWith(", unknown")) << said.toStdString();
      // Looked for anywhere in the text, so "Carrier" catches an Aircraft Carrier too.
      for (const char* ship : {"Keelwar", "Carrier", "Submarine", "Destroyer"})
        EXPECT_FALSE(said.contains(ship)) << said.toStdString();
      Press(theirs, Qt::Key_Down);
    }
    Press(theirs, Qt::Key_Up, kGridSize);
    Press(theirs, Qt::Key_Right);
  }
}

TEST_F(KeyboardTest, EveryStatusTextIsAnnouncedEvenTheSameAgain) {
  EventLog events;
  QStatusBar* bar = window().statusLine;
  const int before = events.Count(bar, QAccessible::NameChanged);
  window().SetStatus("Hit!");
  window().SetStatus("Hit!");
  window().SetStatus("Missed.");
  // Three calls with only two different texts: the repeated "Hit!" must raise an event of its own,
  // or a second hit in a row would go unheard.
  EXPECT_EQ(events.Count(bar, QAccessible::NameChanged) - before, 3);
  EXPECT_EQ(AccessibleName(bar), "Missed.");
}

TEST_F(KeyboardTest, TabReachesEveryButtonOfEveryWindow) {
  // The program makes a New Game dialog only for the length of a call, so one is built here to be
  // looked at with the lasting windows.
  shell::NewGameDialog newGame(&window());
  QWidget* windows[] = {&window(), &newGame, &program_->internetDialog(), &program_->chatWindow(),
                        &program_->highScoreWindow()};
  for (QWidget* root : windows)
    for (QAbstractButton* button : root->findChildren<QAbstractButton*>()) {
      if (button->objectName().startsWith("qt_")) continue;  // Qt's own, as the menu bar's
      // Tests the one bit, since a button may take the focus in other ways as well, as Qt's
      // StrongFocus does by Tab and click.
      EXPECT_TRUE(button->focusPolicy() & Qt::TabFocus)
          << root->objectName().toStdString() << " " << button->objectName().toStdString();
    }
  for (BoardGrid* grid : {window().Board1, window().Board2})
    EXPECT_TRUE(grid->focusPolicy() & Qt::TabFocus);
}

TEST_F(KeyboardTest, EveryLabelReadsAsTheTextItShows) {
  ExpectLabelsReadAsShown(&window());
  shell::NewGameDialog newGame(&window());
  ExpectLabelsReadAsShown(&newGame);
  ExpectLabelsReadAsShown(&program_->chatWindow());
  ExpectLabelsReadAsShown(&program_->highScoreWindow());

  InternetDialog& internet = program_->internetDialog();
  ExpectLabelsReadAsShown(&internet);
  // Texts the game sets later are read as they are shown, the address to give a friend first.
  internet.SetYourAddress("127.0.0.1");
  // The blanks at the end count: neither side of the comparison trims them, so the name must carry
  // them as the label does.
  internet.SetHostProgress("Keelwar is now waiting for your opponent to connect.   ");
  internet.SetStatus("Listening...");
  ExpectLabelsReadAsShown(&internet);
  // Checked against the text itself, because a label and a name that were both empty would pass
  // the comparison above.
  EXPECT_EQ(AccessibleName(internet.findChild<QLabel*>("lblYourIP")), "127.0.0.1");
}

}  // namespace
}  // namespace kw::test
