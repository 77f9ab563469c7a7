// The game's one random generator: a 15-bit linear congruential generator.
#pragma once

#include <cstdint>
#include <utility>

namespace tolvarn {

class Rng {
 public:
  void Seed(uint32_t seed) { state_ = seed; }
  // Seeds from the clock's tick count plus a counter that grows at every such
  // seeding, so two seedings within one tick still differ.
  void SeedFromTicks(uint32_t ticks);

  // 0 .. 32767: bits 16-30 of the state after one step.
  int Next() {
    state_ = state_ * 214013u + 2531011u;
    return static_cast<int>((state_ >> 16) & 0x7FFF);
  }
  // Uniform integer from a to b inclusive (the bounds may come in either
  // order): a + r mod (b - a + 1). Ranges wider than 32767 never reach their
  // upper part.
  int64_t Rand(int64_t a, int64_t b) {
    if (a > b) std::swap(a, b);
    // b - a + 1 may not fit when the bounds span the whole 64-bit range.
    const uint64_t span = static_cast<uint64_t>(b) - static_cast<uint64_t>(a) + 1;
    const uint64_t r = static_cast<uint64_t>(Next());
    if (span == 0) return a + static_cast<int64_t>(r);
    return a + static_cast<int64_t>(r % span);
  }

  uint32_t state() const { return state_; }
  // The seeding counter, and both back: what a replay of a battle starts from.
  uint32_t counter() const { return counter_; }
  void Restore(uint32_t state, uint32_t counter) {
    state_ = state;
    counter_ = counter;
  }

 private:
  uint32_t state_ = 1;
  uint32_t counter_ = 0;
};

}  // namespace tolvarn
