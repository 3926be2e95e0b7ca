/*
 * Splits the filter at each '|' and joins the pairs again in Qt's form.
 */
#include "ui/shell/FileFilter.h"

#include <QStringList>

namespace kw::shell {

QString QtFileFilter(std::string_view filter) {
  const QStringList parts =
      QString::fromUtf8(filter.data(), static_cast<qsizetype>(filter.size())).split('|');
  QStringList out;
  // A last description without masks is dropped: "A|*.a|B" gives "A (*.a)".
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList masks = parts[i + 1].split(';', Qt::SkipEmptyParts);
    for (QString& mask : masks) mask = mask.trimmed();
    out << parts[i] + " (" + masks.join(' ') + ")";
  }
  return out.join(";;");
}

}  // namespace kw::shell
