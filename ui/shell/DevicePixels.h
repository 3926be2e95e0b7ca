// Painting in whole pixels of the screen. On a scaled screen a widget's edges fall between
// device pixels; a line one logical pixel wide is then rounded to one or two device pixels, or
// dropped, depending on where it lands. Drawing in device pixels, at widths counted in device
// pixels, keeps every line whole and every side of a frame as wide as the others.
#pragma once

#include <QPainter>
#include <QRect>
#include <QWidget>
#include <QtMath>

namespace kw::shell {

// Device pixels of a line or frame one logical pixel wide: the nearest whole number, at least 1.
inline int DeviceLineWidth(qreal ratio) { return qMax(1, qRound(ratio)); }

// The device pixels a widget's area covers when its top-left corner falls at device point
// origin: Qt clips a widget's painting to its edges scaled and rounded, so the size depends on
// where the widget lies, by a pixel.
inline QSize DeviceSize(QPointF origin, const QSize& logical, qreal ratio) {
  return QSize(qRound(origin.x() + logical.width() * ratio) - qRound(origin.x()),
               qRound(origin.y() + logical.height() * ratio) - qRound(origin.y()));
}

// The same on the screen: the widget's place in its window's device pixels.
inline QSize DeviceSizeOnScreen(const QWidget& widget, qreal ratio) {
  const QPoint at = widget.isWindow() ? QPoint() : widget.mapTo(widget.window(), QPoint());
  return DeviceSize(QPointF(at) * ratio, widget.size(), ratio);
}

struct DeviceArea {
  QRect rect;   // the widget's area in device pixels, at (0, 0)
  qreal ratio;  // device pixels per logical pixel of the target
};

// Sets the painter to draw in the target's device pixels, the widget's top-left device pixel
// at (0, 0). The target is the screen, or the image the widget is rendered into; the ratio is
// read from the painter's transform, since its device is the widget either way.
inline DeviceArea BeginDevicePixels(QPainter& painter, const QWidget& widget) {
  const QTransform toDevice = painter.deviceTransform();
  const qreal ratio = toDevice.m11();
  const QPointF origin = toDevice.map(QPointF(0, 0));
  painter.setWorldTransform(QTransform::fromTranslate(qRound(origin.x()), qRound(origin.y())) *
                            toDevice.inverted());
  painter.setRenderHint(QPainter::Antialiasing, false);
  return {QRect(QPoint(0, 0), DeviceSize(origin, widget.size(), ratio)), ratio};
}

}  // namespace kw::shell
