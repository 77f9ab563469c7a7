// The game's one random generator: a 15-bit linear congruential generator.
#pragma once

#include <cstdint>

namespace tolvarn {

class Rng {
 public:
  void Seed(uint32_t seed) { state_ = seed; }
  // Seeds from the clock's tick count plus a counter that grows at every such
  // seeding, so two seedings within one tick still differ.
  void SeedFromTicks(uint32_t ticks);

  // 0 .. 32767: bits 16-30 of the state after one step.
  int Next();
  // Uniform integer from a to b inclusive (the bounds may come in either
  // order): a + r mod (b - a + 1). Ranges wider than 32767 never reach their
  // upper part.
  int64_t Rand(int64_t a, int64_t b);

  uint32_t state() const { return state_; }

 private:
  uint32_t state_ = 1;
  uint32_t counter_ = 0;
};

}  // namespace tolvarn
