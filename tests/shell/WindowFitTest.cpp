// Windows meet the screen: each opens inside the available area, keeps its designed size where
// it fits and is drawn smaller as a whole where it does not, and in every language every box is
// wide enough for its whole caption and text and every control shows its whole text.
#include <QApplication>
#include <QButtonGroup>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGroupBox>
#include <QInputDialog>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>
#include <QSignalSpy>
#include <QStatusBar>
#include <QStyle>
#include <QStyleOption>
#include <QTest>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "game/FleetTable.h"
#include "net/NetTexts.h"
#include "net/ResumeTexts.h"
#include "net/shell/ChatWindow.h"
#include "net/shell/InternetDialog.h"
#include "storage/StorageTexts.h"
#include "storage/shell/HighScoreDialog.h"
#include "support/Fleets.h"
#include "tests/shell/Languages.h"
#include "tests/shell/PixelRuns.h"
#include "tests/shell/ShellFixture.h"
#include "ui/GridGeometry.h"
#include "ui/MainWindowTexts.h"
#include "ui/shell/BoardGrid.h"
#include "ui/shell/DevicePixels.h"
#include "ui/shell/NewGameDialog.h"
#include "ui/shell/Shape.h"
#include "ui/shell/WindowFit.h"
#include "ui/shell/WindowZoom.h"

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

TEST(FitZoomTest, KeepsTheDesignWhereItFitsElseTakesTheLargestZoomThatFits) {
  struct Case {
    const char* what;
    QSize room;
    qreal zoom;
  };
  const QSize designed(716, 462);
  const Case cases[] = {
      {"roomy", {1016, 700}, 1},
      {"exactly its size", {716, 462}, 1},
      {"too narrow", {537, 500}, 0.75},
      {"too short", {800, 231}, 0.5},
      {"too narrow and short, by the width", {358, 300}, 0.5},
      {"too narrow and short, by the height", {600, 231}, 0.5},
      {"a pixel too narrow", {715, 462}, 715.0 / 716},
      {"a pixel too short", {716, 461}, 461.0 / 462},
      {"far too small keeps the smallest zoom", {100, 50}, shell::kSmallestZoom},
      {"no room at all", {-8, -30}, shell::kSmallestZoom},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    const qreal zoom = shell::FitZoom(designed, c.room);
    EXPECT_DOUBLE_EQ(zoom, c.zoom);
    if (zoom < 1 && zoom > shell::kSmallestZoom) {
      const QSize zoomed = shell::ZoomedRect(QRect(QPoint(), designed), zoom).size();
      EXPECT_LE(zoomed.width(), c.room.width());
      EXPECT_LE(zoomed.height(), c.room.height());
      EXPECT_TRUE(zoomed.width() == c.room.width() || zoomed.height() == c.room.height())
          << "it takes all the room of one side: " << zoomed.width() << "x" << zoomed.height();
    }
  }
}

TEST(ZoomedRectTest, ScalesEachEdgeSoThatControlsThatMeetStillMeet) {
  struct Case {
    qreal zoom;
    QRect designed, zoomed;
  };
  const Case cases[] = {
      {1, {296, 320, 121, 26}, {296, 320, 121, 26}},
      {0.5, {296, 320, 121, 26}, {148, 160, 61, 13}},  // right at 208.5, rounded up
      {0.5, {297, 321, 121, 26}, {149, 161, 60, 13}},  // left at 148.5, rounded up
      {0.75, {20, 104, 242, 241}, {15, 78, 182, 181}},
      {0.7, {0, 0, 716, 443}, {0, 0, 501, 310}},
  };
  for (const Case& c : cases) {
    const QRect zoomed = shell::ZoomedRect(c.designed, c.zoom);
    EXPECT_EQ(zoomed, c.zoomed) << c.zoom << ": " << zoomed.x() << "," << zoomed.y() << " "
                                << zoomed.width() << "x" << zoomed.height();
  }
  // Two controls side by side still meet, one pixel apart (Done Placing and Place for me) do
  // not come to overlap, and the ship box still holds its buttons, at any zoom.
  const QRect left(13, 7, 101, 9), right(114, 7, 57, 9);
  const QRect done(296, 320, 121, 26), random(296, 347, 121, 26);
  const QRect box(0, 0, 138, 186), carrier(10, 20, 118, 26), destroyer(10, 150, 118, 26);
  for (qreal zoom = shell::kSmallestZoom; zoom <= 1; zoom += 0.01) {
    SCOPED_TRACE(zoom);
    EXPECT_EQ(shell::ZoomedRect(left, zoom).right() + 1, shell::ZoomedRect(right, zoom).left());
    EXPECT_LT(shell::ZoomedRect(done, zoom).bottom(), shell::ZoomedRect(random, zoom).top());
    for (const QRect& button : {carrier, destroyer})
      EXPECT_TRUE(shell::ZoomedRect(box, zoom).contains(shell::ZoomedRect(button, zoom)));
  }
}

// The point of a grid, in its logical pixels, at the middle of a cell as the grid draws it there:
// the cell's canvas pixels, inside the grid's frame, from the grid's first device pixel.
QPoint DrawnCellCentre(shell::BoardGrid& grid, int player, QPoint cell) {
  const qreal ratio = grid.devicePixelRatioF();
  const int frame = shell::BoardGrid::kFrame * shell::DeviceLineWidth(ratio * shell::ZoomOf(&grid));
  const QPointF origin = QPointF(grid.mapTo(grid.window(), QPoint())) * ratio;
  const QPointF first(qRound(origin.x()), qRound(origin.y()));
  const QRectF drawn = grid.DeviceRect(CellRect(player, cell.x(), cell.y()));
  return ((first + QPointF(frame, frame) + drawn.center()) / ratio - origin / ratio).toPoint();
}

