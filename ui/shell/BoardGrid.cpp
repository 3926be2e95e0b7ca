#include "ui/shell/BoardGrid.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>

#include "ui/GridGeometry.h"

namespace kw::shell {

BoardGrid::BoardGrid(int player, QWidget* parent) : QWidget(parent) {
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
  update();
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
  update();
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
  update();
}

void BoardGrid::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  // The frame is filled, not stroked: on a scaled screen a stroke one device pixel wide would
  // leave pixels of the grid unpainted, and the grid paints all of itself (it is opaque).
  painter.fillRect(rect(), QColor(100, 100, 100));
  painter.drawImage(QPoint(kFrame, kFrame), canvas_);
}

void BoardGrid::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  emit mouseDown(at.x() - kFrame, at.y() - kFrame);
}

}  // namespace kw::shell
