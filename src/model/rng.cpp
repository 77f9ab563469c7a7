#include "model/rng.h"

#include <utility>

namespace tolvarn {

void Rng::SeedFromTicks(uint32_t ticks) {
  uint32_t seed = ticks + counter_;
  counter_ += ((ticks + counter_) % 256) + 100;
  Seed(seed);
}

int Rng::Next() {
  state_ = state_ * 214013u + 2531011u;
  return static_cast<int>((state_ >> 16) & 0x7FFF);
}

int64_t Rng::Rand(int64_t a, int64_t b) {
  if (a > b) std::swap(a, b);
  // b - a + 1 may not fit when the bounds span the whole 64-bit range.
  uint64_t span = static_cast<uint64_t>(b) - static_cast<uint64_t>(a) + 1;
  uint64_t r = static_cast<uint64_t>(Next());
  if (span == 0) return a + static_cast<int64_t>(r);
  return a + static_cast<int64_t>(r % span);
}

}  // namespace tolvarn