// The cell a click at a point of the grid comes to in the game; (-1, -1) for none.
QPoint ClickedCell(shell::BoardGrid& grid, QPoint at) {
  QSignalSpy down(&grid, &shell::BoardGrid::mouseDown);
  QTest::mouseClick(&grid, Qt::LeftButton, {}, at);
  int column = -1, row = -1;
  if (down.size() != 1 || !MouseToCell(down[0][0].toInt(), down[0][1].toInt(), column, row))
    return {-1, -1};
  return {column, row};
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
  // The test screen is narrower than the main window's designed place needs; the chat window
  // fits where it is designed to open, and the dialogs open centred over the main window.
  ASSERT_GT(194 + window().width(), Area().right());
  ASSERT_GT(Area().height(), 121 + window().height() + 60);
  program_->Start();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
  EXPECT_TRUE(Area().contains(window().frameGeometry())) << window().frameGeometry().x();
  EXPECT_EQ(window().y(), 121) << "it fits at its own height, so it keeps it";

  shell::NewGameDialog newGame(&window());
  InternetDialog internet(&window());
  shell::HighScoreDialog highScores(logic().scores().record().Table());
  ChatWindow chat;
  struct Case {
    QWidget* w;
    std::optional<QPoint> designed;  // kept when the window fits there; else over the window
  };
  const Case cases[] = {
      {&newGame, std::nullopt},
      {&internet, std::nullopt},
      {&highScores, std::nullopt},
      {&chat, QPoint(23, 330)},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w->objectName().toStdString());
    const QRect frame = Shown(*c.w);
    EXPECT_TRUE(Area().contains(frame));
    QRect centred(QPoint(), frame.size());
    centred.moveCenter(window().frameGeometry().center());
    const QPoint expected = c.designed.value_or(centred.topLeft());
    EXPECT_LE((frame.topLeft() - expected).manhattanLength(), 1) << frame.x() << "," << frame.y();
    c.w->hide();
  }

  // Boxes open over the main window; so do they inside the area.
  QRect box;
  window().modalHook = [&box](QDialog& dialog) {
    box = dialog.frameGeometry();
    dialog.close();
  };
  window().ShowBox("Player1 are you ready?", "End Turn", BoxKind::Plain, BoxButtons::Ok);
  EXPECT_TRUE(Area().contains(box));
  window().AskText("Please enter your name: ", "", "Player1");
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
// bar in view, drawn smaller only where it does not fit as designed, and the player can click
// every cell and control there at once, with nothing to scroll.
TEST_F(WindowFitTest, EveryCellAndControlCanBeReachedOnEveryScreen) {
  shell::MainWindow& w = window();
  const QSize designed = w.size();  // before it is first shown, and so fitted
  ASSERT_EQ(designed, QSize(shell::MainWindow::kClientWidth,
                            w.menuBar()->sizeHint().height() + shell::MainWindow::kClientHeight));
  program_->Start();
  logic().ShowGame();
  // A dropped internet game's buttons too, which may stand beside any of the game's controls.
  w.SetVisible(Control::TryNowButton, true);
  w.SetVisible(Control::GiveUpButton, true);
  struct Target {
    QWidget* widget;
    QPoint cell{-1, -1};  // the cell clicked on a grid
  };
  const Target targets[] = {
      {w.Board1, {0, 0}},   {w.Board1, {9, 9}},        {w.Board2, {0, 0}},  {w.Board2, {9, 0}},
      {w.Board2, {9, 9}},   {w.Board2, {0, 9}},        {w.playButton},      {w.donePlacingButton},
      {w.placeForMeButton}, {w.aircraftCarrierButton}, {w.destroyerButton}, {w.tryNowButton},
      {w.giveUpButton},
  };

  const auto check = [&](const QRect& area) {
    const QMargins margins = shell::ExpectedFrame(&w);
    const QRect frame = w.geometry().marginsAdded(margins);
    EXPECT_TRUE(area.contains(frame))
        << frame.x() << "," << frame.y() << " " << frame.width() << "x" << frame.height() << " in "
        << area.x() << "," << area.y() << " " << area.width() << "x" << area.height();
    EXPECT_TRUE(w.rect().contains(w.menuBar()->geometry()));
    EXPECT_TRUE(w.rect().contains(w.statusLine->geometry()));
    EXPECT_EQ(w.minimumSize(), w.maximumSize()) << "the user still cannot resize it";
    for (const QScrollBar* bar : w.findChildren<QScrollBar*>()) EXPECT_FALSE(bar->isVisible());

    const bool fits = designed.grownBy(margins).width() <= area.width() &&
                      designed.grownBy(margins).height() <= area.height();
    EXPECT_EQ(w.size() == designed, fits) << w.width() << "x" << w.height();
    EXPECT_EQ(shell::ZoomOf(&w) == 1, fits) << shell::ZoomOf(&w);
    if (!fits) {
      EXPECT_LT(w.width(), designed.width()) << "it is drawn smaller as a whole";
    }

    for (const Target& t : targets) {
      SCOPED_TRACE(t.widget->objectName().toStdString() + " at " + std::to_string(t.cell.x()) +
                   "," + std::to_string(t.cell.y()));
      ASSERT_TRUE(t.widget->isVisible());
      auto* grid = qobject_cast<shell::BoardGrid*>(t.widget);
      const QPoint at = grid ? DrawnCellCentre(*grid, grid == w.Board1 ? 1 : 2, t.cell)
                             : t.widget->rect().center();
      const QPoint inWindow = t.widget->mapTo(&w, at);
      ASSERT_TRUE(w.rect().contains(inWindow)) << inWindow.x() << "," << inWindow.y();
      ASSERT_TRUE(area.contains(w.mapToGlobal(inWindow)));
      QWidget* hit = w.childAt(inWindow);
      ASSERT_EQ(hit, t.widget) << (hit ? hit->objectName().toStdString() : "nothing");
      if (grid) {
        EXPECT_EQ(ClickedCell(*grid, at), t.cell);
      }
    }
  };

  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  {
    SCOPED_TRACE("opened on " + w.screen()->name().toStdString());
    check(w.screen()->availableGeometry());
  }
  // The player takes it to each screen; it is fitted again, from its design, when it is next
  // shown there.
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

// ---- Windows drawn smaller -------------------------------------------------------------------

// How a window looks: its size, and each of its controls' and menus' place in its parent, least
// and most size, and font.
struct Look {
  const QWidget* widget;
  QRect geometry;
  QSize minimum, maximum;
  QFont font;
  bool operator==(const Look&) const = default;
};

Look LookOf(const QWidget* w, QRect geometry) {
  return {w, geometry, w->minimumSize(), w->maximumSize(), w->font()};
}

// Whether the window's author placed the control, or its parent's layout does: it lies in the
// window, a plain widget or a group box. The parts of Qt's own controls (a text box's scroll
// bars, a menu bar's overflow button) are placed by the control as Qt sees fit.
bool Authored(const QWidget* control, const QWidget& window) {
  if (control->isWindow()) return false;  // a box or a dialog over it
  for (const QWidget* p = control->parentWidget(); p != &window; p = p->parentWidget())
    if (!p || p->isWindow() ||
        (p->metaObject() != &QWidget::staticMetaObject && !qobject_cast<const QGroupBox*>(p)))
      return false;
  return true;
}

std::vector<Look> LookOf(const QWidget& window) {
  std::vector<Look> looks{LookOf(&window, QRect(QPoint(), window.size()))};
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    const bool menu = qobject_cast<const QMenu*>(w) && w->parentWidget()->window() == &window;
    if (menu || Authored(w, window)) looks.push_back(LookOf(w, w->geometry()));
  }
  return looks;
}

