/*
 * Looks for signs of a sound output in environment variables and file names, opening no device and
 * contacting no server. The checks run in turn, and the first hit answers true. False means that
 * none of them found anything.
 */
#include "ui/shell/AudioProbe.h"

#include <unistd.h>

#include <string>
#include <system_error>

namespace kw::shell {
namespace {

bool Exists(const std::filesystem::path& path) {
  std::error_code error;
  // A path that cannot be examined counts as absent instead of throwing.
  return std::filesystem::exists(path, error);
}

// An ALSA playback device: pcmC<card>D<device>p.
bool HasPlaybackDevice(const std::filesystem::path& folder) {
  std::error_code error;
  // A missing or unreadable folder sets error, so the loop ends at once.
  for (std::filesystem::directory_iterator entry(folder, error), end; !error && entry != end;
       entry.increment(error)) {
    const std::string name = entry->path().filename().string();
    // pcmC0D0p matches; pcmC0D0c, a capture device, does not.
    if (name.starts_with("pcmC") && name.ends_with('p')) return true;
  }
  return false;
}

bool SoundServerIn(const std::filesystem::path& runtime) {
  return Exists(runtime / "pulse" / "native") || Exists(runtime / "pipewire-0");
}

}  // namespace

bool AudioOutputMayExist(const AudioPlaces& places) {
  auto set = [&](const char* name) -> const char* {
    const char* value = places.environment(name);
    // A variable set to nothing counts as unset.
    return value && *value ? value : nullptr;
  };
  if (set("SDL_AUDIODRIVER") || set("PULSE_SERVER")) return true;
  const std::filesystem::path& root = places.root;
  if (const char* runtime = set("XDG_RUNTIME_DIR"); runtime && SoundServerIn(runtime)) return true;
  // Still finds the user's server when XDG_RUNTIME_DIR is unset, as in /run/user/1000.
  if (SoundServerIn(root / "run" / "user" / std::to_string(getuid()))) return true;
  if (Exists(root / "run" / "pulse" / "native") || Exists(root / "var" / "run" / "pulse" / "native"))
    return true;
  if (HasPlaybackDevice(root / "dev" / "snd") || Exists(root / "dev" / "dsp")) return true;
  // A setting of the user's may send ALSA's output elsewhere: over the network, to Bluetooth.
  if (Exists(root / "etc" / "asound.conf")) return true;
  if (const char* home = set("HOME"); home && Exists(std::filesystem::path(home) / ".asoundrc"))
    return true;
  return false;
}

}  // namespace kw::shell
