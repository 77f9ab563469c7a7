// 64-bit integer arithmetic that stops at the limits instead of wrapping: every
// rule that adds, subtracts or multiplies numbers read from a save (or worked
// out from them) goes through these, so an edited save can push a number to
// INT64_MAX or INT64_MIN but never past it. Truncating a double is Trunc
// (model/text.h), which saturates the same way.
#pragma once

#include <cstdint>
#include <initializer_list>
#include <limits>
#include <optional>

namespace tolvarn {

inline constexpr int64_t kInt64Max = std::numeric_limits<int64_t>::max();
inline constexpr int64_t kInt64Min = std::numeric_limits<int64_t>::min();

// a + b, at the limit it would pass.
constexpr int64_t SatAdd(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (!__builtin_add_overflow(a, b, &sum)) return sum;
  return b > 0 ? kInt64Max : kInt64Min;
}

// a − b, at the limit it would pass.
constexpr int64_t SatSub(int64_t a, int64_t b) {
  int64_t difference = 0;
  if (!__builtin_sub_overflow(a, b, &difference)) return difference;
  return b < 0 ? kInt64Max : kInt64Min;
}

// a × b, at the limit of its sign.
constexpr int64_t SatMul(int64_t a, int64_t b) {
  int64_t product = 0;
  if (!__builtin_mul_overflow(a, b, &product)) return product;
  return (a < 0) != (b < 0) ? kInt64Min : kInt64Max;
}

// −a; −INT64_MIN is INT64_MAX.
constexpr int64_t SatNeg(int64_t a) { return a == kInt64Min ? kInt64Max : -a; }

// The sum of all values, added in order, each addition saturating. A sum that
// reached a limit can come back from it (MAX + MIN is −1), as the same sum
// worked step by step with SatAdd would.
constexpr int64_t SatSum(std::initializer_list<int64_t> values) {
  int64_t sum = 0;
  for (int64_t v : values) sum = SatAdd(sum, v);
  return sum;
}

// The exact result, or nullopt when it does not fit: for a rule that refuses
// a number too large rather than keep it at the limit.
constexpr std::optional<int64_t> CheckedAdd(int64_t a, int64_t b) {
  int64_t sum = 0;
  if (__builtin_add_overflow(a, b, &sum)) return std::nullopt;
  return sum;
}
constexpr std::optional<int64_t> CheckedMul(int64_t a, int64_t b) {
  int64_t product = 0;
  if (__builtin_mul_overflow(a, b, &product)) return std::nullopt;
  return product;
}

}  // namespace tolvarn