std::string Describe(const Look& look) {
  const QRect& g = look.geometry;
  return look.widget->metaObject()->className() + std::string(" ") +
         look.widget->objectName().toStdString() + " at " + std::to_string(g.x()) + "," +
         std::to_string(g.y()) + " " + std::to_string(g.width()) + "x" +
         std::to_string(g.height()) + " in " + look.font.toString().toStdString();
}

// Nothing when the two are the same, else the first control that differs.
std::string FirstChange(const std::vector<Look>& before, const std::vector<Look>& after) {
  if (before.size() != after.size())
    return std::to_string(before.size()) + " controls, then " + std::to_string(after.size());
  for (std::size_t i = 0; i < before.size(); ++i)
    if (!(before[i] == after[i])) return Describe(before[i]) + " became " + Describe(after[i]);
  return "";
}

// The window is its design at the zoom: each control its parent places at fixed pixels has its
// edges where the design's fall at the zoom, one its parent's layout places is as much shorter
// or narrower where it has a fixed height or width, and each font set on a control is as much
// smaller.
void ExpectZoomedFrom(const std::vector<Look>& design, const QWidget& window, qreal zoom) {
  const std::vector<Look> now = LookOf(window);
  ASSERT_EQ(now.size(), design.size());
  const auto near = [zoom](int zoomed, int designed) {
    return std::abs(zoomed - designed * zoom) <= 1;
  };
  for (std::size_t i = 0; i < design.size(); ++i) {
    const Look& d = design[i];
    const Look& z = now[i];
    SCOPED_TRACE(Describe(d) + " now " + Describe(z));
    const QWidget* parent = d.widget->parentWidget();
    if (d.widget != &window && !d.widget->isWindow() && !parent->layout()) {
      EXPECT_TRUE(near(z.geometry.left(), d.geometry.left()));
      EXPECT_TRUE(near(z.geometry.top(), d.geometry.top()));
      EXPECT_TRUE(near(z.geometry.right() + 1, d.geometry.right() + 1));
      EXPECT_TRUE(near(z.geometry.bottom() + 1, d.geometry.bottom() + 1));
    } else if (d.widget != &window && !d.widget->isWindow()) {
      if (d.minimum.width() == d.maximum.width()) {
        EXPECT_TRUE(near(z.geometry.width(), d.geometry.width()));
      }
      if (d.minimum.height() == d.maximum.height()) {
        EXPECT_TRUE(near(z.geometry.height(), d.geometry.height()));
      }
    }
    if (d.widget->testAttribute(Qt::WA_SetFont)) {
      if (d.font.pixelSize() > 0) {
        EXPECT_TRUE(near(z.font.pixelSize(), d.font.pixelSize()));
      } else {
        EXPECT_NEAR(z.font.pointSizeF(), d.font.pointSizeF() * zoom, 0.01);
      }
    }
  }
}

// Every control shown in the window lies whole inside its parent, and so inside the window, and
// the window inside the area.
void ExpectEveryControlInside(const QWidget& window, const QRect& area) {
  EXPECT_TRUE(area.contains(QRect(window.mapToGlobal(QPoint()), window.size())));
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    if (w->window() != &window || !w->isVisible()) continue;
    SCOPED_TRACE(Describe(LookOf(w, w->geometry())));
    EXPECT_TRUE(w->parentWidget()->rect().contains(w->geometry()));
    EXPECT_TRUE(area.contains(QRect(w->mapToGlobal(QPoint()), w->size())));
  }
}

// The device pixels the window shows, as the screen does.
QImage Rendered(QWidget& window) {
  const qreal ratio = window.devicePixelRatioF();
  QImage image((QSizeF(window.size()) * ratio).toSize(), QImage::Format_RGB32);
  image.setDevicePixelRatio(ratio);
  image.fill(Qt::magenta);
  window.render(&image);
  return image;
}

// The device pixels of the window a grid's canvas is shown on.
QRect CanvasOnScreen(shell::BoardGrid& grid) {
  const qreal ratio = grid.devicePixelRatioF();
  const QPointF origin = QPointF(grid.mapTo(grid.window(), QPoint())) * ratio;
  const int frame = shell::BoardGrid::kFrame * shell::DeviceLineWidth(ratio * shell::ZoomOf(&grid));
  return QRect(QPoint(qRound(origin.x()) + frame, qRound(origin.y()) + frame),
               grid.canvas().size());
}

// ---- Texts that fit their controls ---------------------------------------------------------

// A name as long as a saved game keeps one (20 characters): the status bar holds it with the rest.
constexpr std::string_view kLongName = "Maximiliane Schröder";

std::string Size(const QSize& size) {
  return std::to_string(size.width()) + "x" + std::to_string(size.height());
}

