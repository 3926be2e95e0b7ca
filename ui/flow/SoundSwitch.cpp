#include "ui/flow/SoundSwitch.h"

namespace kw {

void SoundSwitch::SetEffects(bool on) {
  if (on == choice_.effects) return;
  choice_.effects = on;
  if (!on) speakers_.StopSound();
}

void SoundSwitch::SetMusic(bool on) {
  if (on == choice_.music) return;
  choice_.music = on;
  if (!on) {
    speakers_.StopTune();
    return;
  }
  speakers_.SeekTune(0);
  speakers_.PlayTune();
}

void SoundSwitch::PlaySound(std::string_view file, SoundMode mode) {
  if (choice_.effects)
    speakers_.PlaySound(file, mode);
  else if (mode == SoundMode::Wait)
    speakers_.WaitSilently(file);
}

void SoundSwitch::PlayTune() {
  // The tune's end asks for it again too: with the music off it stays ended.
  if (choice_.music) speakers_.PlayTune();
}

}  // namespace kw
