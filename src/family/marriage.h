// The marriage agency's rules: which reserve characters may marry, how good
// their child will be, and its class and sex. Two characters of opposite sex
// retire from the roster and leave one child at level 1.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/game.h"

namespace tolvarn {

inline constexpr std::string_view kNoPartnerMessage = "你没有选中结婚对象！";
inline constexpr std::string_view kSamePartnerMessage = "两边选择的目标一样,你这是要自X?!!";
inline constexpr std::string_view kTwoMenMessage = "基佬不能结婚生子!";
inline constexpr std::string_view kTwoWomenMessage = "百合不能结婚生子!";

inline constexpr std::string_view kLowTierVerdict =
    "你们此时生的孩子可能是一个窝囊废!建议多锻炼才能优生优育(升级)!强制结婚生子请按'是'";
inline constexpr std::string_view kMiddleTierVerdict = "挺不错的孩子!";
inline constexpr std::string_view kHighTierVerdict =
    "你们的孩子将青出于蓝而胜于蓝!继续练级也不能提升后代的资质了!";

// The agency's left list: every reserve character's name, in roster order
// (a line is its roster row).
std::vector<std::string> AgencyLeftLines(const Game& game);
// The right list once left line `left_row` is selected: the names of the
// reserve characters of the other sex, in roster order; empty without a valid
// selection. MarriagePartnerRow (model/panel.h) maps its lines to roster rows.
std::vector<std::string> AgencyRightLines(const Game& game, int left_row);

// How far the parents were levelled against their growth: level sum V against
// growth sum S (low: V <= S; high: V > 1.5 S; middle otherwise).
enum class ChildTier { kLow, kMiddle, kHigh };
ChildTier TierOf(int64_t level_sum, int64_t growth_sum);
std::string_view TierVerdict(ChildTier tier);
// One of the child's seven growth values from the parents' values there.
int64_t ChildGrowth(ChildTier tier, int64_t a, int64_t b);

// A special class the pair (A's class, B's class) gives when the growth sum
// is a multiple of 10; nullopt for every other pair.
std::optional<std::string_view> SpecialClass(std::string_view class_a, std::string_view class_b);
// The sex a special class fixes ("女" or "男"); nullopt for any other class.
std::optional<std::string_view> SpecialClassSex(std::string_view child_class);

// Everything the parents decide about their child.
struct ChildPlan {
  ChildTier tier = ChildTier::kLow;
  int64_t growth_sum = 0, level_sum = 0;
  std::array<int64_t, 7> growth{};
  std::string abilities;  // the seven values joined by ","
  std::string child_class, sex;
};
// Parent A, parent B: their 等级, 职业 and 能力值 (seven values; a missing or
// non-numeric one reads 0).
ChildPlan PlanChild(const Table& roster, int row_a, int row_b);
// The yes/no question: the verdict, the two warnings, an empty line, the
// child's class and sex, and its grade lines.
std::string MarriageQuestion(const ChildPlan& plan);

// The first refusal of the pair, in the game's order, or nullopt when they
// may marry. Rows of the roster; -1 is no selection.
std::optional<std::string_view> MarriageRefusal(const Game& game, int row_a, int row_b);

}  // namespace tolvarn
