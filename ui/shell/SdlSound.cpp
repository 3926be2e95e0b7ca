#include "ui/shell/SdlSound.h"

#include <SDL.h>
#include <fcntl.h>
#include <pthread.h>
#include <unistd.h>

#include <QApplication>
#include <QEventLoop>
#include <QtGlobal>
#include <algorithm>
#include <cstring>
#include <optional>
#include <vector>

#include "net/shell/Dlopen.h"
#include "ui/MediaPath.h"
#include "ui/shell/WavInfo.h"

namespace kw::shell {
namespace {

// The media are mono at 22050 Hz, and the device is opened in that format (SDL converts for the
// hardware), so that the effects and the tune are kept as they are decoded.
constexpr int kFrequency = 22050;
constexpr SDL_AudioFormat kFormat = AUDIO_S16SYS;
constexpr int kBufferFrames = 1024;
constexpr std::size_t kTuneChunkFrames = 4096;  // read from the tune's file at a time
constexpr const char* kSdlLibrary = "libSDL2-2.0.so.0";
constexpr const char* kNotAWaveFile = "not a readable wave file";

// SDL2 is loaded when the audio starts, not with the program: it brings a score of libraries
// with it that the first frame need not wait for.
struct SdlApi {
  decltype(&SDL_SetHint) SetHint;
  decltype(&SDL_AudioInit) AudioInit;
  decltype(&SDL_AudioQuit) AudioQuit;
  decltype(&SDL_GetCurrentAudioDriver) GetCurrentAudioDriver;
  decltype(&SDL_OpenAudioDevice) OpenAudioDevice;
  decltype(&SDL_PauseAudioDevice) PauseAudioDevice;
  decltype(&SDL_CloseAudioDevice) CloseAudioDevice;
  decltype(&SDL_RWFromFile) RWFromFile;
  decltype(&SDL_LoadWAV_RW) LoadWAV_RW;
  decltype(&SDL_FreeWAV) FreeWAV;
  decltype(&SDL_BuildAudioCVT) BuildAudioCVT;
  decltype(&SDL_ConvertAudio) ConvertAudio;
  decltype(&SDL_GetError) GetError;
};

// Null when the library or one of its functions cannot be found. Loaded once per process; a
// second caller waits for the first.
const SdlApi* Sdl() {
  static const SdlApi* const api = []() -> const SdlApi* {
    LoadedLibrary library(kSdlLibrary, "Sound");
    static SdlApi table;
    library.Get(table.SetHint, "SDL_SetHint");
    library.Get(table.AudioInit, "SDL_AudioInit");
    library.Get(table.AudioQuit, "SDL_AudioQuit");
    library.Get(table.GetCurrentAudioDriver, "SDL_GetCurrentAudioDriver");
    library.Get(table.OpenAudioDevice, "SDL_OpenAudioDevice");
    library.Get(table.PauseAudioDevice, "SDL_PauseAudioDevice");
    library.Get(table.CloseAudioDevice, "SDL_CloseAudioDevice");
    library.Get(table.RWFromFile, "SDL_RWFromFile");
    library.Get(table.LoadWAV_RW, "SDL_LoadWAV_RW");
    library.Get(table.FreeWAV, "SDL_FreeWAV");
    library.Get(table.BuildAudioCVT, "SDL_BuildAudioCVT");
    library.Get(table.ConvertAudio, "SDL_ConvertAudio");
    library.Get(table.GetError, "SDL_GetError");
    return library.found() ? &table : nullptr;
  }();
  return api;
}

int FramesToMs(std::size_t frames) { return static_cast<int>(frames * 1000 / kFrequency); }
std::size_t MsToFrames(int ms) {
  return static_cast<std::size_t>(std::max(0, ms)) * kFrequency / 1000;
}

}  // namespace

// Mono samples at the mixer's rate: 16-bit, or 8-bit as the tune comes, which is kept as it is
// rather than at twice the size.
struct SdlSound::Clip {
  const SdlApi* sdl = nullptr;
  Uint8* decoded = nullptr;  // SDL's own buffer, when it needed no conversion
  std::vector<Uint8> converted;
  const Uint8* data = nullptr;
  std::size_t frames = 0;
  bool eightBit = false;

