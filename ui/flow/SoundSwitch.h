// The player's choice of sound, between the game and the speakers: with the effects off no
// effect is heard, but one the game waits for still takes its whole time, so that the turns keep
// their pace; with the music off the tune neither plays nor starts again until it is turned on.
#pragma once

#include <string_view>

#include "ui/flow/Ports.h"

namespace kw {

struct SoundChoice {
  bool effects = true;
  bool music = true;
  friend bool operator==(const SoundChoice&, const SoundChoice&) = default;
};

class SoundSwitch : public Sounds {
 public:
  explicit SoundSwitch(Sounds& speakers, SoundChoice choice = {})
      : speakers_(speakers), choice_(choice) {}

  SoundChoice choice() const { return choice_; }
  Sounds& speakers() const { return speakers_; }
  // The effect playing stops when the effects are turned off.
  void SetEffects(bool on);
  // Off stops the tune at once; on again plays it from its beginning.
  void SetMusic(bool on);

  void PlaySound(std::string_view file, SoundMode mode) override;
  void Beep() override { speakers_.Beep(); }  // an alert beside an error box, not an effect
  void PlayTune() override;
  void SeekTune(int position) override { speakers_.SeekTune(position); }
  void WaitSilently(std::string_view file) override { speakers_.WaitSilently(file); }
  void StopSound() override { speakers_.StopSound(); }
  void StopTune() override { speakers_.StopTune(); }

 private:
  Sounds& speakers_;
  SoundChoice choice_;
};

}  // namespace kw
