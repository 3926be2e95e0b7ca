// Reading drawn lines back off a rendered image.
#pragma once

#include <QImage>
#include <QPoint>
#include <vector>

namespace kw::test {

// Widths of the runs of a colour along a row or column of pixels.
inline std::vector<int> Runs(const QImage& image, QPoint from, QPoint step, int length,
                             QRgb colour) {
  std::vector<int> runs;
  int n = 0;
  for (int i = 0; i <= length; ++i, from += step) {
    if (i < length && image.pixel(from) == (colour | 0xFF000000u)) {
      ++n;
    } else if (n) {
      runs.push_back(n);
      n = 0;
    }
  }
  return runs;
}

}  // namespace kw::test
