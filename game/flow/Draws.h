// The clock-seeded draws of automatic placement and of Battle Bob's random shots.
#pragma once

#include <cstdint>

#include "game/Random.h"
#include "ui/flow/Ports.h"

namespace kw {

class Draws {
 public:
  explicit Draws(Clock* clock) : clock_(clock) {}

  // At start-up, from the clock.
  void Seed() { lcg_.Seed(clock_->MillisecondsOfDayUtc()); }

  // Reseeding on every draw makes the values a function of the clock reading alone: a failed
  // attempt repeats until the clock moves on.
  const RandomDraw& Next() {
    ++count_;
    last_ = DrawFromClock(clock_->MillisecondsOfDayUtc(), lcg_);
    return last_;
  }

  const RandomDraw& last() const { return last_; }
  std::uint64_t count() const { return count_; }  // for measuring the clock retries

 private:
  Clock* clock_;
  Lcg lcg_;
  RandomDraw last_;
  std::uint64_t count_ = 0;
};

}  // namespace kw
