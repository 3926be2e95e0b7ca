/*
 * Renders the game's sound effects as vectors of float samples, with no recorded audio. Each
 * effect walks its samples in time order, turns the index into seconds and sums a few layers of
 * filtered noise and oscillator tone under envelopes. Oscillators, filters and noise sources carry
 * state from one call to the next, so voices that overlap need their own, and skipping or
 * reordering calls changes the sound. Finish then sets the peak and fades the ends, and
 * SynthesiseAll pairs every result with its file name.
 */
#include <cmath>

#include "Synth.h"

namespace kw::mediagen {
namespace {

// Normalising comes before the fades, so the peak is judged on the unfaded samples. The peaks
// passed in, 0.8 to 0.9, set how loud the effects are against each other.
std::vector<float> Finish(std::vector<float> samples, float peak) {
  Normalise(samples, peak);
  FadeEnds(samples, 0.004f, 0.012f);
  return samples;
}

// A short rising water bubble.
float Bubble(float t, float start, float length, float pitch, Oscillator& osc) {
  const float local = t - start;
  // Outside its window the bubble returns before touching the oscillator, so the phase advances
  // only while the bubble sounds.
  if (local < 0 || local > length) return 0;
  // The squared half sine starts and ends at zero with no slope, which avoids clicks. Pitch climbs
  // to 2.5 times its start, so a 900 drop ends at 2250.
  const float envelope = std::sin(kPi * local / length);
  return envelope * envelope * osc.Sine(pitch * (1.0f + 1.5f * local / length));
}

}  // namespace

// Every shot waits for this, so it stays short: a rocket's whoosh, rising then passing.
std::vector<float> Missile() {
  const int n = Samples(0.55f);
  std::vector<float> out(n);
  Noise noise(0x4D15u);
  Filter whoosh, narrow;
  Oscillator thump, whistle;
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) * kDt;
    // The two glides meet at 3200 after 0.32 s, and 0.32 + 0.23 is the whole 0.55 s, so a change
    // of length needs new figures here too.
    const float sweep =
        t < 0.32f ? Glide(t, 0.32f, 350.0f, 3200.0f) : Glide(t - 0.32f, 0.23f, 3200.0f, 1400.0f);
    // Two band-pass stages make the sweep stand out of the hiss.
    const float body = narrow.Step(whoosh.Step(noise.Next(), sweep, 1.6f).band, sweep, 1.6f).band;
    // Rises over 60 ms, holds at 1 until 0.3 s, then decays to about 6% by the end. Both pieces
    // give 1 at 0.3 s, so there is no step.
    const float swell =
        std::fmin(t / 0.06f, 1.0f) * (t < 0.3f ? 1.0f : std::exp(-(t - 0.3f) / 0.09f));
    const float ignition = Strike(t, 0.003f, 0.05f) * thump.Sine(Glide(t, 0.12f, 110.0f, 45.0f));
    const float tone = 0.12f * swell * whistle.Sine(Glide(t, 0.45f, 700.0f, 1500.0f));
    // The weights only balance the layers; the overall level is left to Finish.
    out[i] = 1.6f * swell * body + 0.7f * ignition + tone;
  }
  return Finish(std::move(out), 0.85f);
}

std::vector<float> Hit() {
  const int n = Samples(1.05f);
  std::vector<float> out(n);
  Noise noise(0xB00Au);
  Filter blast, crackleFilter;
  Oscillator boom;
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) * kDt;
    const float roar = blast.Step(noise.Next(), Glide(t, 0.7f, 5000.0f, 250.0f), 0.8f).low;
    const float low = boom.Sine(Glide(t, 0.4f, 85.0f, 32.0f)) * Strike(t, 0.004f, 0.28f);
    // Sparse debris crackle in the tail.
    const float spark = (noise.NextBits() % 700u == 0) ? noise.Next() : 0.0f;
    // Roughly one draw in 700 feeds the filter a lone noise sample and the others feed it zero.
    // The filter must still step every time so that each impulse can ring on; the envelope mutes
    // only its output, up to 0.08 s.
    const float crackle = crackleFilter.Step(spark * 6.0f, 2500.0f, 3.0f).band *
                          (t > 0.08f ? std::exp(-(t - 0.08f) / 0.3f) : 0.0f);
    out[i] = 1.3f * roar * Strike(t, 0.003f, 0.22f) + 0.9f * low + 0.5f * crackle;
  }
  return Finish(std::move(out), 0.9f);
}

std::vector<float> Miss() {
  const int n = Samples(0.75f);
  std::vector<float> out(n);
  Noise noise(0x5EA5u);
  Filter spray;
  Oscillator plop;
  // The drops start at least 0.07 s apart and last 0.035 s, so they never overlap, and the last is
  // over by 0.535 s.
  Oscillator drops[5];
  const float dropTimes[5] = {0.16f, 0.24f, 0.31f, 0.42f, 0.5f};
  const float dropPitches[5] = {900.0f, 1250.0f, 760.0f, 1100.0f, 980.0f};
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) * kDt;
    const float wash = spray.Step(noise.Next(), Glide(t, 0.5f, 3800.0f, 1200.0f), 0.9f).band;
    const float splash = Strike(t, 0.006f, 0.13f);
    const float sink = plop.Sine(Glide(t, 0.07f, 520.0f, 140.0f)) * Strike(t, 0.002f, 0.05f);
    float dripping = 0;
    for (int d = 0; d < 5; ++d)
      dripping += Bubble(t, dropTimes[d], 0.035f, dropPitches[d], drops[d]);
    out[i] = 1.8f * wash * splash + 0.6f * sink + 0.18f * dripping;
  }
  return Finish(std::move(out), 0.8f);
}

