/*
 * Reads and writes the player's options, opening the per-user store afresh in each call, so no
 * state is held between calls. Readers check what they find and fall back to a default; writers
 * report whether the store took the change.
 */
#include "ui/shell/PlayerSettings.h"

#include <QRegularExpression>
#include <QSettings>

namespace kw::shell {
namespace {

constexpr const char* kOrganisation = "keelwar";
constexpr const char* kApplication = "keelwar";
constexpr const char* kEffectsKey = "Sound/Effects";
constexpr const char* kMusicKey = "Sound/Music";
constexpr const char* kSharperBobKey = "Game/SharperBattleBob";
constexpr const char* kLanguageKey = "Game/Language";

// QSettings cannot be copied; the returned temporary is built straight into the caller's variable.
QSettings Settings() {
  return QSettings(QSettings::NativeFormat, QSettings::UserScope, kOrganisation, kApplication);
}

// Only a plain yes or no counts: anything else in a damaged file keeps the default.
bool Flag(const QSettings& settings, const char* key, bool fallback) {
  // A missing key gives an empty text and so the fallback; " TRUE " counts as true, while "yes"
  // gives the fallback.
  const QString text = settings.value(key).toString().trimmed().toLower();
  if (text == "true" || text == "1") return true;
  if (text == "false" || text == "0") return false;
  return fallback;
}

}  // namespace

SoundChoice ReadSoundChoice() {
  const QSettings settings = Settings();
  const SoundChoice defaults;
  return {.effects = Flag(settings, kEffectsKey, defaults.effects),
          .music = Flag(settings, kMusicKey, defaults.music)};
}

bool WriteSoundChoice(const SoundChoice& choice) {
  QSettings settings = Settings();
  settings.setValue(kEffectsKey, choice.effects);
  settings.setValue(kMusicKey, choice.music);
  // setValue only changes the copy in memory. sync() writes it out, so that status() can tell of a
  // failed write.
  settings.sync();
  return settings.status() == QSettings::NoError;
}

QString ReadLanguage() {
  // Only a language tag: letters, an underscore and letters.
  const QString text = Settings().value(kLanguageKey).toString().trimmed();
  // "de" and "pt_BR" pass; "en-US" or "DE" gives the empty string, the same as no choice.
  static const QRegularExpression tag("^[a-z]{2,3}(_[A-Z]{2})?$");
  return tag.match(text).hasMatch() ? text : QString();
}

bool WriteLanguage(const QString& language) {
  QSettings settings = Settings();
  // Removing the key makes ReadLanguage return empty again.
  if (language.isEmpty())
    settings.remove(kLanguageKey);
  else
    settings.setValue(kLanguageKey, language);
  settings.sync();
  return settings.status() == QSettings::NoError;
}

BobLevel ReadBobLevel() {
  return Flag(Settings(), kSharperBobKey, false) ? BobLevel::Sharp : BobLevel::Classic;
}

bool WriteBobLevel(BobLevel level) {
  QSettings settings = Settings();
  // Stored as a yes or no, the form Flag reads back.
  settings.setValue(kSharperBobKey, level == BobLevel::Sharp);
  settings.sync();
  return settings.status() == QSettings::NoError;
}

}  // namespace kw::shell
