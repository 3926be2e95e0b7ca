// How a top-level window meets the screen: it opens inside the screen's available area, and it
// is wide enough for the window manager's title bar to show its whole caption.
#pragma once

#include <QMargins>
#include <QRect>
#include <QString>

class QWidget;

namespace kw::shell {

// The rectangle moved as little as needed to lie inside the area. One larger than the area
// keeps its top-left corner in it, so that the title bar and the menu stay within reach.
QRect FitRect(const QRect& rect, const QRect& area);

// Makes the window keep its frame inside its screen's available area each time it is shown.
// Where it fits, it stays where it was put. Call once; later calls change nothing.
void KeepOnScreen(QWidget* window);

// The width a window needs for its title bar to show the whole caption.
int TitleBarWidth(const QString& caption);

}  // namespace kw::shell
