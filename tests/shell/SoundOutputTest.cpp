// What the sound layer actually plays. SDL's disk driver writes the mixed output to a file
// (16-bit mono at 22050 Hz, the format the device is opened with), and each test reads the tones
// it played back out of it, 20 ms at a time: a tone is there when its frequency carries its own
// amplitude, and a window is clean when the tones found explain all of its energy.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include "tests/shell/TestMedia.h"
#include "ui/shell/SdlSound.h"

namespace kw::test {
namespace {

using shell::SdlSound;

constexpr int kRate = 22050;
constexpr int kWindow = 441;  // 20 ms: every multiple of 50 Hz falls on a frequency bin

// The amplitude of one frequency in a window (Goertzel).
double Amplitude(const qint16* x, int n, int hertz) {
  const double w = 2 * M_PI * hertz / kRate;
  std::complex<double> sum = 0;
  for (int i = 0; i < n; ++i) sum += static_cast<double>(x[i]) * std::polar(1.0, -w * i);
  return 2 * std::abs(sum) / n;
}

struct Window {
  std::map<int, double> amplitude;  // by frequency
  double unexplained = 0;           // share of the energy that no listed tone accounts for
};

class SoundOutputTest : public ::testing::Test {
 protected:
  void SetUp() override {
    output_ = media_.File("out.raw");
    qputenv("SDL_AUDIODRIVER", "disk");
    qputenv("SDL_DISKAUDIOFILE", output_.toLocal8Bit());
  }
  void TearDown() override {
    qputenv("SDL_AUDIODRIVER", "dummy");
    qunsetenv("SDL_DISKAUDIOFILE");
  }

  std::vector<qint16> Samples() const {
    QFile file(output_);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    std::vector<qint16> samples(static_cast<std::size_t>(bytes.size() / 2));
    std::memcpy(samples.data(), bytes.constData(), samples.size() * 2);
    return samples;
  }

  // The output cut into windows, each with the amplitude of every frequency asked for.
  std::vector<Window> Windows(const std::vector<int>& frequencies) const {
    QFile file(output_);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    const auto* samples = reinterpret_cast<const qint16*>(bytes.constData());
    const int count = static_cast<int>(bytes.size() / 2);
    std::vector<Window> windows;
    for (int start = 0; start + kWindow <= count; start += kWindow) {
      const qint16* x = samples + start;
      double energy = 0;
      for (int i = 0; i < kWindow; ++i) energy += static_cast<double>(x[i]) * x[i];
      Window window;
      double explained = 0;
      for (int hertz : frequencies) {
        const double a = Amplitude(x, kWindow, hertz);
        window.amplitude[hertz] = a;
        explained += a * a * kWindow / 2;
      }
      window.unexplained = energy > 0 ? std::max(0.0, 1 - explained / energy) : 0;
      windows.push_back(window);
    }
    return windows;
  }

  // The windows in which a tone of this amplitude is heard, as the first and one past the last.
  static std::optional<std::pair<int, int>> Run(const std::vector<Window>& windows, int hertz,
                                                double amplitude) {
    std::optional<std::pair<int, int>> run;
    for (int i = 0; i < static_cast<int>(windows.size()); ++i) {
      if (windows[i].amplitude.at(hertz) < amplitude / 2) continue;
      if (!run) run = {i, i};
      EXPECT_EQ(run->second, i) << hertz << " Hz is heard again after a pause, at window " << i;
      run->second = i + 1;
    }
    return run;
  }

