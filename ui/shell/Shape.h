// A rectangle shape: white fill inside a 1-pixel black outline. The turn markers and the
// horizontal rules of the windows are such shapes.
#pragma once

#include <QWidget>

namespace kw::shell {

class Shape : public QWidget {
 public:
  explicit Shape(QWidget* parent) : QWidget(parent) {}

 protected:
  void paintEvent(QPaintEvent* event) override;
};

}  // namespace kw::shell
