/*
 * Finds and installs the program's translation, so that texts passed through Tr come out in the
 * chosen language or else the desktop's. The folders are tried in order and the first with a
 * fitting file wins; with none, nothing is installed and the result is "en". The application
 * object must exist first, since the folder list asks for its path.
 */
#include "ui/shell/Translated.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>
#include <string>

namespace kw::shell {

namespace {

std::string QtTranslate(std::string_view source) {
  const std::string text(source);
  return QCoreApplication::translate("KeelWar", text.c_str()).toStdString();
}

// The desktop's language as POSIX ranks its settings.
QString DesktopLanguage() {
  for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
    const QString value = qEnvironmentVariable(name);
    // An empty variable counts as unset. "de_DE.UTF-8" and "de_DE@euro" both give "de_DE".
    if (!value.isEmpty()) return value.section('.', 0, 0).section('@', 0, 0);
  }
  return QStringLiteral("C");
}

QStringList Folders() {
  QStringList folders;
  if (qEnvironmentVariableIsSet("KW_TRANSLATIONS_DIR"))
    folders << qEnvironmentVariable("KW_TRANSLATIONS_DIR");
  const QString program = QCoreApplication::applicationDirPath();
  folders << program + "/translations" << program + "/../share/keelwar/translations"
          << "/usr/share/keelwar/translations";
  return folders;
}

}  // namespace

QString InstallTranslation(const QString& chosen) {
  const QLocale locale(chosen.isEmpty() ? DesktopLanguage() : chosen);
  // Static because Qt keeps only pointers to installed translators.
  static QTranslator own, qt;
  for (const QString& folder : Folders()) {
    if (!own.load(locale, "keelwar", "_", folder)) continue;
    QCoreApplication::installTranslator(&own);
    // The buttons of the standard boxes and dialogs speak it too.
    if (qt.load(locale, "qtbase", "_", QLibraryInfo::path(QLibraryInfo::TranslationsPath)))
      QCoreApplication::installTranslator(&qt);
    SetTranslator(&QtTranslate);
    return own.language();
  }
  return QStringLiteral("en");
}

}  // namespace kw::shell
