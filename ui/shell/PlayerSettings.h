// The player's options (the sound, Battle Bob's level, the language) kept between runs in the
// user's own configuration folder (~/.config/keelwar/keelwar.conf, or below XDG_CONFIG_HOME),
// never in the game's folder, which may be shared or read-only. A file that is missing,
// unreadable or damaged reads as the sound on, Battle Bob as he has always been and the
// desktop's language; one that cannot be written keeps the choice for this run only. Neither
// stops the game.
#pragma once

#include <QString>

#include "game/SharpBattleBob.h"
#include "ui/flow/SoundSwitch.h"

namespace kw::shell {

SoundChoice ReadSoundChoice();
// False when the choice could not be kept.
bool WriteSoundChoice(const SoundChoice& choice);

// The language chosen in the Options menu ("de", "pt_BR", ...); empty for the desktop's.
QString ReadLanguage();
bool WriteLanguage(const QString& language);

BobLevel ReadBobLevel();
bool WriteBobLevel(BobLevel level);

}  // namespace kw::shell
