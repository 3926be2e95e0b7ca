// Whether this machine has anywhere to play sound. Loading SDL2 brings some thirty libraries and
// about 3 MB with it, which a machine with no sound card and no sound server (a server, a
// container) never uses: there the program stays silent and keeps every sound's time without it.
#pragma once

#include <cstdlib>
#include <filesystem>
#include <functional>

namespace kw::shell {

struct AudioPlaces {
  std::filesystem::path root = "/";  // where /dev, /run and /etc are looked for
  std::function<const char*(const char*)> environment = [](const char* name) {
    return std::getenv(name);
  };
};

// True where a sound card, a sound server or an audio setting of the user's may be found, and
// always when SDL_AUDIODRIVER names a driver: SDL's dummy and disk drivers need no device.
bool AudioOutputMayExist(const AudioPlaces& places = {});

}  // namespace kw::shell
