#include "ui/shell/WindowZoom.h"

#include <QFont>
#include <QGroupBox>
#include <QMainWindow>
#include <QMenu>
#include <QPointer>
#include <QWidget>
#include <QtMath>
#include <algorithm>
#include <vector>

namespace kw::shell {
namespace {

constexpr const char* kZoomName = "WindowZoom";

int Zoomed(int length, qreal zoom) { return qRound(length * zoom); }

// A size limit at a zoom: no limit stays none.
int ZoomedLimit(int limit, qreal zoom) {
  return limit == 0 || limit == QWIDGETSIZE_MAX ? limit : Zoomed(limit, zoom);
}

QSize ZoomedLimits(const QSize& limits, qreal zoom) {
  return QSize(ZoomedLimit(limits.width(), zoom), ZoomedLimit(limits.height(), zoom));
}

// Limits set afresh, in an order that never has the least above the most on the way.
void SetLimits(QWidget* widget, const QSize& minimum, const QSize& maximum) {
  if (minimum == maximum) {
    widget->setFixedSize(minimum);
    return;
  }
  widget->setMinimumSize(0, 0);
  widget->setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
  widget->setMinimumSize(minimum);
  widget->setMaximumSize(maximum);
}

QFont ZoomedFont(const QFont& designed, qreal zoom) {
  QFont font = designed;
  if (designed.pixelSize() > 0)
    font.setPixelSize(std::max(1, Zoomed(designed.pixelSize(), zoom)));
  else
    font.setPointSizeF(designed.pointSizeF() * zoom);
  return font;
}

// Whose children the window's author placed: the window's own, a plain widget's and a group
// box's. Every other widget places its parts itself (a text box its scroll bars, a list its
// viewport), and so it does again at its new size.
bool HoldsPlacedControls(const QWidget* widget, const QWidget* window) {
  return widget == window || widget->metaObject() == &QWidget::staticMetaObject ||
         qobject_cast<const QGroupBox*>(widget);
}

// A main window's menu bar is as tall as its font needs, which does not follow the zoom exactly;
// the rest of the window does.
int MenuHeight(const QWidget* window) {
  const auto* main = qobject_cast<const QMainWindow*>(window);
  const QWidget* menu = main ? main->menuWidget() : nullptr;
  return menu ? menu->sizeHint().height() : 0;
}

class Zoom : public QObject {
 public:
  explicit Zoom(QWidget* window) : QObject(window), window_(window) {
    setObjectName(kZoomName);
    size_ = window->size();
    minimum_ = window->minimumSize();
    maximum_ = window->maximumSize();
    menuHeight_ = MenuHeight(window);
    RecordFonts(window);
    RecordControls(window);
  }

  qreal zoom() const { return zoom_; }
  QSize designed() const { return size_; }

  // Gives back the window's size at the zoom.
  QSize Apply(qreal zoom) {
    if (zoom == zoom_) return window_->size();
    zoom_ = zoom;
    // The fonts first: the menu bar's height and the layouts follow them.
    for (const Font& f : fonts_)
      if (f.widget) f.widget->setFont(zoom == 1 ? f.font : ZoomedFont(f.font, zoom));
    for (const Control& c : controls_) {
      if (!c.widget) continue;
      const QRect rect = c.placed ? ZoomedRect(c.geometry, zoom) : c.geometry;
      // A fixed size stays the size of its zoomed rectangle.
      if (c.placed && c.minimum == c.geometry.size() && c.maximum == c.geometry.size())
        SetLimits(c.widget, rect.size(), rect.size());
      else
        SetLimits(c.widget, ZoomedLimits(c.minimum, zoom), ZoomedLimits(c.maximum, zoom));
      if (c.placed) c.widget->setGeometry(rect);
    }
    const int menu = MenuHeight(window_);
    auto height = [&](int designed) {
      if (designed == 0 || designed == QWIDGETSIZE_MAX) return designed;
      return zoom == 1 ? designed : Zoomed(designed - menuHeight_, zoom) + menu;
    };
    const QSize size(Zoomed(size_.width(), zoom), height(size_.height()));
    SetLimits(window_, QSize(ZoomedLimit(minimum_.width(), zoom), height(minimum_.height())),
              QSize(ZoomedLimit(maximum_.width(), zoom), height(maximum_.height())));
    window_->resize(size);
    return size;
  }