// What of its text the control cannot show: "" where it shows it whole. A text is cut where it
// needs more room than its control gives it, or its control lies partly outside its parent.
std::string CutText(const QWidget& w) {
  QString text;
  QSize need, room;
  const QFontMetrics metrics(w.font());
  QStyle* style = w.style();
  if (auto* label = qobject_cast<const QLabel*>(&w)) {
    text = label->text();
    const int margin = label->margin();
    const QRect inside = label->contentsRect().adjusted(margin, margin, -margin, -margin);
    const int flags = Qt::AlignLeft | Qt::AlignTop | (label->wordWrap() ? Qt::TextWordWrap : 0) |
                      (label->buddy() ? Qt::TextShowMnemonic : 0);
    need = metrics.boundingRect(QRect(0, 0, inside.width(), 100000), flags, text).size();
    room = inside.size();
  } else if (auto* radio = qobject_cast<const QRadioButton*>(&w)) {
    QStyleOptionButton option;
    option.initFrom(radio);
    option.text = radio->text();
    text = radio->text();
    need = metrics.size(Qt::TextShowMnemonic, text);
    room = style->subElementRect(QStyle::SE_RadioButtonContents, &option, radio).size();
  } else if (auto* button = qobject_cast<const QPushButton*>(&w)) {
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    if (button->autoDefault()) option.features |= QStyleOptionButton::AutoDefaultButton;
    if (button->isDefault()) option.features |= QStyleOptionButton::DefaultButton;
    text = button->text();
    need = metrics.size(Qt::TextShowMnemonic, text);
    room = style->subElementRect(QStyle::SE_PushButtonContents, &option, button).size();
  } else if (auto* group = qobject_cast<const QGroupBox*>(&w)) {
    QStyleOptionGroupBox option;
    option.initFrom(group);
    option.text = group->title();
    option.textAlignment = group->alignment();
    option.lineWidth = 1;
    option.subControls = QStyle::SC_GroupBoxFrame | QStyle::SC_GroupBoxLabel;
    text = group->title();
    const QRect title =
        style->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, group);
    need = QSize(title.right() + 1, title.bottom() + 1);
    room = group->size();
  } else {
    return "";
  }
  if (text.isEmpty()) return "";
  const QString name =
      w.objectName().isEmpty() ? "in " + w.parentWidget()->objectName() : w.objectName();
  const std::string what = std::string(w.metaObject()->className()) + " " + name.toStdString() +
                           " \"" + text.toStdString() + "\"";
  // A line may reach a pixel past the bottom with the leading below its descenders.
  if (need.width() > room.width() || need.height() > room.height() + 1)
    return what + " needs " + Size(need) + ", has " + Size(room);
  if (!w.isWindow() && !w.parentWidget()->rect().contains(w.geometry()))
    return what + " at " + std::to_string(w.x()) + "," + std::to_string(w.y()) + " " +
           Size(w.size()) + " leaves its parent's " + Size(w.parentWidget()->size());
  return "";
}

// What the window's title bar needs for its whole caption, as TitleNeed has it, with beside it
// the icon and the buttons the window asks for (all three where it asks for none in particular).
int CaptionNeed(const QWidget& window) {
  const Qt::WindowFlags flags = window.windowFlags();
  const Qt::WindowFlags buttons =
      Qt::WindowCloseButtonHint | Qt::WindowMinimizeButtonHint | Qt::WindowMaximizeButtonHint;
  int beside = 4;
  if (flags & (Qt::CustomizeWindowHint | buttons))
    beside = 1 + ((flags & Qt::WindowCloseButtonHint) ? 1 : 0) +
             ((flags & Qt::WindowMinimizeButtonHint) ? 1 : 0) +
             ((flags & Qt::WindowMaximizeButtonHint) ? 1 : 0);
  QFont font = QApplication::font();
  font.setBold(true);
  const QFontMetrics metrics(font);
  return metrics.horizontalAdvance(window.windowTitle()) + 2 * beside * metrics.height();
}

// Each text of the window's controls shown that is cut, and each menu of its bar that it hides.
std::vector<std::string> CutTexts(const QWidget& window) {
  std::vector<std::string> cuts;
  for (const QWidget* w : window.findChildren<QWidget*>()) {
    if (!w->isVisible() || w->window() != &window) continue;
    if (std::string cut = CutText(*w); !cut.empty()) cuts.push_back(cut);
  }
  // A window of fixed size cannot grow for its caption: the title bar shows what fits.
  if (window.minimumSize() == window.maximumSize() && !window.windowTitle().trimmed().isEmpty() &&
      CaptionNeed(window) > window.width())
    cuts.push_back("the caption \"" + window.windowTitle().toStdString() + "\" needs " +
                   std::to_string(CaptionNeed(window)) + " of the title bar, has " +
                   std::to_string(window.width()));
  for (const QMenuBar* bar : window.findChildren<QMenuBar*>()) {
    for (QAction* action : bar->actions()) {
      const QRect at = bar->actionGeometry(action);
      if (at.isEmpty() || !bar->rect().contains(at))
        cuts.push_back("the menu \"" + action->text().toStdString() + "\" is not in the bar's " +
                       Size(bar->size()));
      if (QMenu* menu = action->menu()) {
        // A menu wider than the screen shows only part of its items.
        const int screen = window.screen()->availableGeometry().width();
        for (QMenu* shown : QList<QMenu*>{menu} + menu->findChildren<QMenu*>())
          if (shown->sizeHint().width() > screen)
            cuts.push_back("the menu \"" + shown->title().toStdString() + "\" is " +
                           std::to_string(shown->sizeHint().width()) + " wide on a screen of " +
                           std::to_string(screen));
      }
    }
    if (const QWidget* more = bar->findChild<QWidget*>("qt_menubar_ext_button");
        more && more->isVisible())
      cuts.push_back("the menu bar hides menus behind its extension button");
  }
  return cuts;
}

// The box texts a player is shown, each as the game gives it, with the longest names it gives.
struct BoxText {
  std::string caption;
  std::string text;
  BoxKind kind = BoxKind::Plain;
  BoxButtons buttons = BoxButtons::Ok;
};

std::vector<BoxText> BoxTexts() {
  const std::string app(kAppTitle), error(net::kErrorCaption);
  const std::string cause = std::to_string(net::kWsaAddressInUse.number) +
                            std::string(net::kErrorSeparator) +
                            Tr(net::kWsaAddressInUse.description);
  std::vector<BoxText> boxes = {
      {std::string(kEndTurnCaption), AreYouReadyText(kPlayer2Name)},
      {std::string(kCongratulationsCaption), WinnerText(kBattleBobName)},
      {std::string(kMessageCaption), DefeatedText(kBattleBobName)},
      {app, "17000"},
      {std::string(kInformationCaption), std::string(kAboutText), BoxKind::Information},
      {std::string(kInformationCaption), std::string(kLanguageNextStartText), BoxKind::Information},
      {std::string(kNoticeCaption), std::string(kLanguageNotKeptText), BoxKind::Error},
      {std::string(kNoticeCaption), std::string(kEndGameQuestion), BoxKind::Plain,
       BoxButtons::YesNo},
      {error, std::string(net::kCannotConnectBox), BoxKind::Error},
      {error, std::string(net::kDisconnectBox), BoxKind::Error},
      {error, Tr(net::kCannotListenBox) + std::string(net::kSentenceGap) + cause, BoxKind::Error},
      {error, net::CannotFindText("keelwar.example.org"), BoxKind::Error},
      {app, std::string(kNotASavedGame), BoxKind::Error},
      {app, std::string(net::kNotAnInternetGame), BoxKind::Error},
      {app, Tr("File not found") + ".", BoxKind::Error},
      {app, CannotLoadPictureText("Media\\NS_Pictures\\NS_Destroyer.bmp"), BoxKind::Error},
  };
  for (std::string_view fault : {net::kFaultFalseAnswer, net::kFaultBadOpening,
                                 net::kFaultIllegalFleet, net::kFaultUnannouncedSink,
                                 net::kFaultSilentDrop, net::kFaultMalformed, net::kRecordsDiffer})
    boxes.push_back({error, std::string(fault), BoxKind::Error});
  return boxes;
}