// Groaning steel going down, with air bubbling up.
std::vector<float> BoatSunk() {
  const int n = Samples(1.3f);
  std::vector<float> out(n);
  Noise noise(0xB0A7u);
  Filter groanFilter, rumbleFilter;
  Oscillator groan, wobble;
  Oscillator bubbles[12];
  float starts[12], pitches[12];
  for (int b = 0; b < 12; ++b) {
    // The draws come from the same noise source as the rumble, so adding or moving one shifts the
    // rumble too. The last bubble starts by 0.2 + 0.935 + 0.04 = 1.175 s and ends by 1.22 s,
    // inside the 1.3 s.
    starts[b] = 0.2f + 0.085f * static_cast<float>(b) + noise.Uniform(0.0f, 0.04f);
    pitches[b] = noise.Uniform(280.0f, 700.0f);
  }
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) * kDt;
    const float pitch = Glide(t, 1.1f, 170.0f, 55.0f) * (1.0f + 0.03f * wobble.Sine(5.5f));
    const float creak = groanFilter.Step(groan.Saw(pitch), 700.0f, 1.4f).low;
    const float rumble = rumbleFilter.Step(noise.Next(), 300.0f, 0.7f).low;
    float bubbling = 0;
    for (int b = 0; b < 12; ++b) bubbling += Bubble(t, starts[b], 0.045f, pitches[b], bubbles[b]);
    const float fade = std::exp(-t / 0.7f);
    // The bubbles stay outside the fade, so they stand out as the groan dies: at 1.2 s the fade is
    // down to about 0.18. The 50 ms ramp keeps the saw from starting abruptly.
    out[i] = fade * (0.7f * creak * std::fmin(t / 0.05f, 1.0f) + 0.9f * rumble) + 0.3f * bubbling;
  }
  return Finish(std::move(out), 0.85f);
}

// The flagship: a deep blast, then two blasts of a klaxon, unlike any other sound.
std::vector<float> KeelWarSunk() {
  const int n = Samples(1.4f);
  std::vector<float> out(n);
  Noise noise(0x4EE1u);
  Filter blast, hornFilter;
  Oscillator boom, horn, buzz;
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) * kDt;
    const float roar = blast.Step(noise.Next(), Glide(t, 0.5f, 2500.0f, 150.0f), 0.8f).low *
                       Strike(t, 0.003f, 0.2f);
    const float low = boom.Sine(Glide(t, 0.5f, 65.0f, 28.0f)) * Strike(t, 0.004f, 0.35f);
    float klaxon = 0;
    // The blasts run from 0.28 to 0.74 s and from 0.82 to 1.28 s. They never overlap, so one horn
    // and one buzz oscillator serve both.
    for (float start : {0.28f, 0.82f}) {
      const float local = t - start;
      if (local < 0 || local > 0.46f) continue;
      const float envelope =
          std::fmin(local / 0.02f, 1.0f) * std::fmin((0.46f - local) / 0.06f, 1.0f);
      // The pitch jumps up within 0.16 s and sags slightly over the other 0.3 s, which together
      // make the 0.46 s of a blast.
      const float pitch = local < 0.16f ? Glide(local, 0.16f, 190.0f, 300.0f)
                                        : Glide(local - 0.16f, 0.3f, 300.0f, 280.0f);
      const float rasp = 0.75f + 0.25f * buzz.Sine(31.0f);
      klaxon += envelope * rasp * horn.Pulse(pitch, 0.35f);
    }
    // The filter steps on every sample, silent gaps included, so the end of a blast rings out
    // instead of being cut.
    const float hornOut = hornFilter.Step(klaxon, 1600.0f, 1.2f).low;
    out[i] = 1.2f * roar + 0.9f * low + 0.45f * hornOut;
  }
  return Finish(std::move(out), 0.9f);
}

namespace {

// A brass-like voice: a saw whose brightness follows its envelope.
struct Brass {
  // Phase and filter memory belong to a single note, so each sounding note needs its own Brass.
  Oscillator osc, vibrato;
  Filter filter;
  float Step(float t, float start, float length, float frequency, float release) {
    const float local = t - start;
    if (local < 0 || local > length + release) return 0;
    const float attack = std::fmin(local / 0.02f, 1.0f);
    // After the note's length the level falls in a straight line, reaching zero at length +
    // release, where the early return takes over.
    const float tail = local > length ? 1.0f - (local - length) / release : 1.0f;
    const float envelope = attack * tail * (0.8f + 0.2f * std::exp(-local / 0.08f));
    // The vibrato is at most 0.6% deep and grows in over the first 0.2 s, so short notes barely
    // show it.
    const float wobble = 1.0f + 0.006f * vibrato.Sine(5.0f) * std::fmin(local / 0.2f, 1.0f);
    const float raw = osc.Saw(frequency * wobble);
    // The cutoff runs from 600 at silence to 3800 at full envelope.
    return envelope * filter.Step(raw, 600.0f + 3200.0f * envelope, 0.9f).low;
  }
};

}  // namespace

