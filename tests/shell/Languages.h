// The languages Keel War ships, for tests that show the program in each: installed as the
// program installs the player's (InstallTranslation), from the translations the build compiles.
#pragma once

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QStringList>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <string>
#include <utility>

#include "ui/shell/Translated.h"

namespace kw::test {

// English first: it is the one the others are held against.
inline constexpr const char* kShippedLanguages[] = {"en", "de", "fr",    "es",
                                                    "it", "nl", "pt_BR", "pl"};

// The build's compiled translations (cmake/Translations.cmake), and their sources.
inline QString CompiledTranslations() { return QStringLiteral(KW_TEST_QM_DIR); }
inline QString TranslationSources() { return QStringLiteral(KW_TEST_TS_DIR); }

// The English texts of the game, as the translation files list them.
inline QStringList SourceTexts(const QString& language) {
  QFile file(TranslationSources() + "/keelwar_" + language + ".ts");
  QStringList sources;
  if (!file.open(QIODevice::ReadOnly)) return sources;
  QXmlStreamReader xml(&file);
  while (!xml.atEnd())
    if (xml.readNext() == QXmlStreamReader::StartElement && xml.name() == QLatin1String("source"))
      sources << xml.readElementText();
  return sources;
}

// The game's own translation of a text, or the text where there is none.
inline QString Translated(const QString& source) {
  return QCoreApplication::translate("KeelWar", source.toUtf8().constData());
}

// Whether the build compiles the translations: where it does, a language it lacks is a failure.
inline constexpr bool kTranslationsBuilt = KW_TEST_QM_BUILT;

// Installs the language for as long as it lives, then English again. English is installed as a
// translation too, a stand-in that holds none of the game's texts, so that Qt's own texts (the
// buttons of the standard boxes) go back to English with it.
class Language {
 public:
  explicit Language(std::string code) : code_(std::move(code)) {
    if (code_ == "en") {
      Install(EnglishFolder(), "en");
      return;
    }
    const QString name = QString::fromStdString(code_);
    const QString file = CompiledTranslations() + "/keelwar_" + name + ".qm";
    if (!QFile::exists(file)) {
      missing_ = "no " + file.toStdString() + ": the build compiles no translations";
      return;
    }
    const QString installed = Install(CompiledTranslations(), name);
    if (installed != name)
      failure_ = file.toStdString() + " installs \"" + installed.toStdString() + "\"";
  }
  ~Language() {
    if (code_ != "en") Install(EnglishFolder(), "en");
  }
  Language(const Language&) = delete;
  Language& operator=(const Language&) = delete;

  const std::string& code() const { return code_; }
  // Why the language cannot be had: its translation is not built.
  const std::string& missing() const { return missing_; }
  // Why it was not installed although it is there; empty once it is.
  const std::string& failure() const { return failure_; }

 private:
  static QString Install(const QString& folder, const QString& code) {
    const bool wasSet = qEnvironmentVariableIsSet("KW_TRANSLATIONS_DIR");
    const QByteArray before = qgetenv("KW_TRANSLATIONS_DIR");
    qputenv("KW_TRANSLATIONS_DIR", folder.toLocal8Bit());
    const QString installed = shell::InstallTranslation(code);
    if (wasSet)
      qputenv("KW_TRANSLATIONS_DIR", before);
    else
      qunsetenv("KW_TRANSLATIONS_DIR");
    return installed;
  }
  // A folder whose English translation is Qt's own English one, which has no text of the game.
  static QString EnglishFolder() {
    static QTemporaryDir folder;
    static const bool made =
        QFile::copy(QLibraryInfo::path(QLibraryInfo::TranslationsPath) + "/qtbase_en.qm",
                    folder.filePath("keelwar_en.qm"));
    (void)made;
    return folder.path();
  }

  std::string code_;
  std::string missing_;
  std::string failure_;
};

}  // namespace kw::test
