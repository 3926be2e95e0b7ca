// The window fonts, by the names the forms were designed with. "MS Sans Serif" and "Roman" are
// not found on most systems, so each falls back to the nearest installed face of its kind; the
// condensed DejaVu face comes closest to the narrow "MS Sans Serif" where it is installed.
// Sizes are character heights in pixels.
#pragma once

#include <QFont>
#include <QStringList>

namespace kw::shell {

inline QFont SansFont(int pixelHeight, bool bold = false) {
  QFont font;
  font.setFamilies(
      {"MS Sans Serif", "DejaVu Sans Condensed", "DejaVu Sans", "Liberation Sans", "sans-serif"});
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

inline QFont SerifFont(int pixelHeight, bool bold = false) {
  QFont font;
  font.setFamilies({"Roman", "DejaVu Serif", "Liberation Serif", "serif"});
  font.setStyleHint(QFont::Serif);
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

}  // namespace kw::shell
