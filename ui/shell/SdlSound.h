// Sound effects and the background tune, mixed here and played through SDL2's own audio API:
// one effect channel, where starting an effect stops the one before, and the tune beside it.
//
// SDL is loaded and the audio device opened on a thread of their own, so that the first frame
// waits neither for the library nor for the device (finding none can take a tenth of a second);
// the tune file is opened there too, and read as it plays where it is in the mixer's format. The program starts that thread once its window is on the
// screen, since loading a score of libraries holds the dynamic loader's lock, which the UI thread
// needs to start a thread or load a plugin. The tune starts as soon as the audio is up. A waiting
// effect runs a nested event loop that lets only repaints and timers through, for the sound's whole
// length and never longer than the file's own length and a small margin; one asked for before the
// audio is up first waits for it in the same way. An effect the player has turned off is only
// waited for, by the clock alone, for as long as its file plays. Without an audio device the
// program plays through SDL's dummy driver, and if even that fails it stays silent but keeps every
// duration; where the machine has no sound card or sound server at all, SDL is not loaded and it
// is silent at once. SDL's audio belongs to the whole process: one of these at a time.
#pragma once

#include <QObject>
#include <QTimer>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <thread>

#include "ui/flow/Ports.h"
#include "ui/shell/AudioProbe.h"

class QEventLoop;

namespace kw::shell {

class SdlSound : public QObject, public Sounds {
  Q_OBJECT

 public:
  enum class Output { Device, Dummy, Silent };
  enum class Start { Now, Later };
  static constexpr int kWaitMarginMs = 250;

  // Media names are resolved below mediaBase. The audio starts at once, or with StartAudio or
  // the first effect played. SDL is loaded only where outputMayExist says there is anywhere to
  // play; elsewhere the sound is silent and timed from the start.
  explicit SdlSound(std::filesystem::path mediaBase, Start start = Start::Now,
                    std::function<bool()> outputMayExist = [] { return AudioOutputMayExist(); });
  ~SdlSound() override;
  SdlSound(const SdlSound&) = delete;
  SdlSound& operator=(const SdlSound&) = delete;

  // Opens the tune file, reading its header here and leaving the rest to the audio thread;
  // false with the failure's text when it is not a wave file that can be read.
  bool OpenTune(std::string_view name, std::string& error);
  // Called on the UI thread each time the tune has played to its end.
  void SetTuneFinished(std::function<void()> handler) { tuneFinished_ = std::move(handler); }

  void PlaySound(std::string_view file, SoundMode mode) override;
  void Beep() override;
  void PlayTune() override;
  void SeekTune(int position) override;
  void WaitSilently(std::string_view file) override;
  void StopSound() override;
  void StopTune() override;

  // Starts the audio on its own thread, once; the tune, if asked for, plays as soon as it is up.
  void StartAudio();

  // Where the sound goes, and SDL's name for its driver ("" when silent). Both start the audio
  // and wait until it is up.
  Output output();
  std::string AudioDriver();
  bool AudioStartAsked() const { return starter_.joinable(); }
  bool EffectPlaying() const;
  bool TunePlaying() const;  // heard, not just asked for

  struct Clip;  // samples in the mixer's format
  struct Tune;  // the tune's samples, read from its file as they play

 private:
  struct Effect {
    std::unique_ptr<Clip> clip;  // null when silent
    int durationMs = 0;
  };
  using Steady = std::chrono::steady_clock;

  static void AudioCallback(void* self, std::uint8_t* stream, int length);
  void OpenAudio();  // on the audio thread
  void Mix(std::int16_t* out, int frames);
  void WaitUntilStarted();  // without an event loop
  bool Started() const;
  void AudioStarted();
  void TuneUnreadable();
  void TimeTheTune();
  bool TuneIsTimed() const;
  void StartTimedTune();
  const Effect* LoadEffect(const std::filesystem::path& path);
  void WaitFor(unsigned generation, int durationMs, bool heard);
  unsigned StopEffect();  // the channel's new generation
  void EffectEnded(unsigned generation);
  void TuneEnded();

  std::filesystem::path base_;
  std::function<bool()> outputMayExist_;

  // Set by the audio thread once, then only read.
  mutable std::mutex startMutex_;
  std::condition_variable startChanged_;
  bool started_ = false;
  bool stopping_ = false;
  Output output_ = Output::Silent;
  std::string driver_;
  std::uint32_t device_ = 0;
  std::filesystem::path tunePath_;  // handed to the audio thread
  std::thread starter_;

  // Shared with the audio callback.
  mutable std::mutex mixMutex_;
  const Clip* effect_ = nullptr;
  std::size_t effectFrame_ = 0;
  unsigned generation_ = 0;
  Steady::time_point effectAsked_;  // when an effect was started before the audio was up
  std::unique_ptr<Tune> tune_;
  std::size_t tuneFrame_ = 0;
  bool tunePlaying_ = false;

  // The UI thread's own.
  std::map<std::filesystem::path, Effect> effects_;
  QEventLoop* waitLoop_ = nullptr;
  unsigned waitGeneration_ = 0;
  QEventLoop* startLoop_ = nullptr;
  bool tuneUnreadable_ = false;
  int tuneDurationMs_ = 0;
  int tunePositionMs_ = 0;
  QTimer timedTune_;  // stands in for the tune's end when nothing can play it
  std::function<void()> tuneFinished_;
};

}  // namespace kw::shell
