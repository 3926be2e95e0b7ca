// The main window's lines and frames as they reach the screen's pixels. ctest runs this at Qt
// scale factors 1, 1.25, 1.5 and 2, where a line one logical pixel wide falls between device
// pixels unless it is drawn in them.
#include <QTest>

#include "tests/shell/PixelRuns.h"
#include "tests/shell/ShellFixture.h"
#include "ui/GridGeometry.h"
#include "ui/shell/BoardGrid.h"
#include "ui/shell/DevicePixels.h"
#include "ui/shell/Shape.h"

namespace kw::test {
namespace {

constexpr QRgb kBlack = 0xFF000000u;
constexpr QRgb kGridFrame = 0xFF646464u;

// Widths of a frame's four sides along the middle row and column, in device pixels, and
// whether each side is whole: of the frame's colour over its whole length.
struct Sides {
  int left = 0, top = 0, right = 0, bottom = 0;
  bool whole = false;
};

// The frame of colour round the device rectangle area of a rendered window. Each side is found
// within a pixel of where the rectangle says it is.
Sides MeasureFrame(const QImage& image, const QRect& area, QRgb colour) {
  auto is = [&](int x, int y) { return image.pixel(x, y) == colour; };
  const int midX = area.center().x();
  const int midY = area.center().y();
  auto run = [&](QPoint from, QPoint step, int& start) {
    for (int tries = 0; tries < 3 && !is(from.x(), from.y()); ++tries) from += step;
    start = step.x() ? from.x() : from.y();
    int n = 0;
    while (n < 64 && is(from.x(), from.y())) {
      from += step;
      ++n;
    }
    return n;
  };
  Sides sides;
  int left, right, top, bottom;
  sides.left = run({area.left() - 1, midY}, {1, 0}, left);
  sides.right = run({area.right() + 1, midY}, {-1, 0}, right);
  sides.top = run({midX, area.top() - 1}, {0, 1}, top);
  sides.bottom = run({midX, area.bottom() + 1}, {0, -1}, bottom);
  if (!sides.left || !sides.right || !sides.top || !sides.bottom) return sides;
  sides.whole = true;
  for (int y = top; y <= bottom; ++y) sides.whole &= is(left, y) && is(right, y);
  for (int x = left; x <= right; ++x) sides.whole &= is(x, top) && is(x, bottom);
  return sides;
}

class CrispTest : public ShellFixture {
 protected:
  // The window as the screen shows it, at the screen's pixel ratio.
  QImage Render() {
    const qreal ratio = window().devicePixelRatioF();
    QImage image((QSizeF(window().size()) * ratio).toSize(), QImage::Format_RGB32);
    image.setDevicePixelRatio(ratio);
    image.fill(Qt::magenta);
    window().render(&image);
    return image;
  }
  // The device pixels a control covers in the rendered window, as Qt clips its painting: its
  // edges scaled and rounded.
  QRect DeviceArea(const QWidget* widget) {
    const qreal ratio = window().devicePixelRatioF();
    const QRect at(widget->mapTo(&window(), QPoint(0, 0)), widget->size());
    return QRect(
        QPoint(qRound(at.left() * ratio), qRound(at.top() * ratio)),
        QPoint(qRound((at.right() + 1) * ratio) - 1, qRound((at.bottom() + 1) * ratio) - 1));
  }
};

TEST_F(CrispTest, EveryFrameAndGridLineIsWholeAndEvenlyWide) {
  LoadAllPictures();
  for (Control control :
       {Control::TurnMarker1, Control::TurnMarker2, Control::Board1, Control::Board2})
    window().SetVisible(control, true);
  window().show();
  ASSERT_TRUE(QTest::qWaitForWindowExposed(&window()));
  const qreal ratio = window().devicePixelRatioF();
  const int width = shell::DeviceLineWidth(ratio);
  SCOPED_TRACE("at " + std::to_string(ratio));
  const QImage image = Render();

  struct Framed {
    const char* name;
    QWidget* widget;
    QRgb colour;
  };
  const Framed framed[] = {
      {"ShapeP1", window().turnMarker1, kBlack}, {"ShapeP2", window().turnMarker2, kBlack},
      {"Shape1", window().boardFrame1, kBlack},  {"Shape2", window().boardFrame2, kBlack},
      {"Board1", window().Board1, kGridFrame},   {"Board2", window().Board2, kGridFrame},
  };
  for (const Framed& f : framed) {
    SCOPED_TRACE(f.name);
    const Sides sides = MeasureFrame(image, DeviceArea(f.widget), f.colour);
    EXPECT_EQ(sides.left, width);
    EXPECT_EQ(sides.top, width);
    EXPECT_EQ(sides.right, width);
    EXPECT_EQ(sides.bottom, width);
    EXPECT_TRUE(sides.whole);
  }

  for (shell::BoardGrid* grid : {window().Board1, window().Board2}) {
    SCOPED_TRACE(grid->objectName().toStdString());
    const QRect inside = DeviceArea(grid).adjusted(width, width, -width, -width);
    // The canvas has the screen's pixels and is shown one for one. Nothing has been drawn yet,
    // so the grid painted its blank look itself: the canvas made now must look the same.
    ASSERT_EQ(grid->canvas().size(), inside.size());
    EXPECT_EQ(image.copy(inside).convertToFormat(QImage::Format_RGB32),
              grid->canvas().convertToFormat(QImage::Format_RGB32));
    // Ten lines across each grid; nine down Board1, whose last row ends at its frame, and ten
    // down Board2. A line through a cell's middle crosses all of them.
    const QPoint inCell = inside.topLeft() + QPoint(5, 5);
    const auto across =
        Runs(image, inCell - QPoint(5, 0), {1, 0}, inside.width(), shell::BoardGrid::kLineColour);
    const auto down =
        Runs(image, inCell - QPoint(0, 5), {0, 1}, inside.height(), shell::BoardGrid::kLineColour);
    EXPECT_EQ(across, std::vector<int>(10, width));
    EXPECT_EQ(down, std::vector<int>(grid == window().Board1 ? 9 : 10, width));
  }

  // A ship is stretched to the device pixels of its cells: it reaches their far edges exactly.
  window().RefreshGrid(2);
  const Rect a = CellRect(2, 1, 7);
  const Rect b = CellRect(2, 5, 7);
  const Rect span{a.left, a.top, b.right, b.bottom};
  window().PaintPic(2, span, Picture::WE_Aircraft);
  const QRect to = window().Board2->DeviceRect(span);
  QRect body;
  const QImage& canvas = window().Board2->canvas();
  for (int y = 0; y < canvas.height(); ++y)
    for (int x = 0; x < canvas.width(); ++x)
      if (canvas.pixel(x, y) == (BodyColour(Picture::WE_Aircraft) | 0xFF000000u))
        body |= QRect(x, y, 1, 1);
  EXPECT_EQ(body.right(), to.right());
  EXPECT_EQ(body.top(), to.top());
  EXPECT_EQ(body.bottom(), to.bottom());
  EXPECT_GT(body.width(), to.width() * 2 / 3);
}

// The focused grid's frame lies over the grid's own and its cursor on the outer pixels of its
// cell, both at widths of whole device pixels, wherever the cell falls among them.
TEST_F(CrispTest, TheFocusFrameAndCursorAreWholeAndEvenlyWide) {
  window().SetVisible(Control::Board2, true);
  window().show();
  window().activateWindow();
  ASSERT_TRUE(QTest::qWaitForWindowActive(&window()));
  shell::BoardGrid* grid = window().Board2;
  grid->setFocus();
  ASSERT_TRUE(grid->hasFocus());
  const qreal ratio = window().devicePixelRatioF();
  const int width = shell::DeviceLineWidth(ratio);
  SCOPED_TRACE("at " + std::to_string(ratio));
  const QRgb focus = shell::BoardGrid::kFocusColour;
  const std::pair<int, int> cells[] = {{1, 1}, {4, 7}, {8, 3}, {5, 5}};
  for (auto [column, row] : cells) {
    SCOPED_TRACE("cursor on " + std::to_string(column) + "," + std::to_string(row));
    while (grid->cursorColumn() != column)
      QTest::keyClick(grid, grid->cursorColumn() < column ? Qt::Key_Right : Qt::Key_Left);
    while (grid->cursorRow() != row)
      QTest::keyClick(grid, grid->cursorRow() < row ? Qt::Key_Down : Qt::Key_Up);
    const QImage image = Render();

    const Sides frame = MeasureFrame(image, DeviceArea(grid), focus);
    EXPECT_EQ(frame.left, width);
    EXPECT_EQ(frame.top, width);
    EXPECT_EQ(frame.right, width);
    EXPECT_EQ(frame.bottom, width);
    EXPECT_TRUE(frame.whole);

    const QRect inside = DeviceArea(grid).adjusted(width, width, -width, -width);
    const QRect cell = grid->DeviceRect(CellRect(2, column, row)).translated(inside.topLeft());
    const Sides cursor = MeasureFrame(image, cell, focus);
    const int cursorWidth = shell::BoardGrid::kCursorWidth * width;
    EXPECT_EQ(cursor.left, cursorWidth);
    EXPECT_EQ(cursor.top, cursorWidth);
    EXPECT_EQ(cursor.right, cursorWidth);
    EXPECT_EQ(cursor.bottom, cursorWidth);
    EXPECT_TRUE(cursor.whole);
    // On the cell's own pixels: its corners, and the grid lines beside it untouched.
    EXPECT_EQ(image.pixel(cell.topLeft()), focus);
    EXPECT_EQ(image.pixel(cell.bottomRight()), focus);
    EXPECT_EQ(image.pixel(cell.left() - 1, cell.center().y()), shell::BoardGrid::kLineColour);
    EXPECT_EQ(image.pixel(cell.right() + 1, cell.center().y()), shell::BoardGrid::kLineColour);
  }
}

}  // namespace
}  // namespace kw::test
