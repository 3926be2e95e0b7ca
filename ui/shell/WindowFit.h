// How a top-level window meets the screen: it opens inside the screen's available area, a
// window of fixed layout that has too little room there is drawn smaller as a whole
// (WindowZoom.h), and it is wide enough for the window manager's title bar to show its whole
// caption.
#pragma once

#include <QMargins>
#include <QRect>
#include <QString>

class QWidget;

namespace kw::shell {

// The rectangle moved as little as needed to lie inside the area. One larger than the area
// keeps its top-left corner in it, so that the title bar and the menu stay within reach.
QRect FitRect(const QRect& rect, const QRect& area);

// The frame the window manager puts around the window, or is likely to.
QMargins ExpectedFrame(const QWidget* window);

enum class WindowLayout {
  SizesItself,  // a box or a dialog of Qt's own, laid out to its contents
  Fixed,        // controls at fixed pixels: where it has too little room, drawn smaller
};

// Makes the window keep its frame inside its screen's available area each time it is shown.
// Where it fits, it stays where it was put; a dialog of fixed layout opens centred over its
// main window instead, wherever that is and however small it is drawn. A window of fixed layout is
// zoomed to the room its frame may have there, from its design, each time before it is placed. Call
// once; later calls change nothing.
void KeepOnScreen(QWidget* window, WindowLayout layout = WindowLayout::SizesItself);

// The width a window needs for its title bar to show the whole caption.
int TitleBarWidth(const QString& caption);

}  // namespace kw::shell
