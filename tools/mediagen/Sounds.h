// The synthesised sound effects and the background tune.
#pragma once

#include <string>
#include <vector>

namespace kw::mediagen {

inline constexpr int kSampleRate = 22050;

struct Sound {
  std::string file;  // name inside the sounds folder
  std::vector<float> samples;
  int bitsPerSample = 16;
};

std::vector<Sound> SynthesiseAll();

// Each returns mono samples in -1..1 at kSampleRate.
std::vector<float> Missile();
std::vector<float> Hit();
std::vector<float> Miss();
std::vector<float> BoatSunk();
std::vector<float> KeelWarSunk();
std::vector<float> GameBoardSet();
std::vector<float> SubSunk();
std::vector<float> BackgroundTune();

}  // namespace kw::mediagen