// The main window's status texts, with the long name where a name goes.
std::vector<std::string> MainStatusTexts() {
  const std::string name(kLongName), bob(kBattleBobName);
  std::vector<std::string> texts;
  for (std::string_view text : {kStartNewGameStatus,
                                kSinglePlayerStatus,
                                kSharpSinglePlayerStatus,
                                kMultiPlayerStatus,
                                kInternetGameStatus,
                                kPlacedText,
                                kPlaceAllText,
                                kAllPlacedText,
                                kPressPlayText,
                                kLetUsPlayText,
                                kAlreadyShotText,
                                kHitText,
                                kMissedText,
                                net::kDisconnectStatus,
                                net::kCannotConnectStatus,
                                net::kCannotListenStatus,
                                net::kFaultFalseAnswer,
                                net::kFaultBadOpening,
                                net::kFaultIllegalFleet,
                                net::kFaultUnannouncedSink,
                                net::kFaultSilentDrop,
                                net::kFaultMalformed,
                                net::kRecordsDiffer})
    texts.emplace_back(text);
  for (const std::string& composed :
       {PlaceYourShipsText(name), SelectShipFirstText(name), WaitingToPlaceText(name),
        WaitingToFireText(name), net::WaitingForFriendText(name), net::WaitingForLoadText(name)})
    texts.push_back(composed);
  for (const ShipFacts& ship : kFleet) {
    texts.push_back(SelectEndPointText(name, ship.name));
    texts.push_back(SunkText(name, bob, ship.name));
    texts.push_back(SunkText(bob, name, ship.name));
  }
  return texts;
}

class WindowZoomTest : public ShellFixture {
 protected:
  QRect Area() const { return QGuiApplication::primaryScreen()->availableGeometry(); }
  // A main window's layout places its menu, client and status bar when it next runs.
  static void Settle() { QCoreApplication::processEvents(); }
  void Zoom(QWidget& w, qreal zoom) {
    shell::ZoomWindow(&w, zoom);
    Settle();
    if (&w == &window()) logic().Repaint();  // as the window's exposure has it drawn
  }
  void ShowPlaying() {
    program_->Start();
    StartPlaying(logic(), GameKind::SinglePlayer);
    logic().ShowGame();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    logic().Repaint();
  }

  // Installs each shipped language in turn and runs the check in it, on the program built anew
  // in that language.
  void InEveryLanguage(const std::function<void()>& check) {
    for (const char* code : kShippedLanguages) {
      Language language(code);
      if (!language.missing().empty()) {
        if (kTranslationsBuilt) ADD_FAILURE() << language.missing();
        continue;
      }
      EXPECT_EQ(language.failure(), "");
      if (!language.failure().empty()) continue;
      language_ = code;
      SCOPED_TRACE(language_);
      program_.reset();
      program_ = std::make_unique<shell::Program>(media_.base(), loadNet_);
      std::string error;
      ASSERT_TRUE(program_->Build(error)) << error;
      window().modalHook = [](QDialog& dialog) { dialog.close(); };
      check();
      program_.reset();
    }
  }
  // Fails for each text of the window's controls that is cut, naming the language, the moment
  // and the control. A window of fixed layout is measured as designed: a screen that draws it
  // smaller draws its texts smaller with it.
  void ExpectWhole(QWidget& w, const std::string& when) {
    if (shell::ZoomOf(&w) != 1) {
      shell::ZoomWindow(&w, 1);
      Settle();
    }
    for (const std::string& cut : CutTexts(w))
      ADD_FAILURE() << language_ << ", " << w.objectName().toStdString() << " " << when << ": "
                    << cut;
  }

  std::string language_;  // the one installed
};

// Run at the scales of the other zoom tests: each dialog opens centred over the main window,
// wherever the main window is and however small it is drawn, and whole on the screen.
TEST_F(WindowZoomTest, EveryDialogOpensCentredOverTheMainWindow) {
  program_->Start();
  shell::MainWindow& w = window();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
  shell::NewGameDialog newGame(&w);
  InternetDialog internet(&w);
  shell::HighScoreDialog highScores(logic().scores().record().Table());
  const QRect area = Area();
  const QSize mainSize = w.frameGeometry().size();
  const QPoint lowerRight =
      area.bottomRight() - QPoint(mainSize.width(), mainSize.height()) + QPoint(1, 1);
  for (const QPoint corner : {QPoint(), area.topLeft(), lowerRight}) {
    if (!corner.isNull()) {
      w.move(corner);
      Settle();
    }
    const QRect main = w.frameGeometry();
    for (QDialog* dialog : {static_cast<QDialog*>(&newGame), static_cast<QDialog*>(&internet),
                            static_cast<QDialog*>(&highScores)}) {
      SCOPED_TRACE(dialog->objectName().toStdString() + " over the window at " +
                   std::to_string(main.x()) + "," + std::to_string(main.y()));
      dialog->show();
      ASSERT_TRUE(QTest::qWaitForWindowExposed(dialog));
      Settle();
      const QRect frame = dialog->geometry().marginsAdded(shell::ExpectedFrame(dialog));
      EXPECT_TRUE(area.contains(frame));
      // Centred, then moved as little as needed to be whole on the screen.
      QRect centred(QPoint(), frame.size());
      centred.moveCenter(main.center());
      const QPoint off = frame.topLeft() - shell::FitRect(centred, area).topLeft();
      EXPECT_LE(off.manhattanLength(), 2) << off.x() << "," << off.y();
      dialog->hide();
    }
  }
}