// Ships set, or a battle won: a short rising fanfare ending on a held major chord.
std::vector<float> GameBoardSet() {
  const int n = Samples(1.4f);
  std::vector<float> out(n);
  struct Note {
    float start, length, midi;
  };
  // Pitches are MIDI note numbers: G, C, E, G over a C major chord. A pickup note with its release
  // lasts 0.22 s but the next starts after 0.12 s, hence one voice per note. The chord is silent
  // by 0.36 + 0.85 + 0.15 = 1.36 s, within the 1.4 s.
  const Note lead[] = {{0.0f, 0.1f, 67}, {0.12f, 0.1f, 72}, {0.24f, 0.1f, 76}, {0.36f, 0.85f, 79}};
  const Note chord[] = {{0.36f, 0.85f, 60}, {0.36f, 0.85f, 64}, {0.36f, 0.85f, 67}};
  Brass leadVoices[4], chordVoices[3];
  Noise noise(0xFA4Eu);
  Filter drumFilter;
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) * kDt;
    float sum = 0;
    for (int v = 0; v < 4; ++v) {
      sum += leadVoices[v].Step(t, lead[v].start, lead[v].length, Midi(lead[v].midi), 0.12f);
    }
    for (int v = 0; v < 3; ++v) {
      sum += 0.45f *
             chordVoices[v].Step(t, chord[v].start, chord[v].length, Midi(chord[v].midi), 0.15f);
    }
    // A snare hit under each pickup note and the downbeat.
    float drum = 0;
    // Before a hit the time passed is negative, and Strike has to give zero there.
    for (float hit : {0.0f, 0.12f, 0.24f, 0.36f}) drum += Strike(t - hit, 0.002f, 0.035f);
    sum += 0.35f * drum * drumFilter.Step(noise.Next(), 3000.0f, 0.8f).band;
    out[i] = sum;
  }
  return Finish(std::move(out), 0.85f);
}

// A lost battle: four sagging trombone notes, the last one wobbling away.
std::vector<float> SubSunk() {
  const int n = Samples(1.45f);
  std::vector<float> out(n);
  struct Note {
    float start, length, midi;
  };
  // The notes fall by semitones. Each release runs 0.04 s into the next note, so every note has
  // its own oscillator and filter.
  const Note notes[] = {{0.0f, 0.26f, 67}, {0.3f, 0.26f, 66}, {0.6f, 0.26f, 65}, {0.9f, 0.42f, 64}};
  Oscillator osc[4], vibrato;
  Filter filter[4];
  for (int i = 0; i < n; ++i) {
    const float t = static_cast<float>(i) * kDt;
    float sum = 0;
    for (int v = 0; v < 4; ++v) {
      const float local = t - notes[v].start;
      if (local < 0 || local > notes[v].length + 0.08f) continue;
      const float tail = local > notes[v].length ? 1.0f - (local - notes[v].length) / 0.08f : 1.0f;
      // The "wah": brightness opens then closes within each note.
      const float wah = std::sin(kPi * std::fmin(local / notes[v].length, 1.0f));
      const float envelope = std::fmin(local / 0.03f, 1.0f) * tail;
      // Each note sags by 1.5% over its length, and only the last one also gets a wobble of up to
      // 2.5%, growing in over 0.1 s.
      float pitch = Midi(notes[v].midi) * (1.0f - 0.015f * local / notes[v].length);
      if (v == 3) pitch *= 1.0f + 0.025f * vibrato.Sine(6.0f) * std::fmin(local / 0.1f, 1.0f);
      // Halving the frequency plays the notes an octave below their listed numbers.
      const float raw = osc[v].Saw(pitch / 2.0f);
      sum += envelope * filter[v].Step(raw, 300.0f + 1600.0f * wah, 1.3f).low;
    }
    out[i] = sum;
  }
  return Finish(std::move(out), 0.85f);
}

// Braced lists are evaluated left to right, so the sounds are rendered in the order listed. The
// effects above share no state, so their order does not alter their samples.
std::vector<Sound> SynthesiseAll() {
  return {{"Missile.wav", Missile(), 16},
          {"Hit.wav", Hit(), 16},
          {"Miss.wav", Miss(), 16},
          {"BoatSunk.wav", BoatSunk(), 16},
          {"KeelWarSunk.wav", KeelWarSunk(), 16},
          {"GameBoardSet.wav", GameBoardSet(), 16},
          {"SubSunk.wav", SubSunk(), 16},
          {"BackLoop8bit.wav", BackgroundTune(), 8}};
}

}  // namespace kw::mediagen
