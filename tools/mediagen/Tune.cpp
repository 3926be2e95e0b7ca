// The background tune: sixteen bars of chiptune in C major at 125 beats a minute, with a
// pulse lead, a pulse arpeggio, a triangle bass and noise drums. At this tempo a sixteenth
// note is exactly 2646 samples, so the loop is a whole number of bars; every note dies away
// before the last sample, so the end meets the start in silence.
#include <cmath>

#include "Synth.h"

namespace kw::mediagen {
namespace {

constexpr int kStep = 2646;  // one sixteenth at 125 bpm
constexpr int kStepsPerBar = 16;
constexpr int kBars = 16;

struct Note {
  int step;    // within its bar
  int length;  // in sixteenths
  int midi;
};

using Bar = std::vector<Note>;

Bar Phrase(std::initializer_list<std::pair<int, int>> notes) {
  Bar bar;
  int step = 0;
  for (const auto& [midi, length] : notes) {
    if (midi > 0) bar.push_back({step, length, midi});
    step += length;
  }
  return bar;
}

std::vector<Bar> Melody() {
  const Bar a1 = Phrase({{67, 2}, {72, 2}, {76, 2}, {79, 2}, {76, 4}, {72, 4}});
  const Bar a2 = Phrase({{69, 2}, {72, 2}, {76, 2}, {81, 2}, {79, 4}, {76, 4}});
  const Bar a3 = Phrase({{77, 4}, {76, 2}, {74, 2}, {72, 4}, {69, 4}});
  const Bar a4 = Phrase({{71, 2}, {72, 2}, {74, 4}, {79, 6}, {0, 2}});
  const Bar a8 = Phrase({{74, 2}, {76, 2}, {74, 2}, {71, 2}, {67, 6}, {0, 2}});
  const Bar b1 = Phrase({{76, 2}, {76, 2}, {79, 2}, {76, 2}, {84, 4}, {79, 4}});
  const Bar b2 = Phrase({{81, 2}, {79, 2}, {76, 2}, {72, 2}, {76, 8}});
  const Bar b3 = Phrase({{77, 2}, {81, 2}, {84, 4}, {81, 2}, {77, 2}, {72, 4}});
  const Bar b4 = Phrase({{74, 2}, {79, 2}, {83, 4}, {81, 2}, {79, 2}, {74, 4}});
  const Bar c3 = Phrase({{81, 4}, {79, 2}, {77, 2}, {76, 4}, {74, 4}});
  const Bar c4 = Phrase({{74, 2}, {76, 2}, {77, 2}, {74, 2}, {71, 4}, {67, 2}, {0, 2}});
  return {a1, a2, a3, a4, a1, a2, a3, a8, b1, b2, b3, b4, a1, a2, c3, c4};
}

// I - vi - IV - V throughout; the last bar's V leads back into the first bar's I.
struct Chord {
  int bass;
  int tones[4];
};
constexpr Chord kChords[4] = {
    {48, {60, 64, 67, 72}}, {45, {57, 60, 64, 69}}, {41, {53, 57, 60, 65}}, {43, {55, 59, 62, 67}}};

class Mixer {
 public:
  explicit Mixer(int length) : mix_(length, 0.0f) {}
  std::vector<float>& Samples() { return mix_; }

  // A note of `gate` samples followed by a linear release; shape gives the envelope.
  template <typename Voice>
  void Add(int start, int gate, float release, Voice voice) {
    const int releaseSamples = kw::mediagen::Samples(release);
    const int end = std::min<int>(start + gate + releaseSamples, static_cast<int>(mix_.size()));
    for (int i = start; i < end; ++i) {
      const float t = static_cast<float>(i - start) * kDt;
      const float tail = i < start + gate ? 1.0f
                                          : 1.0f - static_cast<float>(i - start - gate) /
                                                       static_cast<float>(releaseSamples);
      mix_[i] += tail * voice(t);
    }
  }

