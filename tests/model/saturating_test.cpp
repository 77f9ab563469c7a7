// The saturating arithmetic at the 64-bit limits: each case is one operation,
// its operands and the result. Under -fsanitize=undefined a wrap would show
// as an overflow report too.
#include "model/saturating.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>

namespace tolvarn {
namespace {

enum class Op { kAdd, kSub, kMul };

struct SatCase {
  const char* name;
  Op op;
  int64_t a, b;
  int64_t saturated;
  bool fits;  // the exact result is a 64-bit number
};

int64_t Apply(Op op, int64_t a, int64_t b) {
  switch (op) {
    case Op::kAdd:
      return SatAdd(a, b);
    case Op::kSub:
      return SatSub(a, b);
    case Op::kMul:
      return SatMul(a, b);
  }
  return 0;
}

class SaturatingTest : public ::testing::TestWithParam<SatCase> {};

// The checked forms give the exact result, or nothing where it does not fit.
std::optional<int64_t> Checked(Op op, int64_t a, int64_t b) {
  return op == Op::kAdd ? CheckedAdd(a, b) : CheckedMul(a, b);
}

TEST_P(SaturatingTest, StopsAtTheLimitItWouldPass) {
  const SatCase& c = GetParam();
  EXPECT_EQ(Apply(c.op, c.a, c.b), c.saturated);
  if (c.op == Op::kSub) return;  // no checked subtraction
  if (c.fits) {
    EXPECT_EQ(Checked(c.op, c.a, c.b), std::optional<int64_t>(c.saturated));
  } else {
    EXPECT_EQ(Checked(c.op, c.a, c.b), std::nullopt);
  }
}

constexpr int64_t kMax = kInt64Max;
constexpr int64_t kMin = kInt64Min;

INSTANTIATE_TEST_SUITE_P(
    Limits, SaturatingTest,
    ::testing::Values(SatCase{"add_small", Op::kAdd, 40, 2, 42, true},
                      SatCase{"add_up_to_max", Op::kAdd, kMax - 1, 1, kMax, true},
                      SatCase{"add_past_max", Op::kAdd, kMax, 1, kMax, false},
                      SatCase{"add_max_to_max", Op::kAdd, kMax, kMax, kMax, false},
                      SatCase{"add_down_to_min", Op::kAdd, kMin + 1, -1, kMin, true},
                      SatCase{"add_past_min", Op::kAdd, kMin, -1, kMin, false},
                      SatCase{"add_min_to_min", Op::kAdd, kMin, kMin, kMin, false},
                      SatCase{"add_max_and_min", Op::kAdd, kMax, kMin, -1, true},
                      SatCase{"add_negative_to_max", Op::kAdd, kMax, -5, kMax - 5, true},
                      SatCase{"sub_small", Op::kSub, 40, 50, -10, true},
                      SatCase{"sub_past_min", Op::kSub, kMin, 1, kMin, false},
                      SatCase{"sub_max_from_min", Op::kSub, kMin, kMax, kMin, false},
                      SatCase{"sub_min_from_zero", Op::kSub, 0, kMin, kMax, false},
                      SatCase{"sub_min_from_minus_one", Op::kSub, -1, kMin, kMax, true},
                      SatCase{"sub_min_from_max", Op::kSub, kMax, kMin, kMax, false},
                      SatCase{"sub_down_to_min", Op::kSub, -1, kMax, kMin, true},
                      SatCase{"mul_small", Op::kMul, -3, 7, -21, true},
                      SatCase{"mul_square_of_level", Op::kMul, 10000, 10000, 100000000, true},
                      SatCase{"mul_past_max", Op::kMul, kMax / 2 + 1, 2, kMax, false},
                      SatCase{"mul_two_negatives_past_max", Op::kMul, kMin, -1, kMax, false},
                      SatCase{"mul_negative_past_min", Op::kMul, kMax, -2, kMin, false},
                      SatCase{"mul_min_by_one", Op::kMul, kMin, 1, kMin, true},
                      SatCase{"mul_min_by_two", Op::kMul, kMin, 2, kMin, false},
                      SatCase{"mul_by_zero", Op::kMul, kMin, 0, 0, true},
                      SatCase{"mul_square_past_max", Op::kMul, 3037000500, 3037000500, kMax, false},
                      SatCase{"mul_largest_square", Op::kMul, 3037000499, 3037000499,
                              9223372030926249001, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SaturatingTest, NegationOfTheSmallestIsTheLargest) {
  EXPECT_EQ(SatNeg(kMin), kMax);
  EXPECT_EQ(SatNeg(kMax), kMin + 1);
  EXPECT_EQ(SatNeg(-7), 7);
}

TEST(SaturatingTest, SumsAddInOrderEachStepSaturating) {
  EXPECT_EQ(SatSum({}), 0);
  EXPECT_EQ(SatSum({1, 2, 3}), 6);
  // Three units at the largest HP: the line's sum stays at the limit.
  EXPECT_EQ(SatSum({kMax, kMax, kMax}), kMax);
  EXPECT_EQ(SatSum({kMin, -1, -1}), kMin);
  // Once at a limit, a later term of the other sign comes back from it.
  EXPECT_EQ(SatSum({kMax, 1, -1}), kMax - 1);
}

// Usable where a constant is needed, as the rules' bounds are.
static_assert(SatAdd(kMax, 1) == kMax);
static_assert(SatMul(kMin, -1) == kMax);
static_assert(!CheckedMul(kMax, 2).has_value());

}  // namespace
}  // namespace tolvarn