// Run by tests/CMakeLists.txt on a 1024 x 768 screen at Qt scale factors 1, 1.5 and 2, and on
// 640 x 480 at 2, as well.
TEST_F(WindowZoomTest, EveryWindowFitsWithEveryControlAndCellOnTheScreen) {
  shell::NewGameDialog newGame(&window());
  InternetDialog internet(&window());
  shell::HighScoreDialog highScores(logic().scores().record().Table());
  ChatWindow chat;
  struct Case {
    QWidget* w;
    std::function<void()> show;
  };
  const Case cases[] = {
      {&window(),
       [this] {
         program_->Start();
         logic().ShowGame();
         window().SetVisible(Control::TryNowButton, true);
         window().SetVisible(Control::GiveUpButton, true);
       }},
      {&newGame, [&newGame] { newGame.show(); }},
      {&internet, [&internet] { internet.show(); }},
      {&highScores, [&highScores] { highScores.show(); }},
      {&chat, [&chat] { chat.show(); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.w->objectName().toStdString());
    if (c.w->layout()) c.w->layout()->activate();  // its menu, client and status bar placed
    const std::vector<Look> design = LookOf(*c.w);
    const QSize designed = c.w->size();
    c.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(c.w));
    Settle();
    const QMargins margins = shell::ExpectedFrame(c.w);
    EXPECT_TRUE(Area().contains(c.w->geometry().marginsAdded(margins)));
    const QSize room = Area().size().shrunkBy(margins);
    const bool fits = designed.width() <= room.width() && designed.height() <= room.height();
    const qreal zoom = shell::ZoomOf(c.w);
    EXPECT_EQ(zoom == 1, fits) << zoom;
    if (fits) {
      EXPECT_EQ(FirstChange(design, LookOf(*c.w)), "") << "where it fits, nothing changes";
    } else {
      ExpectZoomedFrom(design, *c.w, zoom);
    }
    ExpectEveryControlInside(*c.w, Area());
    if (c.w == &window()) {
      for (shell::BoardGrid* grid : {window().Board1, window().Board2}) {
        SCOPED_TRACE(grid->objectName().toStdString());
        const int player = grid == window().Board1 ? 1 : 2;
        for (int column = 0; column < kGridSize; ++column) {
          for (int row = 0; row < kGridSize; ++row) {
            const QRect cell = grid->DeviceRect(CellRect(player, column, row));
            EXPECT_TRUE(grid->canvas().rect().contains(cell)) << column << "," << row;
          }
        }
      }
    }
    c.w->hide();
  }

  // Qt's own boxes size themselves to their text; at every scale they fit as they are.
  QRect box;
  window().modalHook = [&box](QDialog& dialog) {
    box = dialog.geometry().marginsAdded(shell::ExpectedFrame(&dialog));
    dialog.close();
  };
  window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
  window().ShowBox("Cannot load the picture \"Media\\NS_Pictures\\NS_Destroyer.bmp\".", "Keel War",
                   BoxKind::Error, BoxButtons::Ok);
  EXPECT_TRUE(Area().contains(box)) << box.width() << "x" << box.height();
  window().ShowBox("Are you sure.  This will end your current game?", "Notice", BoxKind::Plain,
                   BoxButtons::YesNo);
  EXPECT_TRUE(Area().contains(box)) << box.width() << "x" << box.height();
  window().AskText(std::string(net::kNameCaption), std::string(net::kNamePrompt), "Player1");
  EXPECT_TRUE(Area().contains(box)) << box.width() << "x" << box.height();
}

TEST_F(WindowZoomTest, EveryZoomStartsFromTheDesignAndZoomOneGivesItBackToThePixel) {
  ShowPlaying();
  shell::NewGameDialog newGame(&window());
  InternetDialog internet(&window());
  shell::HighScoreDialog highScores(logic().scores().record().Table());
  ChatWindow chat;
  for (QWidget* w : {static_cast<QWidget*>(&window()), static_cast<QWidget*>(&newGame),
                     static_cast<QWidget*>(&internet), static_cast<QWidget*>(&highScores),
                     static_cast<QWidget*>(&chat)}) {
    SCOPED_TRACE(w->objectName().toStdString());
    w->show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(w));
    Zoom(*w, 1);  // as designed, should the screen have had it smaller
    const std::vector<Look> design = LookOf(*w);
    const QImage pixels = Rendered(*w);

    Zoom(*w, 0.8);
    const std::vector<Look> atFourFifths = LookOf(*w);
    EXPECT_NE(FirstChange(design, atFourFifths), "");
    ExpectZoomedFrom(design, *w, 0.8);
    Zoom(*w, 0.5);
    ExpectZoomedFrom(design, *w, 0.5);
    Zoom(*w, 0.8);
    EXPECT_EQ(FirstChange(atFourFifths, LookOf(*w)), "");
    Zoom(*w, 1);
    EXPECT_EQ(FirstChange(design, LookOf(*w)), "");
    if (w == &highScores) {
      // The score table's columns are tab stops, eight average characters apart.
      for (qreal zoom : {0.5, 1.0}) {
        Zoom(*w, zoom);
        EXPECT_DOUBLE_EQ(highScores.scoresText->tabStopDistance(),
                         QFontMetricsF(highScores.scoresText->font()).averageCharWidth() * 8);
      }
    }
    // Text boxes blink their cursors; the main window's pixels, its grids' among them, are
    // steady.
    if (w == &window()) {
      EXPECT_EQ(Rendered(*w), pixels);
    }
    w->hide();
  }
}

