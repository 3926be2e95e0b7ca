// A text a player reads, as a Qt string in the player's language (game/Translate.h).
#pragma once

#include <QString>
#include <string_view>

#include "game/Translate.h"

namespace kw::shell {

inline QString T(std::string_view source) { return QString::fromStdString(Tr(source)); }

// Installs the translation of the language chosen in the Options menu, else of the desktop's
// (LC_ALL, LC_MESSAGES, LANG), from the folder KW_TRANSLATIONS_DIR names, the program's own
// translations/ or the installed one; Qt's own texts (the buttons of the standard boxes) come
// with it. English, the language of the code, needs none. Returns the language installed, or
// "en".
QString InstallTranslation(const QString& chosen);

}  // namespace kw::shell