 private:
  std::vector<float> mix_;
};

void Lead(Mixer& mixer, int start, int length, int midi, float duty) {
  Oscillator osc, vibrato;
  const float frequency = Midi(static_cast<float>(midi));
  const int gate = length * kStep - kStep / 4;
  mixer.Add(start, gate, 0.03f, [=](float t) mutable {
    const float depth = t > 0.18f ? 0.005f : 0.0f;
    const float pitch = frequency * (1.0f + depth * vibrato.Sine(5.5f));
    const float envelope = std::fmin(t / 0.004f, 1.0f) * (0.7f + 0.3f * std::exp(-t / 0.08f));
    return 0.2f * envelope * osc.Pulse(pitch, duty);
  });
}

void Arpeggio(Mixer& mixer, int start, int midi) {
  Oscillator osc;
  const float frequency = Midi(static_cast<float>(midi));
  mixer.Add(start, kStep - kStep / 3, 0.02f, [=](float t) mutable {
    return 0.06f * Strike(t, 0.002f, 0.06f) * osc.Pulse(frequency, 0.125f);
  });
}

void Bass(Mixer& mixer, int start, int midi) {
  Oscillator osc;
  const float frequency = Midi(static_cast<float>(midi));
  mixer.Add(start, 2 * kStep - kStep / 2, 0.02f, [=](float t) mutable {
    return 0.3f * std::fmin(t / 0.003f, 1.0f) * osc.Triangle(frequency);
  });
}

void Kick(Mixer& mixer, int start) {
  Oscillator osc;
  mixer.Add(start, Samples(0.16f), 0.02f, [=](float t) mutable {
    return 0.42f * Strike(t, 0.0015f, 0.07f) * osc.Triangle(Glide(t, 0.06f, 160.0f, 48.0f));
  });
}

void Snare(Mixer& mixer, int start, Noise& noise, float level) {
  Oscillator tone;
  Filter filter;
  mixer.Add(start, Samples(0.12f), 0.02f, [=, &noise](float t) mutable {
    const float rattle = filter.Step(noise.Next(), 2200.0f, 0.7f).band;
    return level * Strike(t, 0.001f, 0.045f) * (1.4f * rattle + 0.4f * tone.Triangle(190.0f));
  });
}

void HiHat(Mixer& mixer, int start, Noise& noise, float level) {
  Filter filter;
  mixer.Add(start, Samples(0.04f), 0.01f, [=, &noise](float t) mutable {
    return level * Strike(t, 0.0005f, 0.012f) * filter.Step(noise.Next(), 7000.0f, 0.7f).high;
  });
}

}  // namespace

std::vector<float> BackgroundTune() {
  const int barSamples = kStep * kStepsPerBar;
  Mixer mixer(barSamples * kBars);
  Noise noise(0x8B17u);
  const std::vector<Bar> melody = Melody();

  for (int bar = 0; bar < kBars; ++bar) {
    const int barStart = bar * barSamples;
    const Chord& chord = kChords[bar % 4];
    const bool bridge = bar >= 8 && bar < 12;
    const bool lastOfPhrase = bar % 8 == 7;

    for (const Note& note : melody[bar]) {
      Lead(mixer, barStart + note.step * kStep, note.length, note.midi, bridge ? 0.5f : 0.25f);
    }
    // The arpeggio joins after the first four bars.
    if (bar >= 4) {
      const int steps = lastOfPhrase ? 12 : kStepsPerBar;
      for (int step = 0; step < steps; ++step) {
        Arpeggio(mixer, barStart + step * kStep, chord.tones[step % 4]);
      }
    }
    // Bass: root and octave in eighths, with the fifth before the turn.
    for (int eighth = 0; eighth < 8; ++eighth) {
      int midi = chord.bass + (eighth % 2 == 1 ? 12 : 0);
      if (eighth == 6) midi = chord.bass + 7;
      Bass(mixer, barStart + eighth * 2 * kStep, midi);
    }
    // Drums: kick on one and three, snare on two and four, hats on every eighth, and a
    // snare fill at the end of each eight-bar phrase.
    for (int step : {0, 8}) Kick(mixer, barStart + step * kStep);
    if (bar % 2 == 1) Kick(mixer, barStart + 10 * kStep);
    for (int step : {4, 12}) Snare(mixer, barStart + step * kStep, noise, 0.2f);
    if (lastOfPhrase) {
      for (int step : {13, 14}) Snare(mixer, barStart + step * kStep, noise, 0.14f);
    }
    for (int step = 0; step < kStepsPerBar; step += 2) {
      HiHat(mixer, barStart + step * kStep, noise, step % 4 == 2 ? 0.1f : 0.05f);
    }
  }

  std::vector<float>& out = mixer.Samples();
  Normalise(out, 0.85f);
  FadeEnds(out, 0.002f, 0.005f);
  return out;
}

}  // namespace kw::mediagen
