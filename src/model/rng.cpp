/*
 * Derives seeds from a tick count and a running counter.
 */
#include "model/rng.h"

namespace tolvarn {

void Rng::SeedFromTicks(uint32_t ticks) {
  uint32_t seed = ticks + counter_;
  // Grows after the seed is taken: ticks 1000 and counter 0 seed 1000, then the counter becomes
  // 232 + 100 = 332.
  counter_ += ((ticks + counter_) % 256) + 100;
  Seed(seed);
}

}  // namespace tolvarn
