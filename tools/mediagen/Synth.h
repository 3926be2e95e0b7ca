// Building blocks for the synthesised sounds. All state is explicit so that every run
// produces the same samples.
#pragma once

#include <cmath>
#include <cstdint>
#include <numbers>
#include <vector>

#include "Sounds.h"

namespace kw::mediagen {

inline constexpr float kPi = std::numbers::pi_v<float>;
inline constexpr float kDt = 1.0f / kSampleRate;

inline int Samples(float seconds) { return static_cast<int>(std::lround(seconds * kSampleRate)); }

// xorshift32 with a fixed seed per sound.
class Noise {
 public:
  explicit Noise(std::uint32_t seed) : state_(seed ? seed : 1) {}
  std::uint32_t NextBits() {
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return state_;
  }
  // Uniform in -1..1.
  float Next() { return static_cast<float>(NextBits() >> 8) / 8388608.0f - 1.0f; }
  float Uniform(float low, float high) { return low + (high - low) * 0.5f * (Next() + 1.0f); }

 private:
  std::uint32_t state_;
};

// Trapezoidal state-variable filter: stable at any cutoff, so sweeps can go anywhere.
class Filter {
 public:
  struct Out {
    float low, band, high;
  };
  Out Step(float input, float cutoff, float resonance) {
    const float g = std::tan(kPi * std::fmin(cutoff, 0.45f * kSampleRate) / kSampleRate);
    const float k = 1.0f / resonance;
    const float a1 = 1.0f / (1.0f + g * (g + k));
    const float a2 = g * a1;
    const float a3 = g * a2;
    const float v3 = input - ic2_;
    const float v1 = a1 * ic1_ + a2 * v3;
    const float v2 = ic2_ + a2 * ic1_ + a3 * v3;
    ic1_ = 2 * v1 - ic1_;
    ic2_ = 2 * v2 - ic2_;
    return {v2, v1, input - k * v1 - v2};
  }

 private:
  float ic1_ = 0;
  float ic2_ = 0;
};

// Phase-accumulating oscillator; frequency may change every sample.
class Oscillator {
 public:
  float Advance(float frequency) {
    const float current = phase_;
    increment_ = frequency * kDt;
    phase_ += increment_;
    phase_ -= std::floor(phase_);
    return current;
  }
  float Sine(float frequency) { return std::sin(2 * kPi * Advance(frequency)); }
  float Triangle(float frequency) { return 4.0f * std::fabs(Advance(frequency) - 0.5f) - 1.0f; }
  // Band-limited pulse (polyBLEP at both edges) with its DC removed.
  float Pulse(float frequency, float duty) {
    const float t = Advance(frequency);
    float value = t < duty ? 1.0f : -1.0f;
    value += Blep(t, increment_);
    float falling = t - duty;
    falling -= std::floor(falling);
    value -= Blep(falling, increment_);
    return value - (2.0f * duty - 1.0f);
  }
  float Saw(float frequency) {
    const float t = Advance(frequency);
    return 2.0f * t - 1.0f - Blep(t, increment_);
  }

 private:
  static float Blep(float t, float dt) {
    if (dt <= 0) return 0;
    if (t < dt) {
      t /= dt;
      return t + t - t * t - 1.0f;
    }
    if (t > 1.0f - dt) {
      t = (t - 1.0f) / dt;
      return t * t + t + t + 1.0f;
    }
    return 0;
  }
  float phase_ = 0;
  float increment_ = 0;
};

// Rises linearly over attack, then falls exponentially with the given time constant.
inline float Strike(float t, float attack, float decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

// Exponential glide from a to b over the duration, held at b afterwards.
inline float Glide(float t, float duration, float a, float b) {
  const float s = std::fmin(std::fmax(t / duration, 0.0f), 1.0f);
  return a * std::pow(b / a, s);
}

// Raised-cosine fades at both ends so a sound never starts or stops with a click.
inline void FadeEnds(std::vector<float>& samples, float fadeIn, float fadeOut) {
  const int in = Samples(fadeIn);
  const int out = Samples(fadeOut);
  const int n = static_cast<int>(samples.size());
  for (int i = 0; i < in && i < n; ++i) {
    samples[i] *= 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / in);
  }
  for (int i = 0; i < out && i < n; ++i) {
    samples[n - 1 - i] *= 0.5f - 0.5f * std::cos(kPi * static_cast<float>(i) / out);
  }
}

inline void Normalise(std::vector<float>& samples, float peak) {
  float loudest = 0;
  for (float s : samples) loudest = std::fmax(loudest, std::fabs(s));
  if (loudest <= 0) return;
  for (float& s : samples) s *= peak / loudest;
}

inline float Midi(float note) { return 440.0f * std::pow(2.0f, (note - 69.0f) / 12.0f); }

}  // namespace kw::mediagen
