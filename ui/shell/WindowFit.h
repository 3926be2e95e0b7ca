// How a top-level window meets the screen: it opens inside the screen's available area, and it
// is wide enough for the window manager's title bar to show its whole caption.
#pragma once

#include <QMargins>
#include <QRect>
#include <QSize>
#include <QString>
#include <functional>

class QWidget;

namespace kw::shell {

// The rectangle moved as little as needed to lie inside the area. One larger than the area
// keeps its top-left corner in it, so that the title bar and the menu stay within reach.
QRect FitRect(const QRect& rect, const QRect& area);

// The size for a window of fixed layout, `designed`, in the room a screen leaves it: its own
// where it fits, else as much as the room allows, with space kept for the scroll bars that its
// layout then needs where the room has it.
QSize FittedSize(const QSize& designed, const QSize& room, int scrollBarExtent);

// Gives the window the room its frame may have inside the available area; it sizes itself.
using SizeToRoom = std::function<void(const QSize& room)>;

// Makes the window keep its frame inside its screen's available area each time it is shown.
// Where it fits, it stays where it was put. A window that can do with less room is told how much
// there is, each time before it is placed. Call once; later calls change nothing.
void KeepOnScreen(QWidget* window, SizeToRoom sizeToRoom = nullptr);

// The width a window needs for its title bar to show the whole caption.
int TitleBarWidth(const QString& caption);

}  // namespace kw::shell