// Any zoom a screen may give: the grids are drawn smaller with lines of whole device pixels, the
// cursor rings the cell drawn where it is, and a click at a cell as drawn is a click on it.
TEST_F(WindowZoomTest, AZoomedGridDrawsCrisplyAndAClickOrTheCursorFindsTheCellDrawnThere) {
  ShowPlaying();
  window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  for (shell::BoardGrid* grid : {window().Board1, window().Board2})
    QObject::disconnect(grid, &shell::BoardGrid::mouseDown, nullptr, nullptr);
  shell::BoardGrid& bob = *window().Board2;  // shows neither ships nor shots yet
  window().SetVisible(Control::TurnMarker2, true);
  const qreal ratio = window().devicePixelRatioF();
  for (qreal zoom : {0.9, 0.7, 0.55, 0.4}) {
    SCOPED_TRACE("at zoom " + std::to_string(zoom));
    Zoom(window(), zoom);
    const int line = shell::DeviceLineWidth(ratio * zoom);
    window().Board1->setFocus();
    const QImage image = Rendered(window());
    // The canvas has the device pixels of the grid, zoomed, inside its frame, and is shown one
    // for one.
    const QRect at(bob.mapTo(&window(), QPoint()), bob.size());
    const QRect device(
        QPoint(qRound(at.left() * ratio), qRound(at.top() * ratio)),
        QPoint(qRound((at.right() + 1) * ratio) - 1, qRound((at.bottom() + 1) * ratio) - 1));
    const QRect shown = CanvasOnScreen(bob);
    EXPECT_EQ(shown, device.adjusted(line, line, -line, -line));
    EXPECT_NEAR(bob.width(), 243 * zoom, 1);
    EXPECT_EQ(image.copy(shown), bob.canvas().convertToFormat(QImage::Format_RGB32));
    const QPoint inCell = shown.topLeft() + bob.DeviceRect(CellRect(2, 0, 0)).center();
    const QRgb gridLine = shell::BoardGrid::kLineColour;
    EXPECT_EQ(Runs(image, QPoint(shown.left(), inCell.y()), {1, 0}, shown.width(), gridLine),
              std::vector<int>(10, line));
    EXPECT_EQ(Runs(image, QPoint(inCell.x(), shown.top()), {0, 1}, shown.height(), gridLine),
              std::vector<int>(10, line));

    // So are the outlines of the turn markers, down the left part that no name reaches.
    ASSERT_TRUE(window().turnMarker2->isVisible());
    const QRect marker(window().turnMarker2->mapTo(&window(), QPoint()),
                       window().turnMarker2->size());
    const QPoint top(qRound(marker.left() * ratio) + 3 * line, qRound(marker.top() * ratio));
    EXPECT_EQ(Runs(image, top, {0, 1}, qRound(marker.height() * ratio), 0xFF000000u),
              std::vector<int>(2, line));

    bob.setFocus();
    for (QPoint cell : {QPoint(3, 4), QPoint(8, 2)}) {
      SCOPED_TRACE("cursor on " + std::to_string(cell.x()) + "," + std::to_string(cell.y()));
      while (bob.cursorColumn() != cell.x())
        QTest::keyClick(&bob, bob.cursorColumn() < cell.x() ? Qt::Key_Right : Qt::Key_Left);
      while (bob.cursorRow() != cell.y())
        QTest::keyClick(&bob, bob.cursorRow() < cell.y() ? Qt::Key_Down : Qt::Key_Up);
      const QImage focused = Rendered(window());
      const QRect drawn =
          bob.DeviceRect(CellRect(2, cell.x(), cell.y())).translated(shown.topLeft());
      const QRgb focus = shell::BoardGrid::kFocusColour;
      const int middle = drawn.center().y();
      EXPECT_EQ(Runs(focused, QPoint(drawn.left(), middle), {1, 0}, drawn.width(), focus),
                std::vector<int>(2, shell::BoardGrid::kCursorWidth * line));
      EXPECT_EQ(focused.pixel(drawn.topLeft()), focus);
      EXPECT_EQ(focused.pixel(drawn.bottomRight()), focus);
      EXPECT_EQ(focused.pixel(drawn.right() + 1, middle), gridLine | 0xFF000000u);
      EXPECT_EQ(focused.pixel(drawn.left() - 1, middle), gridLine | 0xFF000000u);
    }

    for (shell::BoardGrid* grid : {window().Board1, window().Board2}) {
      SCOPED_TRACE(grid->objectName().toStdString());
      const int player = grid == window().Board1 ? 1 : 2;
      for (int column = 0; column < kGridSize; ++column)
        for (int row = 0; row < kGridSize; ++row)
          ASSERT_EQ(ClickedCell(*grid, DrawnCellCentre(*grid, player, {column, row})),
                    QPoint(column, row));
    }
  }
}

// ---- Every text in every language -----------------------------------------------------------
// Run with the other zoom tests by tests/CMakeLists.txt, so at Qt scale factors 1, 1.5 and 2 too.

// The box around the ink of a widget's own drawing: its pixels darker than mid-grey.
QRect InkOf(QWidget& w) {
  const QImage image = w.grab().toImage();
  QRect ink;
  for (int y = 0; y < image.height(); ++y)
    for (int x = 0; x < image.width(); ++x)
      if (qGray(image.pixel(x, y)) < 100) ink |= QRect(x, y, 1, 1);
  return ink;
}

// A name shows whole in its label, one of three times what a saved game keeps too: drawn smaller
// where it needs to be, it never runs past the label's edges, on either side.
TEST_F(WindowZoomTest, EveryNameShowsWholeInItsLabelEvenALongOne) {
  ShowPlaying();
  shell::MainWindow& w = window();
  const QString names[] = {"Ann",
                           "Bérénice-Françoise",
                           QString(20, 'W'),
                           QString(20, 'i'),
                           "Maximilian Alexander Wolfgang von Hohenstein",
                           QString(60, 'W')};
  for (Control control : {Control::Player1Name, Control::Player2Name}) {
    QLabel* label = control == Control::Player1Name ? w.player1Name : w.player2Name;
    for (const QString& name : names) {
      SCOPED_TRACE(label->objectName().toStdString() + " " + name.toStdString());
      w.SetCaption(control, name.toStdString());
      const QImage image = label->grab().toImage();
      const QRect ink = InkOf(*label);
      ASSERT_FALSE(ink.isEmpty()) << "the name is drawn";
      // A name too long for its label runs past the edge it is not aligned to.
      const bool right = label->alignment() & Qt::AlignRight;
      const QRect inside =
          QRect(QPoint(0, 0), image.size()).adjusted(right ? 1 : 0, 0, right ? 0 : -1, 0);
      EXPECT_TRUE(inside.contains(ink))
          << "ink " << ink.x() << "," << ink.y() << " " << ink.width() << "x" << ink.height()
          << " in " << image.width() << "x" << image.height();
      EXPECT_EQ(label->accessibleName(), name);
    }
  }
}

// Every window's title fits its title bar in every language: measured in the bold face title
// bars commonly use, beside the icon and the three buttons that many window managers draw
// whatever the window asks for.
TEST_F(WindowZoomTest, EveryWindowTitleFitsItsTitleBarInEveryLanguage) {
  InEveryLanguage([this] {
    shell::MainWindow& w = window();
    shell::NewGameDialog newGame(nullptr);
    shell::HighScoreDialog scores(logic().scores().record().Table());
    const QWidget* windows[] = {&w, &newGame, &scores, &program_->chatWindow(),
                                &program_->internetDialog()};
    for (const QWidget* shown : windows) {
      const QString title = shown->windowTitle();
      EXPECT_LE(TitleNeed(title), shown->width())
          << shown->objectName().toStdString() << " \"" << title.toStdString() << "\"";
    }
  });
}

