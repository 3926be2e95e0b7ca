#include "ui/shell/BoardGrid.h"

#include <QMouseEvent>
#include <QPainter>
#include <algorithm>
#include <cstring>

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

  blank_ = QImage(w, h, QImage::Format_RGB32);
  blank_.fill(Qt::white);
  for (int y = 0; y < h; ++y) {
    auto* line = reinterpret_cast<QRgb*>(blank_.scanLine(y));
    const bool rowLine = y % kCellPitch == kCellSize;
    for (int x = 0; x < w; ++x)
      if (rowLine || x % kCellPitch == kCellSize) line[x] = kLineColour;
  }
  canvas_ = blank_.copy();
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

void BoardGrid::Refresh() {
  std::memcpy(canvas_.bits(), blank_.constBits(), static_cast<std::size_t>(blank_.sizeInBytes()));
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
  painter.setPen(QColor(100, 100, 100));
  painter.setBrush(Qt::NoBrush);
  painter.drawRect(0, 0, width() - 1, height() - 1);
  painter.drawImage(QPoint(kFrame, kFrame), canvas_);
}

void BoardGrid::mousePressEvent(QMouseEvent* event) {
  const QPoint at = event->position().toPoint();
  emit mouseDown(at.x() - kFrame, at.y() - kFrame);
}

}  // namespace kw::shell
