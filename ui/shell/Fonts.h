// The window fonts, by the names the forms were designed with. "MS Sans Serif" and "Roman" are
// not found on most systems, so each falls back to the nearest installed face of its kind; the
// condensed DejaVu face comes closest to the narrow "MS Sans Serif" where it is installed.
// Sizes are character heights in pixels.
#pragma once

#include <QFont>
#include <QFontDatabase>
#include <QSet>
#include <QStringList>

namespace kw::shell {

// The families of a list that are installed, in its order. A family that is not installed makes
// Qt ask fontconfig for a sorted list of substitutes, about a millisecond for each font, before
// it tries the next family of the list; the generic name at the end always stays.
inline QStringList InstalledFamilies(const QStringList& wanted) {
  static const QSet<QString> installed = [] {
    const QStringList families = QFontDatabase::families();
    return QSet<QString>(families.begin(), families.end());
  }();
  QStringList found;
  for (const QString& family : wanted)
    if (installed.contains(family)) found << family;
  found << wanted.back();
  return found;
}

inline QFont SansFont(int pixelHeight, bool bold = false) {
  QFont font;
  static const QStringList families = InstalledFamilies(
      {"MS Sans Serif", "DejaVu Sans Condensed", "DejaVu Sans", "Liberation Sans", "sans-serif"});
  font.setFamilies(families);
  font.setStyleHint(QFont::SansSerif);
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

inline QFont SerifFont(int pixelHeight, bool bold = false) {
  QFont font;
  static const QStringList families =
      InstalledFamilies({"Roman", "DejaVu Serif", "Liberation Serif", "serif"});
  font.setFamilies(families);
  font.setStyleHint(QFont::Serif);
  font.setPixelSize(pixelHeight);
  font.setBold(bold);
  return font;
}

}  // namespace kw::shell
