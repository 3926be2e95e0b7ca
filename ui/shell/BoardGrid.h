// One 10 by 10 grid of the main window. It keeps a canvas of its client area that the drawing
// routines paint on; painting the widget only shows that canvas, so what was drawn stays until
// it is drawn over or the grid is refreshed. Until something is first drawn, the grid paints its
// blank look itself and holds no canvas: a window that has not started a game needs none. Cells
// filled on such a grid are kept as a list until the grid is shown or drawn on, since the
// window's paint handler fills every cell white and refreshes the grid at once.
//
// The canvas has the screen's own pixels: the routines' rectangles, in logical pixels of the
// design, are mapped so that every grid line is equally wide in device pixels and the cells take
// up the rest. In a window drawn smaller (WindowZoom.h) the grid is as much smaller, its lines
// still whole device pixels, and a press is reported at the design's pixel drawn under it.
// Unscaled and unzoomed, the mapping is the identity.
//
// With the keyboard focus the grid shows a focus frame and a cell cursor, painted over the
// canvas on the screen only. The arrow keys move the cursor; Enter or Space on it is a press
// at the cell's centre. The grid's accessible description tells the cursor's cell.
#pragma once

#include <QImage>
#include <QWidget>
#include <cstdint>
#include <functional>
#include <vector>

#include "ui/flow/Ports.h"
#include "ui/shell/DevicePixels.h"

namespace kw::shell {

class BoardGrid : public QWidget {
  Q_OBJECT

 public:
  static constexpr int kFrame = 1;
  static constexpr QRgb kLineColour = 0xFFC0C0C0u;
  static constexpr QRgb kFrameColour = 0xFF646464u;
  static constexpr QRgb kFocusColour = 0xFF0050D0u;  // the focus frame and the cursor
  static constexpr int kCursorWidth = 2;             // inside the cell, clear of its middle

  // player 1 is Board1 (242 x 241), any other value Board2 (243 x 243).
  BoardGrid(int player, QWidget* parent);

  // In device pixels of the grid's screen; made blank when first asked for.
  const QImage& canvas() const;
  // The canvas pixels a rectangle of the client area covers, not clipped to the canvas.
  QRect DeviceRect(const Rect& rect);

  void FillRect(const Rect& rect, std::uint32_t rgb);  // rgb as 0xRRGGBB
  void Refresh();                                      // white cells and grid lines again
  // Draws a picture already stretched to DeviceRect(rect)'s size; alpha 0 is left out.
  void DrawPicture(const Rect& rect, const QImage& stretched);

  int cursorColumn() const { return cursorColumn_; }
  int cursorRow() const { return cursorRow_; }
  // What the cursor's cell shows, for the screen reader; asked again whenever the cursor moves
  // or the canvas changes.
  void SetDescriber(std::function<QString(int column, int row)> describe);

 signals:
  // A press of any mouse button at a point of the client area, in the design's pixels. Qt
  // delivers the second press of a double click as a press too, so each press is reported once.
  void mouseDown(int x, int y);

 protected:
  void paintEvent(QPaintEvent* event) override;
  void mousePressEvent(QMouseEvent* event) override;
  void keyPressEvent(QKeyEvent* event) override;
  void focusInEvent(QFocusEvent* event) override;
  void focusOutEvent(QFocusEvent* event) override;

 private:
  // Follows the screen's pixel ratio and the grid's place among the device pixels; what was
  // drawn is kept, stretched, until drawn again.
  void MatchScreen();
  void Rasterise(qreal ratio, qreal zoom, const QSize& outside);
  // The canvas, made blank if there is none yet, to draw on.
  QImage& Canvas();
  void DrawBlank(QImage& canvas) const;
  static void Fill(QImage& canvas, const QRect& area, std::uint32_t rgb);
  QRect MappedRect(const Rect& rect) const;  // DeviceRect for the screen as last matched
  QPoint ClientPoint(QPointF at);            // of the design, under a point of the widget
  void PaintBlank(QPainter& painter, const QRect& shown) const;

  qreal ratio_ = 0;
  qreal zoom_ = 1;            // of the window, as last matched
  bool blank_ = true;         // nothing drawn since the last refresh
  QSize size_;                // of the canvas, which is null while nothing has been drawn
  struct Filled {
    Rect rect;
    std::uint32_t rgb;
  };
  mutable std::vector<Filled> filled_;  // on a blank grid that has no canvas yet
  std::vector<int> deviceX_;  // device column of each logical x, 0 to the client width
  std::vector<int> deviceY_;
  int lineWidth_ = 1;  // of the grid lines and the frame, in device pixels

  void PaintFocus(QPainter& painter, const DeviceArea& area, int frame) const;
  void MoveCursor(int column, int row);
  void CanvasChanged();
  void Describe();

  int player_;
  mutable QImage canvas_;
  int cursorColumn_ = 0;
  int cursorRow_ = 0;
  std::function<QString(int, int)> describe_;
  bool describePending_ = false;
};

}  // namespace kw::shell
