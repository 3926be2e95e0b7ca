// The system clock for the random generator and the high-score entries.
#pragma once

#include "ui/flow/Ports.h"

namespace kw::shell {

class QtClock : public Clock {
 public:
  std::uint32_t MillisecondsOfDayUtc() override;
  std::string NowText() override;
};

}  // namespace kw::shell
