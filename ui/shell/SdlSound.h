// Sound effects and the background tune through SDL2_mixer. Effects share one channel, so
// starting one stops the one before. A waiting effect runs a nested event loop that lets only
// repaints and timers through, and never lasts longer than the file's own length and a small
// margin. Without an audio device the program plays through SDL's dummy driver, and if even
// that fails it stays silent but keeps every duration.
#pragma once

#include <QObject>
#include <QTimer>
#include <atomic>
#include <filesystem>
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "ui/flow/Ports.h"

struct Mix_Chunk;
typedef struct _Mix_Music Mix_Music;
class QEventLoop;

namespace kw::shell {

class SdlSound : public QObject, public Sounds {
  Q_OBJECT

 public:
  enum class Output { Device, Dummy, Silent };
  static constexpr int kWaitMarginMs = 250;

  // Media names are resolved below mediaBase.
  explicit SdlSound(std::filesystem::path mediaBase);
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  // Opens the tune file; false with the failure's text when it cannot be opened.
  bool OpenTune(std::string_view name, std::string& error);
  // Called on the UI thread each time the tune has played to its end.
  void SetTuneFinished(std::function<void()> handler) { tuneFinished_ = std::move(handler); }

  void PlaySound(std::string_view file, SoundMode mode) override;
  void Beep() override;
  void PlayTune() override;
  void SeekTune(int position) override;

  Output output() const { return output_; }
  bool EffectPlaying() const;

 private:
  struct Effect {
    Mix_Chunk* chunk = nullptr;
    int durationMs = 0;
  };
  static void OnChannelFinished(int channel);
  static void OnMusicFinished();

  void OpenAudio();
  const Effect* LoadEffect(const std::filesystem::path& path);
  void WaitFor(unsigned generation, int durationMs);
  void EffectEnded(unsigned generation);
  void TuneEnded();

  std::filesystem::path base_;
  Output output_ = Output::Silent;
  std::map<std::filesystem::path, Effect> effects_;
  std::atomic<unsigned> generation_{0};
  QEventLoop* waitLoop_ = nullptr;
  unsigned waitGeneration_ = 0;

  Mix_Music* music_ = nullptr;
  int tuneDurationMs_ = 0;
  int tunePositionMs_ = 0;
  QTimer silentTune_;  // stands in for the tune's end when nothing can play
  std::function<void()> tuneFinished_;

  static std::atomic<SdlSound*> instance_;
};

}  // namespace kw::shell
