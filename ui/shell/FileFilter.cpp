#include "ui/shell/FileFilter.h"

#include <QStringList>

#include "ui/shell/Translated.h"

namespace kw::shell {

QString QtFileFilter(std::string_view filter) {
  const QStringList parts =
      QString::fromUtf8(filter.data(), static_cast<qsizetype>(filter.size())).split('|');
  QStringList out;
  for (qsizetype i = 0; i + 1 < parts.size(); i += 2) {
    QStringList masks = parts[i + 1].split(';', Qt::SkipEmptyParts);
    for (QString& mask : masks) mask = mask.trimmed();
    // The description in the player's language; the masks as they are.
    out << T(parts[i].toStdString()) + " (" + masks.join(' ') + ")";
  }
  return out.join(";;");
}

}  // namespace kw::shell
