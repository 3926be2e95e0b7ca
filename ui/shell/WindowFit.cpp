#include "ui/shell/WindowFit.h"

#include <QApplication>
#include <QEvent>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>
#include <QWindow>
#include <QtMath>
#include <optional>

#include "ui/shell/WindowZoom.h"

namespace kw::shell {
namespace {

constexpr const char* kFitterName = "ScreenFit";

int FitAxis(int start, int length, int areaStart, int areaLength) {
  const int areaEnd = areaStart + areaLength;
  if (start + length > areaEnd) start = areaEnd - length;
  return start < areaStart ? areaStart : start;
}

QRect AvailableArea(const QWidget* window, const QRect& frame) {
  const QScreen* screen = QGuiApplication::screenAt(frame.center());
  if (!screen) screen = window->screen();
  return screen ? screen->availableGeometry() : QRect();
}

// The main window a dialog belongs to, when it is up: the dialog's parent's, or else the
// program's main window.
const QWidget* OwnerOf(const QWidget* dialog) {
  if (dialog->windowType() != Qt::Dialog) return nullptr;
  if (const QWidget* parent = dialog->parentWidget())
    return parent->window()->isVisible() ? parent->window() : nullptr;
  for (const QWidget* top : QApplication::topLevelWidgets())
    if (top != dialog && top->inherits("QMainWindow") && top->isVisible()) return top;
  return nullptr;
}

// Moves the window so that its frame, as it is likely to be, lies inside the available area,
// starting from `from`, the place its frame is meant to have, or centred over `over` where
// given; zooms it first if it may be.
void Fit(QWidget* window, QPoint from, bool zooms, const QRect& over = QRect()) {
  const QMargins margins = ExpectedFrame(window);
  QRect frame(from, window->size().grownBy(margins));
  if (!over.isNull()) frame.moveCenter(over.center());
  const QRect area = AvailableArea(window, frame);
  if (area.isEmpty()) return;
  if (zooms) {
    ZoomToRoom(window, area.size().shrunkBy(margins));
    frame.setSize(window->size().grownBy(margins));
    if (!over.isNull()) frame.moveCenter(over.center());
  }
  const QPoint fitted = FitRect(frame, area).topLeft();
  if (fitted == window->pos()) return;
  // Before it is created, or once it has been framed, a window moves by its frame. In between,
  // Qt places its client where it is moved to.
  const bool framed = window->frameGeometry() != window->geometry();
  const bool clientMoves = window->testAttribute(Qt::WA_WState_Created) && !framed;
  window->move(fitted + (clientMoves ? QPoint(margins.left(), margins.top()) : QPoint()));
}

// Fits the window each time it is shown, and once more when it is first exposed after that, by
// the frame it got, should that one not fit.
class ScreenFitter : public QObject {
 public:
  ScreenFitter(QWidget* window, WindowLayout layout)
      : QObject(window), window_(window), zooms_(layout == WindowLayout::Fixed) {
    setObjectName(kFitterName);
    window->installEventFilter(this);
    // A window that was given its place is fitted at once: until it is first shown, a move
    // still places its frame. Its first showing fits it again from that place, by then maybe
    // knowing the frame better, and zooms it then, once all its controls are made. Boxes and
    // the like are placed by Qt when shown.
    if (window->testAttribute(Qt::WA_Moved) && !window->testAttribute(Qt::WA_WState_Created)) {
      designed_ = window->pos();
      Fit(window, *designed_, false);
    }
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == window_ && event->type() == QEvent::Show) {
      // The window handles its show first: a message box takes its size there.
      watched->event(event);
      // A dialog of fixed layout opens over its main window, wherever that is and however small
      // it is drawn: its designed place on the screen belongs to the main window's.
      const QWidget* owner = zooms_ ? OwnerOf(window_) : nullptr;
      Fit(window_, designed_.value_or(window_->pos()), zooms_,
          owner ? owner->frameGeometry() : QRect());
      designed_.reset();  // later showings start from where the window was left
      if (QWindow* handle = window_->windowHandle(); handle && handle != watchedHandle_) {
        handle->installEventFilter(this);
        watchedHandle_ = handle;
      }
      checkFrame_ = true;
      return true;
    }
    if (checkFrame_ && watched == watchedHandle_ && event->type() == QEvent::Expose &&
        watchedHandle_->isExposed()) {
      checkFrame_ = false;
      if (!watchedHandle_->frameMargins().isNull()) Fit(window_, window_->pos(), zooms_);
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  QWidget* window_;
  bool zooms_;
  std::optional<QPoint> designed_;
  QWindow* watchedHandle_ = nullptr;
  bool checkFrame_ = false;
};

}  // namespace

QRect FitRect(const QRect& rect, const QRect& area) {
  return QRect(QPoint(FitAxis(rect.x(), rect.width(), area.x(), area.width()),
                      FitAxis(rect.y(), rect.height(), area.y(), area.height())),
               rect.size());
}

// Known once the window has been on the screen, else borrowed from a window that is, else a
// common title bar and border.
QMargins ExpectedFrame(const QWidget* window) {
  if (const QWindow* own = window->windowHandle(); own && !own->frameMargins().isNull())
    return own->frameMargins();
  for (const QWindow* other : QGuiApplication::topLevelWindows())
    if (other->isVisible() && !other->frameMargins().isNull()) return other->frameMargins();
  // In device pixels, as the window manager draws them.
  const qreal ratio = window->devicePixelRatioF();
  const int border = qCeil(4 / ratio);
  return QMargins(border, qCeil(28 / ratio), border, border);
}

void KeepOnScreen(QWidget* window, WindowLayout layout) {
  if (window->findChild<QObject*>(kFitterName, Qt::FindDirectChildrenOnly)) return;
  new ScreenFitter(window, layout);
}

// The title bar is the window manager's, in a font of its own; title bars commonly use a bold
// face of about the desktop's size. Beside the caption sit the window's icon and up to three
// buttons, each about two lines wide with its gap.
int TitleBarWidth(const QString& caption) {
  QFont font = QApplication::font();
  font.setBold(true);
  const QFontMetrics metrics(font);
  return metrics.horizontalAdvance(caption) + 8 * metrics.height();
}

}  // namespace kw::shell