  TestMedia media_;
  QString output_;
};

TEST_F(SoundOutputTest, TheTuneAndAnEffectAreMixedIntoTheOutput) {
  // An 8-bit tune as the program's own, and a 16-bit effect.
  constexpr int kTuneHz = 300, kTuneAmplitude = 12800;
  constexpr int kEffectHz = 900, kEffectAmplitude = 8000, kEffectMs = 400;
  WriteTone(media_.File(media::kTune),
            {.milliseconds = 4000, .hertz = kTuneHz, .amplitude = kTuneAmplitude, .bits = 8});
  WriteTone(media_.File(media::kHit),
            {.milliseconds = kEffectMs, .hertz = kEffectHz, .amplitude = kEffectAmplitude});
  {
    SdlSound sound(media_.base());
    std::string error;
    ASSERT_TRUE(sound.OpenTune(media::kTune, error)) << error;
    sound.PlayTune();
    QTest::qWait(300);
    sound.PlaySound(media::kHit, SoundMode::Wait);
    QTest::qWait(300);
    ASSERT_EQ(sound.output(), SdlSound::Output::Device);
  }  // closing the device completes the file

  const std::vector<Window> windows = Windows({kTuneHz, kEffectHz});
  const auto tune = Run(windows, kTuneHz, kTuneAmplitude);
  const auto effect = Run(windows, kEffectHz, kEffectAmplitude);
  ASSERT_TRUE(tune && effect);
  // The tune goes on under the effect, which is heard once, for its whole length.
  EXPECT_LT(tune->first + 5, effect->first);
  EXPECT_GT(tune->second, effect->second + 5);
  EXPECT_NEAR(effect->second - effect->first, kEffectMs / 20, 1);
  for (int i = tune->first + 1; i < tune->second - 1; ++i) {
    const Window& w = windows[i];
    EXPECT_NEAR(w.amplitude.at(kTuneHz), kTuneAmplitude, kTuneAmplitude / 20) << "window " << i;
    // Each sound at its own pitch and undistorted, alone or mixed.
    const bool effectStartsOrEnds =
        std::abs(i - effect->first) <= 1 || std::abs(i - effect->second) <= 1;
    if (effectStartsOrEnds) continue;
    EXPECT_LT(w.unexplained, 0.02) << "window " << i;
    if (i > effect->first && i < effect->second) {
      EXPECT_NEAR(w.amplitude.at(kEffectHz), kEffectAmplitude, kEffectAmplitude / 20)
          << "window " << i;
    }
  }
}

TEST_F(SoundOutputTest, SoundsAskedForBeforeTheAudioIsUpAreHeardWhole) {
  constexpr int kTuneHz = 300, kTuneAmplitude = 12800;
  constexpr int kEffectHz = 900, kEffectAmplitude = 8000, kEffectMs = 400;
  WriteTone(media_.File(media::kTune),
            {.milliseconds = 4000, .hertz = kTuneHz, .amplitude = kTuneAmplitude, .bits = 8});
  WriteTone(media_.File(media::kMissile),
            {.milliseconds = kEffectMs, .hertz = kEffectHz, .amplitude = kEffectAmplitude});
  {
    SdlSound sound(media_.base(), SdlSound::Start::Later);
    std::string error;
    ASSERT_TRUE(sound.OpenTune(media::kTune, error)) << error;
    sound.PlayTune();
    EXPECT_FALSE(sound.AudioStartAsked());
    // Starts the audio, waits for it and then for the whole effect.
    sound.PlaySound(media::kMissile, SoundMode::Wait);
    EXPECT_FALSE(sound.EffectPlaying());
    QTest::qWait(300);
  }

  const std::vector<Window> windows = Windows({kTuneHz, kEffectHz});
  const auto tune = Run(windows, kTuneHz, kTuneAmplitude);
  const auto effect = Run(windows, kEffectHz, kEffectAmplitude);
  ASSERT_TRUE(tune && effect);
  EXPECT_NEAR(effect->second - effect->first, kEffectMs / 20, 1);
  EXPECT_GT(tune->second, effect->second + 5);
}

TEST_F(SoundOutputTest, ANewEffectCutsOffTheOneBefore) {
  constexpr int kFirstHz = 600, kNextHz = 900, kAmplitude = 8000, kNextMs = 300;
  WriteTone(media_.File(media::kBoatSunk),
            {.milliseconds = 2000, .hertz = kFirstHz, .amplitude = kAmplitude});
  WriteTone(media_.File(media::kKeelWarSunk),
            {.milliseconds = kNextMs, .hertz = kNextHz, .amplitude = kAmplitude});
  {
    SdlSound sound(media_.base());
    sound.PlaySound(media::kBoatSunk, SoundMode::Background);
    QTest::qWait(300);
    sound.PlaySound(media::kKeelWarSunk, SoundMode::Wait);
    QTest::qWait(300);
  }

  const std::vector<Window> windows = Windows({kFirstHz, kNextHz});
  const auto first = Run(windows, kFirstHz, kAmplitude);
  const auto next = Run(windows, kNextHz, kAmplitude);
  ASSERT_TRUE(first && next);
  EXPECT_GT(first->second - first->first, 5);
  // The first stops where the next starts and does not come back.
  EXPECT_NEAR(first->second, next->first, 1);
  EXPECT_NEAR(next->second - next->first, kNextMs / 20, 1);
  for (int i = next->first + 1; i < next->second - 1; ++i)
    EXPECT_LT(windows[i].unexplained, 0.02) << "window " << i;
}

TEST_F(SoundOutputTest, StoppedAndUnheardSoundsLeaveTheOutputSilent) {
  constexpr int kTuneHz = 300, kTuneAmplitude = 12800;
  constexpr int kHitHz = 900, kMissileHz = 600, kAmplitude = 8000;
  WriteTone(media_.File(media::kTune),
            {.milliseconds = 4000, .hertz = kTuneHz, .amplitude = kTuneAmplitude, .bits = 8});
  WriteTone(media_.File(media::kHit),
            {.milliseconds = 2000, .hertz = kHitHz, .amplitude = kAmplitude});
  WriteTone(media_.File(media::kMissile),
            {.milliseconds = 400, .hertz = kMissileHz, .amplitude = kAmplitude});
  {
    SdlSound sound(media_.base());
    std::string error;
    ASSERT_TRUE(sound.OpenTune(media::kTune, error)) << error;
    sound.PlayTune();
    QTest::qWait(300);
    sound.PlaySound(media::kHit, SoundMode::Background);
    QTest::qWait(300);
    sound.StopSound();
    sound.WaitSilently(media::kMissile);
    sound.StopTune();
    QTest::qWait(500);
    ASSERT_EQ(sound.output(), SdlSound::Output::Device);
  }

  const std::vector<Window> windows = Windows({kTuneHz, kHitHz, kMissileHz});
  const auto tune = Run(windows, kTuneHz, kTuneAmplitude);
  const auto hit = Run(windows, kHitHz, kAmplitude);
  ASSERT_TRUE(tune && hit);
  EXPECT_FALSE(Run(windows, kMissileHz, kAmplitude)) << "the unheard effect";
  // The effect stops well before its end, the tune some 400 ms (the silent wait) after it;
  // after the tune nothing at all is heard.
  EXPECT_LT(hit->second - hit->first, 2000 / 20 / 2);
  EXPECT_GT(tune->second, hit->second + 10);
  ASSERT_LT(tune->second + 10, static_cast<int>(windows.size()));
  for (int i = tune->second + 1; i < static_cast<int>(windows.size()); ++i)
    for (int hertz : {kTuneHz, kHitHz, kMissileHz})
      EXPECT_LT(windows[i].amplitude.at(hertz), 100) << hertz << " Hz in window " << i;
}

TEST_F(SoundOutputTest, EffectsOfOtherFormatsPlayAtTheirOwnPitchAndLength) {
  struct Case {
    const char* file;
    Tone tone;
  };
  constexpr int kAmplitude = 8000;
  const Case cases[] = {
      {"Media\\sounds\\Eight.wav",
       {.milliseconds = 300, .hertz = 500, .amplitude = kAmplitude, .bits = 8}},
      {"Media\\sounds\\Stereo44.wav",
       {.milliseconds = 400, .hertz = 700, .amplitude = kAmplitude, .rate = 44100, .channels = 2}},
      {"Media\\sounds\\Low.wav",
       {.milliseconds = 500, .hertz = 900, .amplitude = kAmplitude, .rate = 11025}},
  };
  std::vector<int> frequencies;
  for (const Case& c : cases) {
    WriteTone(media_.File(c.file), c.tone);
    frequencies.push_back(c.tone.hertz);
  }
  {
    SdlSound sound(media_.base());
    for (const Case& c : cases) {
      sound.PlaySound(c.file, SoundMode::Wait);
      QTest::qWait(100);
    }
  }

  const std::vector<Window> windows = Windows(frequencies);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.file);
    const auto run = Run(windows, c.tone.hertz, kAmplitude);
    ASSERT_TRUE(run);
    EXPECT_NEAR(run->second - run->first, c.tone.milliseconds / 20, 1);
    for (int i = run->first + 1; i < run->second - 1; ++i) {
      EXPECT_NEAR(windows[i].amplitude.at(c.tone.hertz), kAmplitude, kAmplitude / 10)
          << "window " << i;
      EXPECT_LT(windows[i].unexplained, 0.05) << "window " << i;
    }
  }
}

