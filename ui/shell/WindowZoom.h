// A window of fixed layout drawn smaller as a whole, for a screen that has too little room for it
// at the screen's scale. Its controls sit at fixed pixels and its fonts are set in pixels, so at a
// zoom z each placed control's rectangle, each font set on a control and each fixed size is the
// design's times z; controls that a layout places (a menu bar, a status bar's text) only have their
// fonts zoomed. The design is remembered when the window is first zoomed and every zoom starts
// from it, so zoom 1 gives it back exactly. A window never zoomed is never touched.
#pragma once

#include <QRect>
#include <QSize>

class QWidget;

namespace kw::shell {

// Smaller than this, nothing in a window could be read or hit. A screen with less room still
// keeps the window's corner in reach (FitRect).
inline constexpr qreal kSmallestZoom = 0.25;

// The largest zoom, 1 at most, at which a window of the designed size fits the room.
qreal FitZoom(const QSize& designed, const QSize& room);

// A rectangle of the design at a zoom: each edge scaled and rounded, so that controls that meet
// in the design still meet, and one inside another stays inside it.
QRect ZoomedRect(const QRect& designed, qreal zoom);

// Draws the window at the zoom, starting from its design.
void ZoomWindow(QWidget* window, qreal zoom);

// Draws the window at the largest zoom at which it fits the room: as designed where it fits.
void ZoomToRoom(QWidget* window, const QSize& room);

// The zoom the widget's window is drawn at: 1 unless it has been drawn smaller.
qreal ZoomOf(const QWidget* widget);

}  // namespace kw::shell
