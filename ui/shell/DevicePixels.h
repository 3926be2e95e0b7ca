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

// The device size a widget's area covers: Qt clips a widget's painting to its rectangle scaled
// and rounded, the size independently of the position.
inline QSize DeviceSize(const QSize& logical, qreal ratio) {
  return QSize(qRound(logical.width() * ratio), qRound(logical.height() * ratio));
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
  return {QRect(QPoint(0, 0), DeviceSize(widget.size(), ratio)), ratio};
}

}  // namespace kw::shell