 private:
  struct Font {
    QPointer<QWidget> widget;
    QFont font;
  };
  struct Control {
    QPointer<QWidget> widget;
    QRect geometry;
    bool placed;  // else its parent's layout places it
    QSize minimum, maximum;
  };

  // Every font set on the window or a control of it, its menus' too; the others follow them.
  void RecordFonts(QWidget* widget) {
    if (widget->testAttribute(Qt::WA_SetFont)) fonts_.push_back({widget, widget->font()});
    for (QObject* object : widget->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      // Another window over this one, a box or a dialog, is zoomed, or not, on its own.
      if (child && (!child->isWindow() || qobject_cast<QMenu*>(child))) RecordFonts(child);
    }
  }

  void RecordControls(QWidget* parent) {
    for (QObject* object : parent->children()) {
      auto* child = qobject_cast<QWidget*>(object);
      if (!child || child->isWindow()) continue;
      const bool placed = parent->layout() == nullptr;
      const QSize minimum = child->minimumSize(), maximum = child->maximumSize();
      if (placed || minimum != QSize(0, 0) || maximum != QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX))
        controls_.push_back({child, child->geometry(), placed, minimum, maximum});
      if (HoldsPlacedControls(child, window_)) RecordControls(child);
    }
  }

  QWidget* window_;
  qreal zoom_ = 1;
  QSize size_, minimum_, maximum_;
  int menuHeight_ = 0;
  std::vector<Font> fonts_;
  std::vector<Control> controls_;
};

Zoom* FindZoom(const QWidget* window) {
  return static_cast<Zoom*>(window->findChild<QObject*>(kZoomName, Qt::FindDirectChildrenOnly));
}

bool Fits(const QSize& size, const QSize& room) {
  return size.width() <= room.width() && size.height() <= room.height();
}

}  // namespace

qreal FitZoom(const QSize& designed, const QSize& room) {
  if (designed.isEmpty() || Fits(designed, room)) return 1;
  const qreal zoom = std::min(static_cast<qreal>(room.width()) / designed.width(),
                              static_cast<qreal>(room.height()) / designed.height());
  return std::clamp(zoom, kSmallestZoom, qreal(1));
}

QRect ZoomedRect(const QRect& designed, qreal zoom) {
  const int left = Zoomed(designed.x(), zoom);
  const int top = Zoomed(designed.y(), zoom);
  return QRect(left, top, Zoomed(designed.x() + designed.width(), zoom) - left,
               Zoomed(designed.y() + designed.height(), zoom) - top);
}

void ZoomWindow(QWidget* window, qreal zoom) {
  Zoom* state = FindZoom(window);
  if (!state) {
    if (zoom == 1) return;
    state = new Zoom(window);
  }
  state->Apply(zoom);
}

void ZoomToRoom(QWidget* window, const QSize& room) {
  Zoom* state = FindZoom(window);
  const QSize designed = state ? state->designed() : window->size();
  qreal zoom = FitZoom(designed, room);
  if (!state) {
    if (zoom == 1) return;
    state = new Zoom(window);
  }
  // Fonts come in whole pixels and a menu bar is as tall as its font needs: where the window
  // comes out a little larger than the room, it is zoomed a little further.
  for (int tries = 0; tries < 8; ++tries) {
    const QSize size = state->Apply(zoom);
    if (Fits(size, room) || zoom <= kSmallestZoom) return;
    const qreal less = std::min(static_cast<qreal>(room.width()) / size.width(),
                                static_cast<qreal>(room.height()) / size.height());
    zoom = std::max(kSmallestZoom, std::min(zoom * less, zoom - qreal(1) / designed.height()));
  }
}

qreal ZoomOf(const QWidget* widget) {
  const Zoom* state = FindZoom(widget->window());
  return state ? state->zoom() : 1;
}

}  // namespace kw::shell
