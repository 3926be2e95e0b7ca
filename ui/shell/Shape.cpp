#include "ui/shell/Shape.h"

#include "ui/shell/DevicePixels.h"
#include "ui/shell/WindowZoom.h"

namespace kw::shell {

// Filled, not stroked, in device pixels: a stroke on a scaled screen may round one side away.
// In a window drawn smaller, the outline is as much thinner, down to one device pixel.
void Shape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  const DeviceArea area = BeginDevicePixels(painter, *this);
  const int line = DeviceLineWidth(area.ratio * ZoomOf(this));
  painter.fillRect(area.rect, Qt::black);
  painter.fillRect(area.rect.adjusted(line, line, -line, -line), Qt::white);
}

}  // namespace kw::shell
