#include "ui/shell/Shape.h"

#include <QPainter>

namespace kw::shell {

void Shape::paintEvent(QPaintEvent*) {
  QPainter painter(this);
  painter.setPen(Qt::black);
  painter.setBrush(Qt::white);
  painter.drawRect(0, 0, width() - 1, height() - 1);
}

}  // namespace kw::shell
