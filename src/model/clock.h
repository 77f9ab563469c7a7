// Time as the rules see it: a tick count for seeding, and today's date.
#pragma once

#include <cstdint>

#include "model/datetime.h"

namespace tolvarn {

class Clock {
 public:
  virtual ~Clock() = default;
  virtual uint32_t Ticks() = 0;  // milliseconds since some start, wrapping
  virtual DateTime Now() = 0;    // the computer's local time
};

class SystemClock : public Clock {
 public:
  uint32_t Ticks() override;
  DateTime Now() override;
};

// For tests: fixed values that a test may change.
class FakeClock : public Clock {
 public:
  uint32_t Ticks() override { return ticks; }
  DateTime Now() override { return now; }
  uint32_t ticks = 12345;
  DateTime now{2026, 12, 31, 8, 5, 0};
};

}  // namespace tolvarn