  Clip() = default;
  Clip(const Clip&) = delete;
  Clip& operator=(const Clip&) = delete;
  ~Clip() {
    if (decoded) sdl->FreeWAV(decoded);
  }
  int Sample(std::size_t frame) const {
    if (eightBit) return (data[frame] - 128) * 256;
    std::int16_t sample;
    std::memcpy(&sample, data + 2 * frame, 2);
    return sample;
  }
  int DurationMs() const { return FramesToMs(frames); }

  // Decodes a wave file with SDL; anything but 8-bit or 16-bit mono at the mixer's rate is
  // converted to 16-bit mono at that rate. Null, with the reason, when it cannot be read.
  static std::unique_ptr<Clip> Load(const SdlApi& sdl, const std::filesystem::path& path,
                                    std::string& error) {
    SDL_AudioSpec wav{};
    Uint8* buffer = nullptr;
    Uint32 length = 0;
    if (!sdl.LoadWAV_RW(sdl.RWFromFile(path.c_str(), "rb"), 1, &wav, &buffer, &length)) {
      error = sdl.GetError();
      return nullptr;
    }
    auto clip = std::make_unique<Clip>();
    clip->sdl = &sdl;
    clip->decoded = buffer;
    const bool kept = wav.freq == kFrequency && wav.channels == 1 &&
                      (wav.format == AUDIO_U8 || wav.format == kFormat);
    if (kept) {
      clip->eightBit = wav.format == AUDIO_U8;
      clip->data = buffer;
      clip->frames = length / (clip->eightBit ? 1 : 2);
      return clip;
    }
    SDL_AudioCVT cvt;
    if (sdl.BuildAudioCVT(&cvt, wav.format, wav.channels, wav.freq, kFormat, 1, kFrequency) < 0) {
      error = sdl.GetError();
      return nullptr;
    }
    clip->converted.resize(static_cast<std::size_t>(length) * std::max(1, cvt.len_mult));
    std::memcpy(clip->converted.data(), buffer, length);
    cvt.buf = clip->converted.data();
    cvt.len = static_cast<int>(length);
    if (cvt.needed && sdl.ConvertAudio(&cvt) != 0) {
      error = sdl.GetError();
      return nullptr;
    }
    clip->converted.resize(cvt.needed ? static_cast<std::size_t>(cvt.len_cvt) : length);
    clip->converted.shrink_to_fit();
    sdl.FreeWAV(buffer);
    clip->decoded = nullptr;
    clip->data = clip->converted.data();
    clip->frames = clip->converted.size() / 2;
    return clip;
  }
};

// The tune plays for minutes, so where its file is already in the mixer's format it is read
// as it plays, a few thousand frames at a time, rather than held whole (0.66 MB for the game's
// own); any other format is decoded whole, as an effect is.
struct SdlSound::Tune {
  std::unique_ptr<Clip> decoded;
  int file = -1;
  std::uint64_t dataOffset = 0;
  bool eightBit = false;
  std::size_t frames = 0;
  std::vector<Uint8> chunk;
  std::size_t chunkStart = 0;
  std::size_t chunkFrames = 0;

  Tune() = default;
  Tune(const Tune&) = delete;
  Tune& operator=(const Tune&) = delete;
  ~Tune() {
    if (file >= 0) ::close(file);
  }

  // Called by the mixer only, frame after frame, under its lock: a read is 4096 frames from
  // the page cache once in some 0.19 s, short beside the callback's 46 ms.
  int Sample(std::size_t frame) {
    if (decoded) return decoded->Sample(frame);
    if (frame < chunkStart || frame >= chunkStart + chunkFrames) Read(frame);
    const std::size_t i = frame - chunkStart;
    if (eightBit) return (chunk[i] - 128) * 256;
    std::int16_t sample;
    std::memcpy(&sample, chunk.data() + 2 * i, 2);
    return sample;
  }

  // A part that cannot be read plays as silence, so the tune keeps its length.
  void Read(std::size_t frame) {
    const std::size_t bytesPerFrame = eightBit ? 1 : 2;
    chunkStart = frame;
    chunkFrames = std::min(kTuneChunkFrames, frames - frame);
    const std::size_t wanted = chunkFrames * bytesPerFrame;
    std::size_t got = 0;
    while (got < wanted) {
      const ssize_t n = ::pread(file, chunk.data() + got, wanted - got,
                                static_cast<off_t>(dataOffset + frame * bytesPerFrame + got));
      if (n <= 0) break;
      got += static_cast<std::size_t>(n);
    }
    std::memset(chunk.data() + got, eightBit ? 128 : 0, wanted - got);
  }

