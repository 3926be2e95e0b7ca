#include "ui/shell/BoardGrid.h"

#include <QAccessible>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QTimer>
#include <algorithm>
#include <utility>

#include "ui/GridGeometry.h"
#include "ui/shell/Accessible.h"
#include "ui/shell/DevicePixels.h"
#include "ui/shell/WindowZoom.h"

namespace kw::shell {
namespace {

// Device pixel of each logical pixel edge 0..logical along one side of the client area, which
// is device pixels wide on the screen. Each grid line (the pixel after each cell) starts at its
// own place scaled and rounded and is lineWidth wide; the cells and the margin after the last
// line share the pixels in between.
std::vector<int> AxisMap(int logical, int device, int lineWidth) {
  struct Knot {
    int at, to;
  };
  std::vector<Knot> knots{{0, 0}};
  for (int line = kCellSize; line < logical; line += kCellPitch) {
    int start = line + 1 == logical ? device - lineWidth
                                    : qRound((line + 0.5) * device / logical - lineWidth / 2.0);
    start = std::clamp(start, knots.back().to, device - lineWidth);
    knots.push_back({line, start});
    knots.push_back({line + 1, start + lineWidth});
  }
  if (knots.back().at != logical) knots.push_back({logical, device});
  std::vector<int> map(logical + 1);
  for (std::size_t k = 1; k < knots.size(); ++k) {
    const Knot a = knots[k - 1];
    const Knot b = knots[k];
    for (int x = a.at; x <= b.at; ++x)
      map[x] = a.to + qRound(static_cast<double>(x - a.at) * (b.to - a.to) / (b.at - a.at));
  }
  return map;
}

// scale: device pixels per logical pixel of the design, beyond the map's ends.
int Mapped(const std::vector<int>& map, int x, qreal scale) {
  const int last = static_cast<int>(map.size()) - 1;
  if (x < 0) return qRound(x * scale);
  if (x > last) return map[last] + qRound((x - last) * scale);
  return map[x];
}

// The logical pixel of the design drawn at a device pixel: the inverse of Mapped.
int Unmapped(const std::vector<int>& map, int device, qreal scale) {
  if (device < 0) return qFloor(device / scale);
  if (device >= map.back())
    return static_cast<int>(map.size()) - 1 + qFloor((device - map.back()) / scale);
  return static_cast<int>(std::upper_bound(map.begin(), map.end(), device) - map.begin()) - 1;
}

}  // namespace

BoardGrid::BoardGrid(int player, QWidget* parent) : QWidget(parent), player_(player) {
  const int g = GridIndex(player);
  setFixedSize(kClientWidth[g] + 2 * kFrame, kClientHeight[g] + 2 * kFrame);
  setCursor(Qt::PointingHandCursor);
  setFocusPolicy(Qt::StrongFocus);
  setAttribute(Qt::WA_OpaquePaintEvent);
  Refresh();
}

void BoardGrid::Rasterise(qreal ratio, qreal zoom, const QSize& outside) {
  ratio_ = ratio;
  zoom_ = zoom;
  lineWidth_ = DeviceLineWidth(ratio * zoom);
  const int frame = kFrame * lineWidth_;
  const int g = GridIndex(player_);
  deviceX_ = AxisMap(kClientWidth[g], outside.width() - 2 * frame, lineWidth_);
  deviceY_ = AxisMap(kClientHeight[g], outside.height() - 2 * frame, lineWidth_);
  size_ = QSize(deviceX_.back(), deviceY_.back());
}

void BoardGrid::MatchScreen() {
  const qreal ratio = devicePixelRatioF();
  const qreal zoom = ZoomOf(this);
  const int frame = kFrame * DeviceLineWidth(ratio * zoom);
  const QSize outside = DeviceSizeOnScreen(*this, ratio);
  if (ratio == ratio_ && zoom == zoom_ && size_ == outside - QSize(2 * frame, 2 * frame)) return;
  const QImage before = canvas_;
  Rasterise(ratio, zoom, outside);
  canvas_ = QImage();
  if (before.isNull() || blank_) return;
  // Until the grid is drawn again for this screen, which its exposure brings at once.
  QPainter painter(&Canvas());
  painter.drawImage(canvas_.rect(), before, before.rect());
}

const QImage& BoardGrid::canvas() const {
  if (canvas_.isNull()) {
    canvas_ = QImage(size_, QImage::Format_RGB32);
    canvas_.setDevicePixelRatio(ratio_);
    DrawBlank(canvas_);
    for (const Filled& f : std::exchange(filled_, {}))
      Fill(canvas_, MappedRect(f.rect).intersected(canvas_.rect()), f.rgb);
  }
  return canvas_;
}

QImage& BoardGrid::Canvas() {
  canvas();
  return canvas_;
}

QRect BoardGrid::DeviceRect(const Rect& rect) {
  MatchScreen();
  return MappedRect(rect);
}

QRect BoardGrid::MappedRect(const Rect& rect) const {
  const qreal scale = ratio_ * zoom_;
  const int left = Mapped(deviceX_, rect.left, scale);
  const int top = Mapped(deviceY_, rect.top, scale);
  return QRect(left, top, Mapped(deviceX_, rect.right, scale) - left,
               Mapped(deviceY_, rect.bottom, scale) - top);
}

void BoardGrid::FillRect(const Rect& rect, std::uint32_t rgb) {
  const QRect area = DeviceRect(rect).intersected(QRect(QPoint(), size_));
  if (area.isEmpty()) return;
  blank_ = false;
  // A grid's cells and lines, a hundred times over, are far less than its canvas.
  if (canvas_.isNull() && filled_.size() < 4 * kGridSize * kGridSize)
    filled_.push_back({rect, rgb});
  else
    Fill(Canvas(), area, rgb);
  CanvasChanged();
}

void BoardGrid::Fill(QImage& canvas, const QRect& area, std::uint32_t rgb) {
  const QRgb colour = 0xFF000000u | (rgb & 0xFFFFFFu);
  for (int y = area.top(); y <= area.bottom(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
    std::fill(line + area.left(), line + area.right() + 1, colour);
  }
}

void BoardGrid::Refresh() {
  MatchScreen();
  if (!blank_ && !canvas_.isNull()) DrawBlank(canvas_);
  filled_.clear();
  blank_ = true;
  CanvasChanged();
}

// White with the grid lines, drawn afresh rather than copied from a kept blank, which would
// double the canvases' memory. One row with the column lines serves every row between the
// row lines.
void BoardGrid::DrawBlank(QImage& canvas) const {
  const int width = canvas.width();
  std::vector<QRgb> plainRow(width, 0xFFFFFFFFu);
  std::vector<bool> lineRow(canvas.height(), false);
  for (int x = kCellSize; x + 1 < static_cast<int>(deviceX_.size()); x += kCellPitch)
    std::fill(plainRow.begin() + deviceX_[x], plainRow.begin() + deviceX_[x + 1], kLineColour);
  for (int y = kCellSize; y + 1 < static_cast<int>(deviceY_.size()); y += kCellPitch)
    std::fill(lineRow.begin() + deviceY_[y], lineRow.begin() + deviceY_[y + 1], true);
  for (int y = 0; y < canvas.height(); ++y) {
    auto* line = reinterpret_cast<QRgb*>(canvas.scanLine(y));
    if (lineRow[y])
      std::fill(line, line + width, kLineColour);
    else
      std::copy(plainRow.begin(), plainRow.end(), line);
  }
}

// The same look as DrawBlank, painted straight onto the screen's pixels of the canvas.
void BoardGrid::PaintBlank(QPainter& painter, const QRect& shown) const {
  painter.fillRect(shown, QColor::fromRgb(0xFFFFFFFFu));
  const QColor line = QColor::fromRgb(kLineColour);
  const qreal sx = static_cast<qreal>(shown.width()) / std::max(1, size_.width());
  const qreal sy = static_cast<qreal>(shown.height()) / std::max(1, size_.height());
  for (int x = kCellSize; x + 1 < static_cast<int>(deviceX_.size()); x += kCellPitch) {
    const int from = shown.left() + qRound(deviceX_[x] * sx);
    const int to = shown.left() + qRound(deviceX_[x + 1] * sx);
    painter.fillRect(QRect(from, shown.top(), to - from, shown.height()), line);
  }
  for (int y = kCellSize; y + 1 < static_cast<int>(deviceY_.size()); y += kCellPitch) {
    const int from = shown.top() + qRound(deviceY_[y] * sy);
    const int to = shown.top() + qRound(deviceY_[y + 1] * sy);
    painter.fillRect(QRect(shown.left(), from, shown.width(), to - from), line);
  }
}

void BoardGrid::DrawPicture(const Rect& rect, const QImage& stretched) {
  const QRect to = DeviceRect(rect);
  const QRect area = to.intersected(QRect(QPoint(), size_));
  if (area.isEmpty()) return;
  QImage& canvas = Canvas();
  blank_ = false;
  for (int y = area.top(); y <= area.bottom(); ++y) {
    const int sy = y - to.top();
    if (sy >= stretched.height()) break;
    const auto* src = reinterpret_cast<const QRgb*>(stretched.constScanLine(sy));
    auto* dst = reinterpret_cast<QRgb*>(canvas.scanLine(y));
    const int last = std::min(area.right(), to.left() + stretched.width() - 1);
    for (int x = area.left(); x <= last; ++x) {
      const QRgb pixel = src[x - to.left()];
      if (qAlpha(pixel) != 0) dst[x] = pixel;
    }
  }
  CanvasChanged();
}

void BoardGrid::paintEvent(QPaintEvent*) {
  MatchScreen();
  QPainter painter(this);
  // In device pixels, the frame filled, not stroked: on a scaled screen a stroke could round a
  // side away or leave pixels of the grid unpainted, and the grid paints all of itself (it is
  // opaque). The canvas is shown pixel for pixel; should the area differ from it
  // (drawn into an image of another ratio), it is stretched to fit.
  painter.save();
  const DeviceArea area = BeginDevicePixels(painter, *this);
  const int frame = kFrame * DeviceLineWidth(area.ratio * zoom_);
  painter.fillRect(area.rect, QColor::fromRgb(kFrameColour));
  const QRect shown = area.rect.adjusted(frame, frame, -frame, -frame);
  if (canvas_.isNull() && filled_.empty())
    PaintBlank(painter, shown);
  else
    painter.drawImage(shown, canvas(), canvas_.rect());
  if (hasFocus()) PaintFocus(painter, area, frame);
  painter.restore();
}

// Over the canvas, never on it: what the drawing routines painted stays as it was. The cursor
// keeps to the cell's outer pixels, so a mark or a ship in the cell still shows. Both are drawn
// in device pixels like the frame and the lines, the cursor on the canvas pixels of its cell,
// so that on a scaled screen no side comes out wider or narrower than the others.
void BoardGrid::PaintFocus(QPainter& painter, const DeviceArea& area, int frame) const {
  const QColor colour(kFocusColour);
  auto edges = [&](const QRect& box, int width) {
    painter.fillRect(QRect(box.left(), box.top(), box.width(), width), colour);
    painter.fillRect(QRect(box.left(), box.bottom() - width + 1, box.width(), width), colour);
    painter.fillRect(QRect(box.left(), box.top(), width, box.height()), colour);
    painter.fillRect(QRect(box.right() - width + 1, box.top(), width, box.height()), colour);
  };
  edges(area.rect, frame);
  const Rect cell = CellRect(player_, cursorColumn_, cursorRow_);
  const QRect shown = area.rect.adjusted(frame, frame, -frame, -frame);
  // The canvas is stretched over the area only when drawn into an image of another ratio.
  const qreal sx = static_cast<qreal>(shown.width()) / std::max(1, size_.width());
  const qreal sy = static_cast<qreal>(shown.height()) / std::max(1, size_.height());
  auto x = [&](int logical) {
    return shown.left() + qRound(Mapped(deviceX_, logical, ratio_ * zoom_) * sx);
  };
  auto y = [&](int logical) {
    return shown.top() + qRound(Mapped(deviceY_, logical, ratio_ * zoom_) * sy);
  };
  edges(QRect(QPoint(x(cell.left), y(cell.top)), QPoint(x(cell.right) - 1, y(cell.bottom) - 1)),
        kCursorWidth * lineWidth_);
}

QPoint BoardGrid::ClientPoint(QPointF at) {
  MatchScreen();
  if (zoom_ == 1) return at.toPoint() - QPoint(kFrame, kFrame);
  // Zoomed, the point is the design's pixel drawn under the press, read off the canvas's own
  // map, so that a press lands on the cell it is seen on. The grid's first device pixel is its
  // place in the window scaled and rounded (DeviceSize).
  const QPointF origin = QPointF(mapTo(window(), QPoint())) * ratio_;
  const QPointF device = origin + at * ratio_ - QPointF(qRound(origin.x()), qRound(origin.y()));
  const int frame = kFrame * lineWidth_;
  const qreal scale = ratio_ * zoom_;
  return QPoint(Unmapped(deviceX_, qFloor(device.x()) - frame, scale),
                Unmapped(deviceY_, qFloor(device.y()) - frame, scale));
}

void BoardGrid::mousePressEvent(QMouseEvent* event) {
  const QPoint at = ClientPoint(event->position());
  int column = 0, row = 0;
  // The cursor follows the mouse, so that the keys go on from the cell last pressed.
  if (MouseToCell(at.x(), at.y(), column, row)) MoveCursor(column, row);
  emit mouseDown(at.x(), at.y());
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
