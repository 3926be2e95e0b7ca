// Windows meet the screen: each opens inside the available area, the main window keeps its
// size where it fits and scrolls its layout where it does not, and every box is wide enough for
// its whole caption and text.
#include <QApplication>
#include <QFontMetrics>
#include <QInputDialog>
#include <QLabel>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QTest>

#include "net/NetTexts.h"
#include "net/shell/Chat.h"
#include "net/shell/Internet.h"
#include "storage/StorageTexts.h"
#include "storage/shell/highscore.h"
#include "tests/shell/ShellFixture.h"
#include "ui/shell/BoardGrid.h"
#include "ui/shell/NewGame.h"
#include "ui/shell/WindowFit.h"

namespace kw::test {
namespace {

using shell::FitRect;

TEST(FitRectTest, MovesTheRectangleIntoTheAreaAsLittleAsNeeded) {
  struct Case {
    const char* what;
    QRect area;
    QRect rect;
    QPoint fitted;  // the size never changes
  };
  const QRect screen(0, 0, 800, 600);
  const Case cases[] = {
      {"inside stays", screen, {100, 100, 200, 100}, {100, 100}},
      {"touching every edge stays", screen, {0, 0, 800, 600}, {0, 0}},
      {"touching the far corner stays", screen, {600, 500, 200, 100}, {600, 500}},
      {"past the right edge", screen, {650, 100, 200, 100}, {600, 100}},
      {"past the bottom edge", screen, {100, 551, 200, 100}, {100, 500}},
      {"past both far edges", screen, {700, 560, 200, 100}, {600, 500}},
      {"before the near edges", screen, {-30, -10, 200, 100}, {0, 0}},
      {"under a panel at the top", {0, 30, 800, 570}, {10, 0, 200, 100}, {10, 30}},
      {"on a second screen", {800, 0, 1024, 768}, {1700, 700, 200, 100}, {1624, 668}},
      {"wider than the area keeps its left edge in", screen, {194, 121, 900, 100}, {0, 121}},
      {"larger than the area keeps its corner in", screen, {50, 50, 900, 700}, {0, 0}},
      {"wider, from before the area", {100, 0, 700, 600}, {-100, 10, 900, 100}, {100, 10}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QRect fitted = FitRect(c.rect, c.area);
    EXPECT_EQ(fitted.topLeft(), c.fitted) << fitted.x() << "," << fitted.y();
    EXPECT_EQ(fitted.size(), c.rect.size());
  }
}

TEST(FittedSizeTest, KeepsTheDesignedSizeWhereItFitsElseTakesTheRoomWithItsScrollBars) {
  struct Case {
    const char* what;
    QSize room;
    QSize size;
  };
  const QSize designed(716, 462);
  constexpr int kBar = 16;
  const Case cases[] = {
      {"roomy", {1016, 700}, designed},
      {"exactly its size", {716, 462}, designed},
      {"too narrow, with room below for the bar", {630, 500}, {630, 478}},
      {"too narrow, the bar's room cut short", {630, 470}, {630, 470}},
      {"too short, with room beside for the bar", {800, 400}, {732, 400}},
      {"too short, the bar's room cut short", {720, 400}, {720, 400}},
      {"too short and narrow", {600, 400}, {600, 400}},
      {"fits but for the bar the other way", {716, 300}, {716, 300}},
      {"the bar just fits", {732, 300}, {732, 300}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const QSize size = shell::FittedSize(designed, c.room, kBar);
    EXPECT_EQ(size, c.size) << size.width() << "x" << size.height();
  }
}

class WindowFitTest : public ShellFixture {
 protected:
  QRect Area() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
  // Shows a window as the program does and gives back where its frame lies.
  QRect Shown(QWidget& w) {
    w.show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&w));
    return w.frameGeometry();
  }
};

TEST_F(WindowFitTest, EveryWindowOpensInsideTheAvailableArea) {
  // The test screen is narrower than the main window's designed place needs; the dialogs
  // fit where they are designed to open.
  ASSERT_GT(194 + window().width(), Area().right());
  ASSERT_GT(Area().height(), 121 + window().height() + 60);
  program_->Start();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
  EXPECT_TRUE(Area().contains(window().frameGeometry())) << window().frameGeometry().x();
  EXPECT_EQ(window().y(), 121) << "it fits at its own height, so it keeps it";

  shell::TFrmNewGame newGame(&window());
  TfrmInternet internet(&window());
  shell::Tfrm_highscore highScores(logic().highScores.Table());
  TfrmChat chat;
  struct Case {
    QWidget* w;
    QPoint designed;  // kept when the window fits there
  };
  const Case cases[] = {
      {&newGame, {412, 296}},
      {&internet, {424, 126}},
      {&highScores, {192, 107}},
      {&chat, {23, 330}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w->objectName().toStdString());
    const QRect frame = Shown(*c.w);
    EXPECT_TRUE(Area().contains(frame));
    EXPECT_EQ(frame.topLeft(), c.designed) << frame.x() << "," << frame.y();
    c.w->hide();
  }

  // Boxes open over the main window; so do they inside the area.
  QRect box;
  window().modalHook = [&box](QDialog& dialog) {
    box = dialog.frameGeometry();
    dialog.close();
  };
  window().MessageBox("Player1 are you ready?", "End Turn", BoxKind::Plain, BoxButtons::Ok);
  EXPECT_TRUE(Area().contains(box));
  window().InputBox("Please enter your name: ", "", "Player1");
  EXPECT_TRUE(Area().contains(box));
}

TEST_F(WindowFitTest, TheMainWindowKeepsItsSize) {
  program_->Start();
  const QSize size = window().size();
  EXPECT_EQ(window().minimumSize(), size);
  EXPECT_EQ(window().maximumSize(), size);
  window().resize(size + QSize(200, 100));
  EXPECT_EQ(window().size(), size);
  window().resize(size - QSize(200, 100));
  EXPECT_EQ(window().size(), size);
}

// Run on the screens of tests/CMakeLists.txt too, the small ones and a pair of screens
// included: on each screen, the window opens inside the available area with its menu and status
// bar in view, it scrolls only where its layout does not fit, and the player can bring every
// cell and control into view and click it there.
TEST_F(WindowFitTest, EveryCellAndControlCanBeReachedOnEveryScreen) {
  program_->Start();
  logic().ShowGame();
  shell::TFrmKeelWar& w = window();
  const QSize designed(shell::TFrmKeelWar::kClientWidth,
                       w.menuBar()->sizeHint().height() + shell::TFrmKeelWar::kClientHeight);
  const auto cell = [](int column, int row) {
    return QPoint(shell::BoardGrid::kFrame + 24 * column + 11,
                  shell::BoardGrid::kFrame + 24 * row + 11);
  };
  struct Target {
    QWidget* widget;
    QPoint at;            // a point of it that the player clicks
    QPoint cell{-1, -1};  // the cell a grid reports there
  };
  const QPoint inside(5, 5);
  const Target targets[] = {
      {w.Board1, cell(0, 0), {0, 0}},
      {w.Board1, cell(9, 9), {9, 9}},
      {w.Board2, cell(0, 0), {0, 0}},
      {w.Board2, cell(9, 0), {9, 0}},
      {w.Board2, cell(9, 9), {9, 9}},
      {w.Board2, cell(0, 9), {0, 9}},
      {w.btnPlay, inside},
      {w.btnDonePlacing, inside},
      {w.btnRandomPlace, inside},
      {w.btnACarrier, inside},
      {w.btnDestroyer, inside},
  };

  const auto check = [&](const QRect& area) {
    const QRect frame = w.frameGeometry();
    EXPECT_TRUE(area.contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height() << " in "
        << area.x() << "," << area.y() << " " << area.width() << "x" << area.height();
    EXPECT_TRUE(w.rect().contains(w.menuBar()->geometry()));
    EXPECT_TRUE(w.rect().contains(w.StatusBar1->geometry()));
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "the user still cannot resize it";

    auto* scroller = qobject_cast<QScrollArea*>(w.centralWidget());
    const QSize framing = frame.size() - w.size();
    const bool fits = designed.width() + framing.width() <= area.width() &&
                      designed.height() + framing.height() <= area.height();
    EXPECT_EQ(w.size() == designed, fits);
    EXPECT_EQ(scroller != nullptr, !fits) << "it scrolls only when too large";

    for (const Target& t : targets) {
      SCOPED_TRACE(t.widget->objectName().toStdString() + " at " + std::to_string(t.at.x()) + "," +
                   std::to_string(t.at.y()));
      ASSERT_TRUE(t.widget->isVisible());
      // The player scrolls it into view, with a little of its surroundings.
      if (scroller) {
        const QPoint inClient = t.widget->mapTo(scroller->widget(), t.at);
        scroller->ensureVisible(inClient.x(), inClient.y(), 12, 12);
      }
      const QPoint inWindow = t.widget->mapTo(&w, t.at);
      ASSERT_TRUE(w.rect().contains(inWindow)) << inWindow.x() << "," << inWindow.y();
      ASSERT_TRUE(area.contains(w.mapToGlobal(inWindow)));
      QWidget* hit = w.childAt(inWindow);
      ASSERT_EQ(hit, t.widget) << (hit ? hit->objectName().toStdString() : "nothing");
      if (auto* grid = qobject_cast<shell::BoardGrid*>(t.widget)) {
        QSignalSpy down(grid, &shell::BoardGrid::mouseDown);
        QTest::mouseClick(hit, Qt::LeftButton, {}, hit->mapFrom(&w, inWindow));
        ASSERT_EQ(down.size(), 1);
        EXPECT_EQ(QPoint(down[0][0].toInt() / 24, down[0][1].toInt() / 24), t.cell);
      }
    }
  };

  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  {
    SCOPED_TRACE("opened on " + w.screen()->name().toStdString());
    check(w.screen()->availableGeometry());
  }
  // The player takes it to each screen; it is fitted again when it is next shown there.
  for (QScreen* screen : QGuiApplication::screens()) {
    SCOPED_TRACE("shown again on " + screen->name().toStdString());
    const QRect area = screen->availableGeometry();
    w.hide();
    w.move(area.topLeft() + QPoint(194, 121));
    w.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    check(area);
  }
}

// What a title bar needs for the whole caption: its text in the bold face title bars commonly
// use, and beside it the window's icon and three buttons, each about two lines wide with its
// gap.
int TitleNeed(const QString& caption) {
  QFont font = QApplication::font();
  font.setBold(true);
  const QFontMetrics metrics(font);
  return metrics.horizontalAdvance(caption) + 8 * metrics.height();
}

// Whether the label shows the whole text: wrapped to its width, it takes no more room than the
// label has.
bool ShowsAll(const QLabel* label, const QString& text) {
  const QFontMetrics metrics(label->font());
  const QRect room = label->contentsRect();
  const QRect need = metrics.boundingRect(QRect(0, 0, room.width(), 100000),
                                          Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop, text);
  return need.width() <= room.width() && need.height() <= room.height();
}

QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

TEST_F(WindowFitTest, EveryBoxIsWideEnoughForItsWholeCaptionAndText) {
  program_->Start();
  struct Box {
    QString caption;
    QString text;
    BoxKind kind;
    BoxButtons buttons;
  };
  // The captions and texts the game shows, with the longest names it gives.
  const QString app = Q(kAppTitle);
  const Box boxes[] = {
      {"End Turn", "Player2 are you ready?", BoxKind::Plain, BoxButtons::Ok},
      {"Congratulations", "Battle Bob you are the winner!", BoxKind::Plain, BoxButtons::Ok},
      {"Message", "Battle Bob you have been defeated!", BoxKind::Plain, BoxButtons::Ok},
      {app, "17000", BoxKind::Plain, BoxButtons::Ok},
      {"Information", "Quillfen KeelWar", BoxKind::Information, BoxButtons::Ok},
      {"Notice", "Are you sure.  This will end your current game?", BoxKind::Plain,
       BoxButtons::YesNo},
      {Q(net::kErrorCaption), Q(net::kCannotConnectBox), BoxKind::Error, BoxButtons::Ok},
      {Q(net::kErrorCaption), Q(net::kDisconnectBox), BoxKind::Error, BoxButtons::Ok},
      {app, Q(kNotASavedGame), BoxKind::Error, BoxButtons::Ok},
      {app, "File not found.", BoxKind::Error, BoxButtons::Ok},
      {app, "Cannot load the picture \"Media\\NS_Pictures\\NS_Destroyer.bmp\".", BoxKind::Error,
       BoxButtons::Ok},
  };
  for (const Box& b : boxes) {
    SCOPED_TRACE(b.caption.toStdString() + ": " + b.text.toStdString());
    int width = 0;
    bool whole = false;
    window().modalHook = [&](QDialog& dialog) {
      width = dialog.width();
      const auto* label = dialog.findChild<QLabel*>("qt_msgbox_label");
      whole = label && ShowsAll(label, b.text);
      dialog.close();
    };
    window().MessageBox(b.text.toStdString(), b.caption.toStdString(), b.kind, b.buttons);
    EXPECT_GE(width, TitleNeed(b.caption));
    EXPECT_TRUE(whole);
  }

  struct Input {
    QString caption;
    QString prompt;
  };
  const Input inputs[] = {
      {"Please enter your name: ", ""},
      {"Please enter player ones name: ", ""},
      {"Please enter player twos name: ", ""},
      {Q(net::kNameCaption), Q(net::kNamePrompt)},
  };
  for (const Input& in : inputs) {
    SCOPED_TRACE(in.caption.toStdString());
    int width = 0;
    bool whole = false;
    window().modalHook = [&](QDialog& dialog) {
      width = dialog.width();
      const auto* label = dialog.findChild<QLabel*>();
      whole = label && ShowsAll(label, in.prompt);
      dialog.close();
    };
    window().InputBox(in.caption.toStdString(), in.prompt.toStdString(), "Player1");
    EXPECT_GE(width, TitleNeed(in.caption));
    EXPECT_TRUE(whole);
  }
}

}  // namespace
}  // namespace kw::test