TEST_F(SoundOutputTest, TheTunePlaysEverySampleOfItsFileInOrderEachTimeItLoops) {
  // Samples that are never silent and never repeat a pattern, over several of the parts the tune
  // is read in, 8-bit as the game's own and 16-bit; the first time round starts where the tune
  // was sought to.
  constexpr int kFrames = 26460;  // 1.2 s
  constexpr int kSeekMs = 500;
  constexpr std::size_t kSeekFrame = kSeekMs * kRate / 1000;
  for (const int bits : {8, 16}) {
    SCOPED_TRACE(bits);
    QByteArray data;
    std::vector<qint16> heard;  // each sample as the mixer puts it out
    std::uint32_t random = 12345;
    for (int i = 0; i < kFrames; ++i) {
      random = random * 1103515245u + 12345u;
      if (bits == 8) {
        int value = 1 + static_cast<int>((random >> 16) % 255);
        if (value == 128) value = 129;
        data.append(static_cast<char>(value));
        heard.push_back(static_cast<qint16>((value - 128) * 256));
      } else {
        const int magnitude = 1 + static_cast<int>((random >> 16) % 20000);
        const qint16 value = static_cast<qint16>(random & 1 ? magnitude : -magnitude);
        char bytes[2];
        qToLittleEndian(value, bytes);
        data.append(bytes, 2);
        heard.push_back(value);
      }
    }
    WriteWave(media_.File(media::kTune), {.bits = bits}, data);
    {
      SdlSound sound(media_.base());
      std::string error;
      ASSERT_TRUE(sound.OpenTune(media::kTune, error)) << error;
      int ends = 0;
      sound.SetTuneFinished([&] {
        if (++ends > 1) return;
        sound.SeekTune(0);  // as the game loops it
        sound.PlayTune();
      });
      sound.SeekTune(kSeekMs);
      sound.PlayTune();
      QTRY_COMPARE_WITH_TIMEOUT(ends, 2, 10000);
      ASSERT_EQ(sound.output(), SdlSound::Output::Device);
    }

    // Silence before, between and after; the tune's own samples are never silent.
    std::vector<qint16> played;
    for (qint16 sample : Samples())
      if (sample != 0) played.push_back(sample);
    std::vector<qint16> expected(heard.begin() + kSeekFrame, heard.end());
    expected.insert(expected.end(), heard.begin(), heard.end());
    ASSERT_EQ(played.size(), expected.size());
    EXPECT_TRUE(played == expected);
  }
}

}  // namespace
}  // namespace kw::test
