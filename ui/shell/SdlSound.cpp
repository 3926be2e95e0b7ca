#include "ui/shell/SdlSound.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <QApplication>
#include <QEventLoop>

#include "ui/MediaPath.h"
#include "ui/shell/WavInfo.h"

namespace kw::shell {
namespace {

constexpr int kEffectChannel = 0;
// The media are mono at 22050 Hz: mixing at their own rate keeps every effect unconverted and
// four times smaller in memory than CD rate in stereo.
constexpr int kFrequency = 22050;
constexpr int kOutputChannels = 1;
constexpr int kChunkSize = 1024;

bool TryOpen() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;
  if (Mix_OpenAudio(kFrequency, MIX_DEFAULT_FORMAT, kOutputChannels, kChunkSize) != 0) {
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return false;
  }
  Mix_AllocateChannels(1);
  return true;
}

// The chunk holds samples in the device's format, which gives its exact length.
int ChunkDurationMs(const Mix_Chunk* chunk) {
  int frequency = 0;
  Uint16 format = 0;
  int channels = 0;
  if (Mix_QuerySpec(&frequency, &format, &channels) == 0 || frequency <= 0 || channels <= 0)
    return 0;
  const long long frameBytes = static_cast<long long>(SDL_AUDIO_BITSIZE(format) / 8) * channels;
  if (frameBytes <= 0) return 0;
  return static_cast<int>(chunk->alen / frameBytes * 1000 / frequency);
}

}  // namespace

std::atomic<SdlSound*> SdlSound::instance_{nullptr};

SdlSound::SdlSound(std::filesystem::path mediaBase) : base_(std::move(mediaBase)) {
  instance_ = this;
  silentTune_.setSingleShot(true);
  connect(&silentTune_, &QTimer::timeout, this, [this] { TuneEnded(); });
  OpenAudio();
}

void SdlSound::OpenAudio() {
  // Ctrl+C and the like stay with the program, not with SDL.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (TryOpen()) {
    const char* driver = SDL_GetCurrentAudioDriver();
    output_ = driver && std::string_view(driver) == "dummy" ? Output::Dummy : Output::Device;
  } else {
    SDL_setenv("SDL_AUDIODRIVER", "dummy", 1);
    output_ = TryOpen() ? Output::Dummy : Output::Silent;
  }
  if (output_ == Output::Silent) return;
  Mix_ChannelFinished(&SdlSound::OnChannelFinished);
  Mix_HookMusicFinished(&SdlSound::OnMusicFinished);
}

SdlSound::~SdlSound() {
  if (output_ != Output::Silent) {
    // Unhooking takes the audio lock, so no callback is running once these return.
    Mix_HookMusicFinished(nullptr);
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    for (auto& [path, effect] : effects_) Mix_FreeChunk(effect.chunk);
    if (music_) Mix_FreeMusic(music_);
    Mix_CloseAudio();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
  }
  instance_ = nullptr;
}

bool SdlSound::OpenTune(std::string_view name, std::string& error) {
  const std::filesystem::path path = ResolveMediaPath(name, base_);
  const std::optional<int> duration = WavDurationMs(path);
  if (output_ == Output::Silent) {
    if (!duration) {
      error = "Cannot open " + std::string(name) + ": not a readable wave file";
      return false;
    }
    tuneDurationMs_ = *duration;
    return true;
  }
  if (music_) Mix_FreeMusic(music_);
  music_ = Mix_LoadMUS(path.string().c_str());
  if (!music_) {
    error = "Cannot open " + std::string(name) + ": " + Mix_GetError();
    return false;
  }
  tuneDurationMs_ = duration.value_or(0);
  return true;
}

const SdlSound::Effect* SdlSound::LoadEffect(const std::filesystem::path& path) {
  auto it = effects_.find(path);
  if (it != effects_.end()) return &it->second;
  Effect effect;
  if (output_ == Output::Silent) {
    const std::optional<int> duration = WavDurationMs(path);
    if (!duration) return nullptr;
    effect.durationMs = *duration;
  } else {
    effect.chunk = Mix_LoadWAV(path.string().c_str());
    if (!effect.chunk) return nullptr;
    effect.durationMs = ChunkDurationMs(effect.chunk);
  }
  return &effects_.emplace(path, effect).first->second;
}

void SdlSound::PlaySound(std::string_view file, SoundMode mode) {
  const Effect* effect = LoadEffect(ResolveMediaPath(file, base_));
  if (!effect) return;  // a missing effect is not worth a word
  if (output_ != Output::Silent) {
    // Halting reports the old sound's end under the old generation, which no wait listens to.
    Mix_HaltChannel(kEffectChannel);
    ++generation_;
    if (Mix_PlayChannel(kEffectChannel, effect->chunk, 0) < 0) return;
  } else {
    ++generation_;
  }
  if (mode == SoundMode::Wait) WaitFor(generation_, effect->durationMs);
}

void SdlSound::WaitFor(unsigned generation, int durationMs) {
  QEventLoop loop;
  QTimer bound;
  bound.setSingleShot(true);
  QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
  bound.start(output_ == Output::Silent ? durationMs : durationMs + kWaitMarginMs);
  waitLoop_ = &loop;
  waitGeneration_ = generation;
  if (output_ == Output::Silent || Mix_Playing(kEffectChannel))
    loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
  waitLoop_ = nullptr;
  // Whatever the device did, the sound is over when the wait is.
  if (output_ != Output::Silent && generation_ == generation) Mix_HaltChannel(kEffectChannel);
}

bool SdlSound::EffectPlaying() const {
  return output_ != Output::Silent && Mix_Playing(kEffectChannel) != 0;
}

void SdlSound::OnChannelFinished(int) {
  SdlSound* self = instance_;
  if (!self) return;
  const unsigned generation = self->generation_;
  QMetaObject::invokeMethod(
      self, [self, generation] { self->EffectEnded(generation); }, Qt::QueuedConnection);
}

void SdlSound::EffectEnded(unsigned generation) {
  if (waitLoop_ && generation == waitGeneration_) waitLoop_->quit();
}

void SdlSound::Beep() { QApplication::beep(); }

void SdlSound::PlayTune() {
  if (output_ == Output::Silent) {
    if (!silentTune_.isActive() && tuneDurationMs_ > 0)
      silentTune_.start(std::max(0, tuneDurationMs_ - tunePositionMs_));
    return;
  }
  if (!music_ || Mix_PlayingMusic()) return;
  if (Mix_PlayMusic(music_, 1) == 0 && tunePositionMs_ > 0)
    Mix_SetMusicPosition(tunePositionMs_ / 1000.0);
}

void SdlSound::SeekTune(int position) {
  tunePositionMs_ = std::max(0, position);
  if (output_ == Output::Silent) {
    if (silentTune_.isActive()) silentTune_.start(std::max(0, tuneDurationMs_ - tunePositionMs_));
    return;
  }
  if (music_ && Mix_PlayingMusic()) Mix_SetMusicPosition(tunePositionMs_ / 1000.0);
}

void SdlSound::OnMusicFinished() {
  SdlSound* self = instance_;
  if (!self) return;
  QMetaObject::invokeMethod(
      self, [self] { self->TuneEnded(); }, Qt::QueuedConnection);
}

void SdlSound::TuneEnded() {
  if (tuneFinished_) tuneFinished_();
}

}  // namespace kw::shell
