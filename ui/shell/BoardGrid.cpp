#include "ui/shell/BoardGrid.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>

#include "ui/GridGeometry.h"
#include "ui/shell/Accessible.h"

namespace kw::shell {

BoardGrid::BoardGrid(int player, QWidget* parent) : QWidget(parent), player_(player) {
  const int g = GridIndex(player);
  const int w = kClientWidth[g];
  const int h = kClientHeight[g];
  setFixedSize(w + 2 * kFrame, h + 2 * kFrame);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);

  canvas_ = QImage(w, h, QImage::Format_RGB32);
  Refresh();
}

QRect BoardGrid::Clip(const Rect& rect) const {
  return QRect(QPoint(rect.left, rect.top), QPoint(rect.right - 1, rect.bottom - 1))
      .intersected(canvas_.rect());
}

void BoardGrid::FillRect(const Rect& rect, std::uint32_t rgb) {
  const QRect area = Clip(rect);
  if (area.isEmpty()) return;
  const QRgb colour = 0xFF000000u | (rgb & 0xFFFFFFu);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(canvas_.scanLine(y));
    std::fill(line + area.left(), line + area.right() + 1, colour);
  }
  CanvasChanged();
}

// White with the grid lines, drawn afresh rather than copied from a kept blank, which would
// double the canvases' memory.
void BoardGrid::Refresh() {
  const QRgb white = 0xFFFFFFFFu;
  for (int y = 0; y < canvas_.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(canvas_.scanLine(y));
    if (y % kCellPitch == kCellSize) {
      std::fill(line, line + canvas_.width(), kLineColour);
      continue;
    }
    std::fill(line, line + canvas_.width(), white);
    for (int x = kCellSize; x < canvas_.width(); x += kCellPitch) line[x] = kLineColour;
  }
  CanvasChanged();
}

void BoardGrid::DrawPicture(const Rect& rect, const QImage& stretched) {
  const QRect area = Clip(rect);
  if (area.isEmpty()) return;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const int sy = y - rect.top;
    if (sy >= stretched.height()) break;
    const auto* src = reinterpret_cast<const QRgb*>(stretched.constScanLine(sy));
    auto* dst = reinterpret_cast<QRgb*>(canvas_.scanLine(y));
    const int last = std::min(area.right(), rect.left + stretched.width() - 1);
    for (int x = area.left(); x <= last; ++x) {
      const QRgb pixel = src[x - rect.left];
      if (qAlpha(pixel) != 0) dst[x] = pixel;
    }
  }
  CanvasChanged();
}

void BoardGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The frame is filled, not stroked: on a scaled screen a stroke one device pixel wide would
  // leave pixels of the grid unpainted, and the grid paints all of itself (it is opaque).
  painter.fillRect(rect(), QColor(kFrameColour));
  painter.drawImage(QPoint(kFrame, kFrame), canvas_);
  if (hasFocus()) PaintFocus(painter);
}

// Over the canvas, never on it: what the drawing routines painted stays as it was. The cursor
// keeps to the cell's outer pixels, so a mark or a ship in the cell still shows.
void BoardGrid::PaintFocus(QPainter& painter) const {
  const QColor colour(kFocusColour);
  const QRect outer = rect();
  painter.fillRect(QRect(outer.left(), outer.top(), outer.width(), kFrame), colour);
  painter.fillRect(QRect(outer.left(), outer.bottom(), outer.width(), kFrame), colour);
  painter.fillRect(QRect(outer.left(), outer.top(), kFrame, outer.height()), colour);
  painter.fillRect(QRect(outer.right(), outer.top(), kFrame, outer.height()), colour);
  const Rect cell = CellRect(player_, cursorColumn_, cursorRow_);
  const QRect box(cell.left + kFrame, cell.top + kFrame, cell.width(), cell.height());
  painter.fillRect(QRect(box.left(), box.top(), box.width(), kCursorWidth), colour);
  painter.fillRect(QRect(box.left(), box.bottom() - kCursorWidth + 1, box.width(), kCursorWidth),
                   colour);
  painter.fillRect(QRect(box.left(), box.top(), kCursorWidth, box.height()), colour);
  painter.fillRect(QRect(box.right() - kCursorWidth + 1, box.top(), kCursorWidth, box.height()),
                   colour);
}

void BoardGrid::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  int column = 0, row = 0;
  // The cursor follows the mouse, so that the keys go on from the cell last pressed.
  if (MouseToCell(at.x() - kFrame, at.y() - kFrame, column, row)) MoveCursor(column, row);
  emit mouseDown(at.x() - kFrame, at.y() - kFrame);
}

void BoardGrid::keyPressEvent(QKeyEvent* event) {
  int column = cursorColumn_, row = cursorRow_;
  switch (event->key()) {
    case Qt::Key_Left: --column; break;
    case Qt::Key_Right: ++column; break;
    case Qt::Key_Up: --row; break;
    case Qt::Key_Down: ++row; break;
    case Qt::Key_Return:
    case Qt::Key_Enter:
    case Qt::Key_Space: {
      if (event->modifiers() & ~Qt::KeypadModifier) break;
      // Exactly what a press of the mouse at the cell's centre does.
      const Rect cell = CellRect(player_, cursorColumn_, cursorRow_);
      emit mouseDown(cell.left + cell.width() / 2, cell.top + cell.height() / 2);
      return;
    }
    default: break;
  }
  if (column == cursorColumn_ && row == cursorRow_) {
    // At an edge the arrow stops here; any other key goes on to the window as before.
    const bool arrow = event->key() == Qt::Key_Left || event->key() == Qt::Key_Right ||
                       event->key() == Qt::Key_Up || event->key() == Qt::Key_Down;
    if (!arrow) QWidget::keyPressEvent(event);
    return;
  }
  MoveCursor(std::clamp(column, 0, kGridSize - 1), std::clamp(row, 0, kGridSize - 1));
}

void BoardGrid::MoveCursor(int column, int row) {
  if (column == cursorColumn_ && row == cursorRow_) return;
  cursorColumn_ = column;
  cursorRow_ = row;
  update();
  Describe();
}

void BoardGrid::focusInEvent(QFocusEvent* event) {
  QWidget::focusInEvent(event);
  update();
  Describe();
}

void BoardGrid::focusOutEvent(QFocusEvent* event) {
  QWidget::focusOutEvent(event);
  update();
}

void BoardGrid::SetDescriber(std::function<QString(int, int)> describe) {
  describe_ = std::move(describe);
  Describe();
}

// A shot or a placement redraws many cells at once; the cell is told again once they are done.
void BoardGrid::CanvasChanged() {
  update();
  if (!describe_ || describePending_) return;
  describePending_ = true;
  QTimer::singleShot(0, this, [this] {
    describePending_ = false;
    Describe();
  });
}

void BoardGrid::Describe() {
  if (!describe_) return;
  const QString text = describe_(cursorColumn_, cursorRow_);
  if (text == accessibleDescription()) return;
  setAccessibleDescription(text);
  // A reader speaks the focused control's new description: the cell the cursor came to, or
  // what a shot just made of it.
  RaiseAccessibleEvent(this, QAccessible::DescriptionChanged);
}

}  // namespace kw::shell