TEST_F(WindowZoomTest, EveryControlShowsItsWholeTextInEveryLanguage) {
  InEveryLanguage([this] {
    shell::MainWindow& w = window();
    w.modalHook = [this](QDialog& dialog) {
      ExpectWhole(dialog, "up");
      if (auto* newGame = dynamic_cast<shell::NewGameDialog*>(&dialog)) {
        newGame->gameKinds->button(0)->click();
        newGame->okButton->click();
      } else if (auto* input = qobject_cast<QInputDialog*>(&dialog)) {
        input->accept();  // the default name
      } else {
        dialog.close();
      }
    };
    program_->Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&w));
    ExpectWhole(w, "at the start");
    // A game against Battle Bob: placing, placed, playing.
    w.newGameItem->trigger();
    ExpectWhole(w, "placing");
    w.placeForMeButton->click();
    w.donePlacingButton->click();
    ExpectWhole(w, "placed");
    w.playButton->click();
    ExpectWhole(w, "playing");
    // A dropped internet game waits for the friend, with the chat on.
    for (Control c : {Control::TryNowButton, Control::GiveUpButton, Control::ChatButton})
      w.SetVisible(c, true);
    ExpectWhole(w, "waiting for the friend");
    for (const std::string& status : MainStatusTexts()) {
      w.SetStatus(status);
      ExpectWhole(w, "telling");
    }

    shell::NewGameDialog newGame(&w);
    newGame.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&newGame));
    ExpectWhole(newGame, "up");
    newGame.hide();

    shell::HighScoreDialog scores(logic().scores().record().Table());
    scores.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&scores));
    scores.viewButton->click();
    ExpectWhole(scores, "up");
    scores.hide();

    ChatWindow chat;
    chat.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&chat));
    for (std::string_view status : {net::kChatOnline, net::kChatDisconnected, net::kChatWaiting}) {
      chat.SetStatus(status);
      ExpectWhole(chat, "telling");
    }
    chat.hide();

    // The Internet Game dialog on each panel, as the game shows them, and each text it gives.
    using C = InternetControl;
    const std::vector<C> choice = {C::HostButton, C::JoinButton, C::ChoicePanel, C::CancelButton};
    const std::vector<C> host = {C::YourAddressCaption, C::YourAddress, C::HostProgress,
                                 C::HostAdvice,         C::BackButton,  C::RouterNote};
    const std::vector<C> join = {C::FriendAddressCaption, C::JoinAdvice,     C::FriendAddress,
                                 C::ConnectButton,        C::BackButton,     C::FoundGamesCaption,
                                 C::FoundGames,           C::LocalSearchNote};
    InternetDialog internet(&w);
    internet.SetYourAddress("192.168.100.200");
    internet.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&internet));
    const auto showPanel = [&internet](const std::vector<C>& controls) {
      for (int c = 0; c < static_cast<int>(C::kCount); ++c)
        internet.SetVisible(static_cast<C>(c), false);
      for (C c : controls) internet.SetVisible(c, true);
    };
    showPanel(join);
    ExpectWhole(internet, "joining");
    showPanel(host);
    for (std::string_view progress :
         {net::kHostWaitingText, net::kHostPleaseWaitText, net::kHostCannotListenText}) {
      internet.SetHostProgress(progress);
      ExpectWhole(internet, "hosting");
    }
    showPanel(choice);
    ExpectWhole(internet, "choosing");
    std::vector<std::string> statuses = {
        std::string(net::kStatusReady), std::string(net::kStatusListening),
        std::string(net::kStatusEnterIp), std::string(net::kStatusConnecting),
        std::string(net::kStatusCanceled)};
    for (const net::WsaError& error :
         {net::kWsaAccessDenied, net::kWsaMessageTooLong, net::kWsaNotSupported,
          net::kWsaAddressInUse, net::kWsaAddressNotAvailable, net::kWsaConnectionAborted,
          net::kWsaConnectionReset, net::kWsaNoBuffers, net::kWsaTimedOut, net::kWsaRefused,
          net::kWsaHostUnreachable, net::kWsaHostNotFound})
      statuses.push_back(std::to_string(error.number) + std::string(net::kErrorSeparator) +
                         Tr(error.description));
    for (const std::string& status : statuses) {
      internet.SetStatus(status);
      ExpectWhole(internet, "telling");
    }
    internet.Close();
  });
}

TEST_F(WindowZoomTest, EveryBoxIsWideEnoughForItsWholeCaptionAndTextInEveryLanguage) {
  InEveryLanguage([this] {
    program_->Start();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
    // The box as it came up: its width, its caption, whether its text shows whole.
    int width = 0;
    QString caption, text;
    bool whole = false;
    window().modalHook = [&](QDialog& dialog) {
      width = dialog.width();
      caption = dialog.windowTitle();
      const QLabel* label = dialog.findChild<QLabel*>("qt_msgbox_label");
      if (!label) label = dialog.findChild<QLabel*>();
      text = label ? label->text() : QString();
      whole = label && ShowsAll(label, text);
      ExpectWhole(dialog, "up");
      dialog.close();
    };
    const auto expectWide = [&](const std::string& what) {
      EXPECT_GE(width, TitleNeed(caption))
          << language_ << ", " << what << ": the caption \"" << caption.toStdString() << "\"";
      EXPECT_TRUE(whole) << language_ << ", " << what << ": \"" << text.toStdString() << "\"";
    };
    for (const BoxText& b : BoxTexts()) {
      window().ShowBox(b.text, b.caption, b.kind, b.buttons);
      expectWide("the box");
    }
    const std::pair<std::string_view, std::string_view> inputs[] = {
        {kYourNamePrompt, ""},
        {kPlayerOneNamePrompt, ""},
        {kPlayerTwoNamePrompt, ""},
        {net::kNameCaption, net::kNamePrompt},
        {net::kJoinAgainCaption, net::kJoinAgainPrompt},
    };
    for (const auto& [title, prompt] : inputs) {
      window().AskText(title, prompt, kPlayer1Name);
      expectWide("the name box");
    }
    // A file dialog lays itself out; its title needs the room all the same.
    whole = true;
    window().modalHook = [&](QDialog& dialog) {
      width = dialog.width();
      caption = dialog.windowTitle();
      ExpectWhole(dialog, "up");
      dialog.close();
    };
    window().AskSavePath(kSaveDialogTitle, kSavedGameFilter, kSavedGameExtension);
    expectWide("the save dialog");
    window().AskOpenPath(kOpenDialogTitle, kSavedGameFilter);
    expectWide("the open dialog");
  });
}

}  // namespace
}  // namespace kw::test
