// The sound layer under SDL's dummy driver, with real wave files in a temporary folder.
#include <gtest/gtest.h>

#include <QFile>
#include <QTest>
#include <QTimer>

#include "tests/shell/TestMedia.h"
#include "ui/shell/SdlSound.h"
#include "ui/shell/WavInfo.h"

namespace kw::test {
namespace {

using shell::SdlSound;

class SoundTest : public ::testing::Test {
 protected:
  TestMedia media_;
};

TEST_F(SoundTest, WaveHeaderGivesThePlayingTime) {
  const QString longer = media_.File("Media\\sounds\\Long.wav");
  WriteWav(longer, 1200);
  const QString garbage = media_.File("Media\\sounds\\Garbage.wav");
  {
    QFile file(garbage);
    file.open(QIODevice::WriteOnly);
    file.write("RIFF....WAVEjunk");
  }
  // A data chunk that claims more than the file holds is bounded by the file.
  const QString cut = media_.File("Media\\sounds\\Cut.wav");
  QFile::copy(longer, cut);
  {
    QFile file(cut);
    file.open(QIODevice::ReadWrite);
    file.resize(44 + 22050);  // half a second of 16-bit mono at 22050 Hz
  }
  const std::pair<QString, std::optional<int>> cases[] = {
      {media_.File(media::kMissile), TestMedia::kEffectMs},
      {longer, 1200},
      {cut, 500},
      {garbage, std::nullopt},
      {media_.File("Media\\sounds\\Nowhere.wav"), std::nullopt},
  };
  for (const auto& [file, duration] : cases)
    EXPECT_EQ(shell::WavDurationMs(file.toStdString()), duration) << file.toStdString();
}

TEST_F(SoundTest, AWaitingSoundReturnsOnceItHasEnded) {
  SdlSound sound(media_.base());
  ASSERT_EQ(sound.output(), SdlSound::Output::Dummy);  // SDL_AUDIODRIVER=dummy in the tests
  sound.PlaySound(media::kGameBoardSet, SoundMode::Wait);
  EXPECT_FALSE(sound.EffectPlaying());
}

TEST_F(SoundTest, WithoutAUsableDeviceTheDummyDriverStandsIn) {
  qputenv("SDL_AUDIODRIVER", "no-such-driver");
  SdlSound sound(media_.base());
  ASSERT_EQ(sound.output(), SdlSound::Output::Dummy);  // the audio has started
  EXPECT_EQ(sound.AudioDriver(), "dummy");
  qputenv("SDL_AUDIODRIVER", "dummy");
  sound.PlaySound(media::kBoatSunk, SoundMode::Background);
  EXPECT_TRUE(sound.EffectPlaying());
}

TEST_F(SoundTest, TimersRunWhileASoundWaits) {
  SdlSound sound(media_.base());
  bool ranDuringWait = false;
  QTimer::singleShot(0, [&] { ranDuringWait = true; });
  sound.PlaySound(media::kMissile, SoundMode::Wait);
  EXPECT_TRUE(ranDuringWait);
}

TEST_F(SoundTest, BackgroundReturnsAtOnceAndTheNextEffectStopsIt) {
  const QString longer = media_.File("Media\\sounds\\Long.wav");
  WriteWav(longer, 5000);
  SdlSound sound(media_.base());
  sound.PlaySound("Media\\sounds\\Long.wav", SoundMode::Background);
  EXPECT_TRUE(sound.EffectPlaying());
  // Waiting for a short effect would outlast nothing if the long one went on beside it.
  sound.PlaySound(media::kHit, SoundMode::Wait);
  EXPECT_FALSE(sound.EffectPlaying());
}

TEST_F(SoundTest, AnUnheardEffectHoldsTheGameAsLongAsItWouldPlay) {
  SdlSound sound(media_.base());
  ASSERT_EQ(sound.output(), SdlSound::Output::Dummy);
  sound.PlaySound(media::kBoatSunk, SoundMode::Background);
  ASSERT_TRUE(sound.EffectPlaying());
  // Due halfway through the effect: it comes while the wait still holds, and hears nothing.
  bool halfwayInside = false;
  bool heardHalfway = true;
  QTimer::singleShot(TestMedia::kEffectMs / 2, [&] {
    halfwayInside = true;
    heardHalfway = sound.EffectPlaying();
  });
  sound.WaitSilently(media::kMissile);
  EXPECT_TRUE(halfwayInside);
  EXPECT_FALSE(heardHalfway);
  EXPECT_FALSE(sound.EffectPlaying());
  // A file that cannot be read takes no time, heard or not.
  media_.Remove(media::kSubSunk);
  bool ranDuringWait = false;
  QObject thisTest;  // the timer, due after the wait, must not outlive the flag it sets
  QTimer::singleShot(0, &thisTest, [&] { ranDuringWait = true; });
  sound.WaitSilently(media::kSubSunk);
  EXPECT_FALSE(ranDuringWait);
}

TEST_F(SoundTest, StoppedSoundsFallSilentAndTheTuneReportsNoEnd) {
  SdlSound sound(media_.base());
  std::string error;
  ASSERT_TRUE(sound.OpenTune(media::kTune, error)) << error;
  int ends = 0;
  sound.SetTuneFinished([&] { ++ends; });
  sound.PlayTune();
  QTRY_VERIFY(sound.TunePlaying());
  sound.PlaySound(media::kBoatSunk, SoundMode::Background);
  sound.StopSound();
  EXPECT_FALSE(sound.EffectPlaying());
  sound.StopTune();
  EXPECT_FALSE(sound.TunePlaying());
  // Long past the end the tune would have had from where it stopped.
  const std::optional<int> length = shell::WavDurationMs(media_.File(media::kTune).toStdString());
  ASSERT_TRUE(length);
  QTest::qWait(*length + SdlSound::kWaitMarginMs);
  EXPECT_EQ(ends, 0);
  EXPECT_FALSE(sound.TunePlaying());
  sound.PlayTune();  // and it goes on when asked
  EXPECT_TRUE(sound.TunePlaying());
}

TEST_F(SoundTest, AMissingEffectIsIgnored) {
  media_.Remove(media::kSubSunk);
  SdlSound sound(media_.base());
  sound.PlaySound(media::kSubSunk, SoundMode::Wait);
  sound.PlaySound(media::kSubSunk, SoundMode::Background);
  EXPECT_FALSE(sound.EffectPlaying());
}

TEST_F(SoundTest, TheTuneReportsEachEndOnTheUiThread) {
  SdlSound sound(media_.base());
  std::string error;
  ASSERT_TRUE(sound.OpenTune(media::kTune, error)) << error;
  int ends = 0;
  sound.SetTuneFinished([&] {
    ++ends;
    sound.SeekTune(0);
    sound.PlayTune();
  });
  sound.PlayTune();
  QTRY_VERIFY_WITH_TIMEOUT(ends >= 2, 20000);  // it loops through the handler
}

TEST_F(SoundTest, AMissingTuneCannotBeOpened) {
  media_.Remove(media::kTune);
  SdlSound sound(media_.base());
  std::string error;
  EXPECT_FALSE(sound.OpenTune(media::kTune, error));
  EXPECT_NE(error.find("media\\sounds\\BackLoop8bit.wav"), std::string::npos) << error;
}

}  // namespace
}  // namespace kw::test
