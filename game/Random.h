// The clock-seeded generator of automatic placement and of the computer's random shots.
#pragma once

#include <cstdint>

namespace kw {

// 32-bit linear congruential generator: each draw steps the seed, then scales it into 0..n-1.
class Lcg {
 public:
  void Seed(std::uint32_t seed) { seed_ = seed; }
  std::uint32_t seed() const { return seed_; }
  std::int32_t Draw(std::uint32_t n) {
    seed_ = seed_ * 134775813u + 1u;
    return static_cast<std::int32_t>((static_cast<std::uint64_t>(seed_) * n) >> 32);
  }

 private:
  std::uint32_t seed_ = 0;
};

struct RandomDraw {
  std::int32_t RandCol = 0;
  std::int32_t RandRow = 0;
  std::int32_t RandDir = 0;
};

// The three values RandomGenerate draws after reseeding from one clock reading.
inline RandomDraw DrawFromClock(std::uint32_t millisecondsOfDay, Lcg& lcg) {
  lcg.Seed(millisecondsOfDay);
  RandomDraw d;
  d.RandCol = lcg.Draw(10);
  d.RandRow = lcg.Draw(10);
  d.RandDir = lcg.Draw(4);
  return d;
}

}  // namespace kw
