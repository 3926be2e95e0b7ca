// Where the program looks for somewhere to play sound, on a made-up machine in a temporary folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <QElapsedTimer>
#include <QTemporaryDir>
#include <fstream>
#include <map>
#include <string>

#include "tests/shell/TestMedia.h"
#include "ui/shell/AudioProbe.h"
#include "ui/shell/SdlSound.h"

namespace kw::test {
namespace {

namespace fs = std::filesystem;

// Each case builds its own machine from a fresh temporary root and an environment held in a map,
// so the devices and variables of the computer running the test do not decide the answer.
TEST(AudioProbe, FindsACardAServerOrASettingAndNothingOnABareMachine) {
  struct Case {
    const char* what;
    std::vector<std::string> files;  // below the machine's root
    std::map<std::string, std::string> environment;
    bool expected;
  };
  // The runtime folder is named after the user id, so the path carries the real one: run/user/1000
  // for id 1000.
  const std::string user = "run/user/" + std::to_string(getuid());
  // ALSA ends a playback device's name in p and a capture device's in c, so pcmC0D0p counts and
  // pcmC0D0c does not.
  const Case cases[] = {
      {"nothing at all", {}, {}, false},
      {"only capture devices and controls", {"dev/snd/pcmC0D0c", "dev/snd/controlC0"}, {}, false},
      {"a playback device", {"dev/snd/controlC0", "dev/snd/pcmC0D0p"}, {}, true},
      {"an OSS device", {"dev/dsp"}, {}, true},
      {"a sound server in the runtime folder", {"xdg/pulse/native"}, {{"XDG_RUNTIME_DIR", "xdg"}},
       true},
      {"PipeWire in the runtime folder", {"xdg/pipewire-0"}, {{"XDG_RUNTIME_DIR", "xdg"}}, true},
      {"a runtime folder with no server", {"xdg/bus"}, {{"XDG_RUNTIME_DIR", "xdg"}}, false},
      {"a server in the user's runtime folder, unnamed", {user + "/pulse/native"}, {}, true},
      {"a system-wide server", {"run/pulse/native"}, {}, true},
      {"a server named by the environment", {}, {{"PULSE_SERVER", "tcp:10.0.0.1"}}, true},
      {"a driver chosen for SDL", {}, {{"SDL_AUDIODRIVER", "disk"}}, true},
      {"an empty driver choice", {}, {{"SDL_AUDIODRIVER", ""}}, false},
      {"a system ALSA setting", {"etc/asound.conf"}, {}, true},
      {"the user's ALSA setting", {"home/.asoundrc"}, {{"HOME", "home"}}, true},
  };
  for (const Case& c : cases) {
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const fs::path root = dir.path().toStdString();
    for (const std::string& file : c.files) {
      fs::create_directories((root / file).parent_path());
      std::ofstream(root / file).put('\n');
    }
    std::map<std::string, std::string> environment;
    // Folder values are moved below the root, so xdg becomes the root's own xdg. Server and driver
    // values are not paths and pass unchanged; an empty value must stay empty, which joining to
    // the root would undo.
    for (const auto& [name, value] : c.environment)
      environment[name] = name == "PULSE_SERVER" || name == "SDL_AUDIODRIVER" || value.empty()
                              ? value
                              : (root / value).string();
    // Like getenv, this gives null for an unset name, distinct from one set to nothing. The
    // pointer belongs to the map, which outlives the call below.
    shell::AudioPlaces places{root, [&](const char* name) -> const char* {
                                auto found = environment.find(name);
                                return found == environment.end() ? nullptr : found->second.c_str();
                              }};
    EXPECT_EQ(shell::AudioOutputMayExist(places), c.expected) << c.what;
  }
}

TEST(AudioProbe, WithNowhereToPlayTheSoundIsSilentAndKeepsItsTime) {
  TestMedia media;
  // The callback answers that there is nowhere to play, so a sound card on the computer running
  // the test changes nothing.
  shell::SdlSound sound(media.base(), shell::SdlSound::Start::Now, [] { return false; });
  EXPECT_EQ(sound.output(), shell::SdlSound::Output::Silent);
  EXPECT_EQ(sound.AudioDriver(), "");
  QElapsedTimer waited;
  // Started after the construction, so set-up time cannot hide a wait cut short.
  waited.start();
  sound.PlaySound(media::kMissile, SoundMode::Wait);
  // The pace of the turns stays: a waiting effect lasts as long as its file.
  EXPECT_GE(waited.elapsed(), TestMedia::kEffectMs - 1);
  EXPECT_FALSE(sound.TunePlaying());
}

}  // namespace
}  // namespace kw::test