  static std::unique_ptr<Tune> Open(const SdlApi& sdl, const std::filesystem::path& path,
                                    std::string& error) {
    auto tune = std::make_unique<Tune>();
    const std::optional<WavLayout> layout = ReadWavLayout(path);
    const bool streamed = layout && layout->format == 1 && layout->channels == 1 &&
                          layout->rate == kFrequency && (layout->bits == 8 || layout->bits == 16);
    if (streamed) tune->file = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (tune->file < 0) {
      tune->decoded = Clip::Load(sdl, path, error);
      if (!tune->decoded) return nullptr;
      tune->frames = tune->decoded->frames;
      return tune;
    }
    tune->eightBit = layout->bits == 8;
    tune->dataOffset = layout->dataOffset;
    tune->frames = layout->dataBytes / (tune->eightBit ? 1 : 2);
    tune->chunk.resize(kTuneChunkFrames * (tune->eightBit ? 1 : 2));
    return tune;
  }
};

SdlSound::SdlSound(std::filesystem::path mediaBase, Start start,
                   std::function<bool()> outputMayExist)
    : base_(std::move(mediaBase)), outputMayExist_(std::move(outputMayExist)) {
  timedTune_.setSingleShot(true);
  timedTune_.setTimerType(Qt::PreciseTimer);
  connect(&timedTune_, &QTimer::timeout, this, [this] { TuneEnded(); });
  if (start == Start::Now) StartAudio();
}

void SdlSound::StartAudio() {
  if (!starter_.joinable()) starter_ = std::thread([this] { OpenAudio(); });
}

SdlSound::~SdlSound() {
  {
    std::lock_guard lock(startMutex_);
    stopping_ = true;
  }
  startChanged_.notify_all();
  if (starter_.joinable()) starter_.join();
  // Closing waits for the callback, so nothing plays from the clips once it returns.
  if (device_) {
    const SdlApi& sdl = *Sdl();
    sdl.CloseAudioDevice(device_);
    sdl.AudioQuit();
  }
}

void SdlSound::OpenAudio() {
  pthread_setname_np(pthread_self(), "kw-audio");
  const SdlApi* sdl = outputMayExist_() ? Sdl() : nullptr;
  Output output = Output::Silent;
  SDL_AudioDeviceID device = 0;
  std::string driver;
  if (sdl) {
    // Ctrl+C and the like stay with the program, not with SDL.
    sdl->SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    SDL_AudioSpec wanted{};
    wanted.freq = kFrequency;
    wanted.format = kFormat;
    wanted.channels = 1;
    wanted.samples = kBufferFrames;
    wanted.callback = &SdlSound::AudioCallback;
    wanted.userdata = this;
    // SDL_AUDIODRIVER or SDL's own choice first, then the dummy driver, which keeps time.
    for (const char* name : {static_cast<const char*>(nullptr), "dummy"}) {
      if (sdl->AudioInit(name) != 0) continue;
      SDL_AudioSpec obtained{};
      device = sdl->OpenAudioDevice(nullptr, 0, &wanted, &obtained, 0);
      if (device) break;
      sdl->AudioQuit();
    }
    if (device) {
      driver = sdl->GetCurrentAudioDriver();
      output = driver == "dummy" ? Output::Dummy : Output::Device;
    }
  }
  {
    // An effect started before the audio was up has played for a while already.
    std::lock_guard lock(mixMutex_);
    if (effect_) {
      effectFrame_ = MsToFrames(static_cast<int>(
          std::chrono::duration_cast<std::chrono::milliseconds>(Steady::now() - effectAsked_)
              .count()));
      if (output == Output::Silent || effectFrame_ >= effect_->frames) effect_ = nullptr;
    }
  }
  if (device) sdl->PauseAudioDevice(device, 0);
  {
    std::lock_guard lock(startMutex_);
    output_ = output;
    driver_ = driver;
    device_ = device;
    started_ = true;
  }
  startChanged_.notify_all();
  QMetaObject::invokeMethod(
      this, [this] { AudioStarted(); }, Qt::QueuedConnection);
  if (output == Output::Silent) return;

  // Then the tune, once its file is known.
  std::filesystem::path tunePath;
  {
    std::unique_lock lock(startMutex_);
    startChanged_.wait(lock, [this] { return stopping_ || !tunePath_.empty(); });
    if (stopping_) return;
    tunePath = tunePath_;
  }
  std::string error;
  std::unique_ptr<Tune> tune = Tune::Open(*sdl, tunePath, error);
  if (!tune) {
    qWarning("Sound: cannot decode %s: %s", tunePath.c_str(), error.c_str());
    QMetaObject::invokeMethod(
        this, [this] { TuneUnreadable(); }, Qt::QueuedConnection);
    return;
  }
  std::lock_guard lock(mixMutex_);
  tune_ = std::move(tune);
}

void SdlSound::AudioCallback(void* self, std::uint8_t* stream, int length) {
  static_cast<SdlSound*>(self)->Mix(reinterpret_cast<std::int16_t*>(stream), length / 2);
}

void SdlSound::Mix(std::int16_t* out, int frames) {
  bool effectEnded = false;
  bool tuneEnded = false;
  unsigned generation = 0;
  {
    std::lock_guard lock(mixMutex_);
    for (int i = 0; i < frames; ++i) {
      int sample = 0;
      if (tunePlaying_ && tune_) {
        if (tuneFrame_ < tune_->frames) {
          sample += tune_->Sample(tuneFrame_++);
        } else {
          tunePlaying_ = false;
          tuneEnded = true;
        }
      }
      if (effect_) {
        if (effectFrame_ < effect_->frames) {
          sample += effect_->Sample(effectFrame_++);
        } else {
          effect_ = nullptr;
          effectEnded = true;
          generation = generation_;
        }
      }
      out[i] = static_cast<std::int16_t>(std::clamp(sample, -32768, 32767));
    }
  }
  // The ends are told on the UI thread; events for this object go with it.
  if (effectEnded)
    QMetaObject::invokeMethod(
        this, [this, generation] { EffectEnded(generation); }, Qt::QueuedConnection);
  if (tuneEnded)
    QMetaObject::invokeMethod(
        this, [this] { TuneEnded(); }, Qt::QueuedConnection);
}

bool SdlSound::Started() const {
  std::lock_guard lock(startMutex_);
  return started_;
}

void SdlSound::WaitUntilStarted() {
  StartAudio();
  std::unique_lock lock(startMutex_);
  startChanged_.wait(lock, [this] { return started_; });
}

SdlSound::Output SdlSound::output() {
  WaitUntilStarted();
  return output_;
}

std::string SdlSound::AudioDriver() {
  WaitUntilStarted();
  return driver_;
}

void SdlSound::AudioStarted() {
  if (startLoop_) startLoop_->quit();
  if (output_ != Output::Silent) return;
  {
    // An effect started in the meantime has nothing to play it.
    std::lock_guard lock(mixMutex_);
    effect_ = nullptr;
  }
  TimeTheTune();
}

void SdlSound::TuneUnreadable() {
  tuneUnreadable_ = true;
  TimeTheTune();
}

void SdlSound::TimeTheTune() {
  // Nothing plays the tune, so its length is kept by a timer from now on.
  bool playing = false;
  {
    std::lock_guard lock(mixMutex_);
    std::swap(playing, tunePlaying_);
  }
  if (playing) StartTimedTune();
}

bool SdlSound::TuneIsTimed() const {
  return tuneUnreadable_ || (Started() && output_ == Output::Silent);
}

void SdlSound::StartTimedTune() {
  if (!timedTune_.isActive() && tuneDurationMs_ > 0)
    timedTune_.start(std::max(0, tuneDurationMs_ - tunePositionMs_));
}

bool SdlSound::OpenTune(std::string_view name, std::string& error) {
  const std::filesystem::path path = ResolveMediaPath(name, base_);
  const std::optional<int> duration = WavDurationMs(path);
  if (!duration) {
    error = "Cannot open " + std::string(name) + ": " + kNotAWaveFile;
    return false;
  }
  tuneDurationMs_ = *duration;
  {
    std::lock_guard lock(startMutex_);
    tunePath_ = path;
  }
  startChanged_.notify_all();
  return true;
}

const SdlSound::Effect* SdlSound::LoadEffect(const std::filesystem::path& path) {
  auto it = effects_.find(path);
  if (it != effects_.end()) return &it->second;
  Effect effect;
  // Before the audio is up, the library may still be loading; this waits for it, not for the
  // device.
  const SdlApi* sdl = Started() && output_ == Output::Silent ? nullptr : Sdl();
  if (sdl) {
    std::string error;
    effect.clip = Clip::Load(*sdl, path, error);
    if (!effect.clip) return nullptr;
    effect.durationMs = effect.clip->DurationMs();
  } else {
    const std::optional<int> duration = WavDurationMs(path);
    if (!duration) return nullptr;
    effect.durationMs = *duration;
  }
  return &effects_.emplace(path, std::move(effect)).first->second;
}

void SdlSound::PlaySound(std::string_view file, SoundMode mode) {
  StartAudio();
  if (mode == SoundMode::Wait && !Started()) {
    // A waiting sound is heard whole, so it waits for the audio first.
    QEventLoop loop;
    startLoop_ = &loop;
    loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
    startLoop_ = nullptr;
  }
  const Effect* effect = LoadEffect(ResolveMediaPath(file, base_));
  if (!effect) return;  // a missing effect is not worth a word
  const bool silent = Started() && output_ == Output::Silent;
  unsigned generation;
  {
    // The one channel: whatever played there stops, and its end is told under the old
    // generation, which no wait listens to.
    std::lock_guard lock(mixMutex_);
    effect_ = silent ? nullptr : effect->clip.get();
    effectFrame_ = 0;
    effectAsked_ = Steady::now();
    generation = ++generation_;
  }
  if (mode == SoundMode::Wait) WaitFor(generation, effect->durationMs, !silent);
}

void SdlSound::WaitFor(unsigned generation, int durationMs, bool heard) {
  QEventLoop loop;
  QTimer bound;
  bound.setSingleShot(true);
  // A coarse timer may fire 5 % early, and silent, this timer is all the sound there is.
  bound.setTimerType(Qt::PreciseTimer);
  QObject::connect(&bound, &QTimer::timeout, &loop, &QEventLoop::quit);
  // What nothing plays is timed by the clock alone; what plays ends with its last sample.
  bound.start(heard ? durationMs + kWaitMarginMs : durationMs);
  waitLoop_ = &loop;
  waitGeneration_ = generation;
  if (!heard || EffectPlaying())
    loop.exec(QEventLoop::ExcludeUserInputEvents | QEventLoop::ExcludeSocketNotifiers);
  waitLoop_ = nullptr;
  // Whatever the device did, the sound is over when the wait is.
  std::lock_guard lock(mixMutex_);
  if (generation_ == generation) effect_ = nullptr;
}

bool SdlSound::EffectPlaying() const {
  std::lock_guard lock(mixMutex_);
  return effect_ != nullptr;
}

bool SdlSound::TunePlaying() const {
  std::lock_guard lock(mixMutex_);
  return tunePlaying_ && tune_ && Started();
}

void SdlSound::EffectEnded(unsigned generation) {
  if (waitLoop_ && generation == waitGeneration_) waitLoop_->quit();
}

void SdlSound::Beep() { QApplication::beep(); }

void SdlSound::PlayTune() {
  if (TuneIsTimed()) {
    StartTimedTune();
    return;
  }
  // Before the audio is up this is remembered, and the tune starts with the audio.
  std::lock_guard lock(mixMutex_);
  tunePlaying_ = true;
}

void SdlSound::SeekTune(int position) {
  tunePositionMs_ = std::max(0, position);
  if (TuneIsTimed()) {
    if (timedTune_.isActive()) timedTune_.start(std::max(0, tuneDurationMs_ - tunePositionMs_));
    return;
  }
  std::lock_guard lock(mixMutex_);
  tuneFrame_ = MsToFrames(tunePositionMs_);
}

void SdlSound::WaitSilently(std::string_view file) {
  // The header gives the length: nothing is decoded, and the audio need not be up.
  const std::optional<int> duration = WavDurationMs(ResolveMediaPath(file, base_));
  if (!duration) return;
  WaitFor(StopEffect(), *duration, false);
}

void SdlSound::StopSound() { StopEffect(); }

unsigned SdlSound::StopEffect() {
  std::lock_guard lock(mixMutex_);
  effect_ = nullptr;
  return ++generation_;
}

void SdlSound::StopTune() {
  timedTune_.stop();
  // An end the mixer has told already is still on its way; the game's own choice ignores it.
  std::lock_guard lock(mixMutex_);
  tunePlaying_ = false;
}

void SdlSound::TuneEnded() {
  if (tuneFinished_) tuneFinished_();
}

}  // namespace kw::shell
