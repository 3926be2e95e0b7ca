// The sound options between the game and the speakers: what is heard, what is only waited for,
// and when the tune plays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/FakePorts.h"
#include "support/Fleets.h"
#include "ui/Media.h"
#include "ui/flow/SoundSwitch.h"

namespace kw::test {
namespace {

using Strings = std::vector<std::string>;

TEST(SoundSwitch, EffectsOffAreUnheardButAWaitingOneStillWaits) {
  struct Case {
    bool effects;
    SoundMode mode;
    Strings reaches;  // what the speakers are asked for
    int waits;        // how often the game is held meanwhile
  };
  const Case cases[] = {
      {true, SoundMode::Wait, {"Media\\sounds\\Missile.wav|wait"}, 1},
      {true, SoundMode::Background, {"Media\\sounds\\Missile.wav|bg"}, 0},
      {false, SoundMode::Wait, {"Media\\sounds\\Missile.wav|silent"}, 1},
      {false, SoundMode::Background, {}, 0},
  };
  for (const Case& c : cases) {
    FakeSounds speakers;
    int waits = 0;
    speakers.onWait = [&] { ++waits; };
    SoundSwitch sounds(speakers, {.effects = c.effects, .music = true});
    sounds.PlaySound(media::kMissile, c.mode);
    EXPECT_EQ(speakers.played, c.reaches) << c.effects << " " << static_cast<int>(c.mode);
    EXPECT_EQ(waits, c.waits) << c.effects << " " << static_cast<int>(c.mode);
  }
}

TEST(SoundSwitch, TurningTheEffectsOffStopsTheOnePlaying) {
  FakeSounds speakers;
  SoundSwitch sounds(speakers);
  sounds.PlaySound(media::kBoatSunk, SoundMode::Background);
  sounds.SetEffects(true);  // no change
  EXPECT_EQ(speakers.soundStops, 0);
  sounds.SetEffects(false);
  EXPECT_EQ(speakers.soundStops, 1);
  sounds.SetEffects(false);
  sounds.SetEffects(true);
  EXPECT_EQ(speakers.soundStops, 1);
  EXPECT_EQ(sounds.choice(), (SoundChoice{.effects = true, .music = true}));
  // The beep goes with an error box and is no effect.
  sounds.SetEffects(false);
  sounds.Beep();
  EXPECT_EQ(speakers.beeps, 1);
}

// The tune through start-up and its ends, as the main window's logic asks for it.
class MusicSwitch : public ::testing::Test {
 protected:
  void Start(bool music) {
    sounds_ =
        std::make_unique<SoundSwitch>(h_.sounds, SoundChoice{.effects = true, .music = music});
    game_ = std::make_unique<Game>(
        Ports{&h_.ui, &h_.chat, sounds_.get(), &h_.clock, &h_.net, &h_.internet});
    game_->scores().record() = HighScoreRecord(h_.game.scores().record().Path());
    game_->StartUp();
  }
  void TuneEnds() { game_->OnTuneEnded(); }

  Harness h_;
  std::unique_ptr<SoundSwitch> sounds_;
  std::unique_ptr<Game> game_;
};

TEST_F(MusicSwitch, OffAtStartUpTheTuneNeverStarts) {
  Start(false);
  EXPECT_FALSE(h_.sounds.tunePlaying);
  TuneEnds();  // an end that was on its way when the music went off
  EXPECT_FALSE(h_.sounds.tunePlaying);
  EXPECT_EQ(h_.sounds.tunePlays, 0);
}

TEST_F(MusicSwitch, OffStopsTheTuneAtOnceAndOnPlaysItFromTheStart) {
  Start(true);
  ASSERT_TRUE(h_.sounds.tunePlaying);
  sounds_->SetMusic(false);
  EXPECT_FALSE(h_.sounds.tunePlaying);
  EXPECT_EQ(h_.sounds.tuneStops, 1);
  TuneEnds();
  EXPECT_FALSE(h_.sounds.tunePlaying);

  h_.sounds.tunePosition = 1234;
  sounds_->SetMusic(true);
  EXPECT_TRUE(h_.sounds.tunePlaying);
  EXPECT_EQ(h_.sounds.tunePosition, 0);
  const int plays = h_.sounds.tunePlays;
  sounds_->SetMusic(true);  // no change
  EXPECT_EQ(h_.sounds.tunePlays, plays);
  TuneEnds();  // and it loops again
  EXPECT_EQ(h_.sounds.tunePlays, plays + 1);
}

// A whole single-player game won by Anna, with the effects on and off: the same sounds are
// waited for in the same order, and with the effects off none is heard.
TEST(SoundSwitchGame, AGameKeepsItsPaceWithTheEffectsOff) {
  auto play = [](bool effects) {
    Harness h;
    SoundSwitch sounds(h.sounds, {.effects = effects, .music = true});
    Game game(Ports{&h.ui, &h.chat, &sounds, &h.clock, &h.net, &h.internet});
    game.scores().record() = HighScoreRecord(h.game.scores().record().Path());
    game.painter().LoadPictures();
    int heldDuringWaits = 0;
    h.sounds.onWait = [&] { ++heldDuringWaits; };
    StartPlaying(game, GameKind::SinglePlayer);
    for (const ShipAt& ship : kFleetB)
      for (const Cell& cell : CellsOf(ship))
        game.OnBoardClick(Control::Board2, CellX(cell.first), CellY(cell.second));
    EXPECT_TRUE(h.ui.boxes.size() >= 2 && h.ui.boxes[0].caption == "Congratulations");
    Strings waits, heard;
    for (std::string entry : h.sounds.played) {
      const auto bar = entry.rfind('|');
      const std::string how = entry.substr(bar + 1);
      entry.resize(bar);
      if (how != "bg") waits.push_back(entry);
      if (how != "silent") heard.push_back(entry);
    }
    EXPECT_EQ(heldDuringWaits, static_cast<int>(waits.size()));
    return std::pair{waits, heard};
  };
  const auto [waitsOn, heardOn] = play(true);
  const auto [waitsOff, heardOff] = play(false);
  // Anna's 17 shots and Battle Bob's 16 each wait for the launch, and the win for its fanfare.
  ASSERT_EQ(waitsOn.size(), 17u + 16u + 1u);
  EXPECT_EQ(waitsOn.back(), media::kGameBoardSet);
  EXPECT_EQ(waitsOff, waitsOn);
  EXPECT_GT(heardOn.size(), waitsOn.size());
  EXPECT_TRUE(heardOff.empty()) << heardOff.front();
}

}  // namespace
}  // namespace kw::test
