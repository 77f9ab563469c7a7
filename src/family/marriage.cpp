/*
 * Works out whether two roster rows may marry and what child they would have, without changing the
 * roster. PlanChild sums the parents' growth values and levels and lets the two sums pick a tier;
 * the tier sets the growth formula, while the growth sum's parity and last digit steer class and
 * sex. MarriageQuestion turns that plan into the text of the yes/no question, and MarriageRefusal
 * tests the pair itself.
 */
#include "family/marriage.h"

#include <algorithm>
#include <utility>

#include "model/grades.h"
#include "model/panel.h"
#include "model/saturating.h"
#include "model/text.h"

namespace tolvarn {
namespace {

bool IsRosterRow(const Game& game, int row) { return row >= 0 && row < game.roster.RowCount(); }

std::array<int64_t, 7> GrowthValues(std::string_view abilities) {
  std::vector<std::string> parts = Split(abilities, ",");
  std::array<int64_t, 7> values{};
  // Values without a part stay 0, and parts beyond the seventh are ignored.
  for (std::size_t k = 0; k < values.size() && k < parts.size(); ++k) values[k] = ToInt(parts[k]);
  return values;
}

// The order of a and b matters: SpecialClass compares them as parent A and parent B, so 法师 with 战士
// matches but 战士 with 法师 does not.
struct SpecialPair {
  std::string_view a, b, child;
};
constexpr SpecialPair kSpecialPairs[] = {
    {"圣骑士", "战士", "saber"},  {"法师", "术士", "八神疾风"}, {"法师", "战士", "菲特"},
    {"法师", "法师", "奈叶"},     {"战士", "侠客", "亚丝娜"},   {"战士", "萨满", "莉法"},
    {"术士", "盗贼", "蕾米莉亚"}, {"盗贼", "侠客", "鸣人"},     {"盗贼", "盗贼", "小丑"},
};
// saberA appears in no pair above, so PlanChild gives it only by inheritance from a parent.
constexpr std::string_view kDaughters[] = {"saber", "saberA", "八神疾风", "菲特",
                                           "奈叶",  "亚丝娜", "莉法",     "蕾米莉亚"};
constexpr std::string_view kSons[] = {"鸣人", "小丑"};

}  // namespace

std::vector<std::string> AgencyLeftLines(const Game& game) {
  const int name_column = game.roster.FindColumn("名称");
  std::vector<std::string> lines;
  for (int r = 0; r < game.roster.RowCount(); ++r)
    lines.push_back(game.roster.Cell(r, name_column));
  return lines;
}

std::vector<std::string> AgencyRightLines(const Game& game, int left_row) {
  const int name_column = game.roster.FindColumn("名称");
  std::vector<std::string> lines;
  // The lines follow MarriagePartnerRows, so a line number here is a place in that list and not a
  // roster row.
  for (int r : MarriagePartnerRows(game, left_row))
    lines.push_back(game.roster.Cell(r, name_column));
  return lines;
}

ChildTier TierOf(int64_t level_sum, int64_t growth_sum) {
  // V <= S and V > 1.5 S, kept in whole numbers.
  if (level_sum <= growth_sum) return ChildTier::kLow;
  // With a growth sum of 20, level sums 21 to 30 are middle and 31 is high, since 62 > 60.
  // Saturating products keep huge sums from wrapping.
  if (SatMul(2, level_sum) > SatMul(3, growth_sum)) return ChildTier::kHigh;
  return ChildTier::kMiddle;
}

std::string_view TierVerdict(ChildTier tier) {
  switch (tier) {
    case ChildTier::kLow:
      return kLowTierVerdict;
    case ChildTier::kMiddle:
      return kMiddleTierVerdict;
    case ChildTier::kHigh:
      return kHighTierVerdict;
  }
  return kLowTierVerdict;
}

// For parents' values 10 and 40, low gives their average 25, middle gives 40 + 2 + 3 = 45, and
// high gives 40 + 4 + 6 = 50. Above the low tier the child builds on the better parent, whichever
// of the two that is.
int64_t ChildGrowth(ChildTier tier, int64_t a, int64_t b) {
  const double hi = static_cast<double>(std::max(a, b));
  const double lo = static_cast<double>(std::min(a, b));
  switch (tier) {
    case ChildTier::kLow:
      return Trunc((static_cast<double>(a) + static_cast<double>(b)) / 2);
    case ChildTier::kMiddle:
      return Trunc(hi + lo / 20 + 3);
    case ChildTier::kHigh:
      return Trunc(hi + lo / 10 + 6);
  }
  return 0;
}

std::optional<std::string_view> SpecialClass(std::string_view class_a, std::string_view class_b) {
  for (const SpecialPair& p : kSpecialPairs)
    if (p.a == class_a && p.b == class_b) return p.child;
  return std::nullopt;
}

std::optional<std::string_view> SpecialClassSex(std::string_view child_class) {
  if (std::find(std::begin(kDaughters), std::end(kDaughters), child_class) != std::end(kDaughters))
    return "女";
  if (std::find(std::begin(kSons), std::end(kSons), child_class) != std::end(kSons)) return "男";
  return std::nullopt;
}

ChildPlan PlanChild(const Table& roster, int row_a, int row_b) {
  ChildPlan plan;
  const std::array<int64_t, 7> a = GrowthValues(Cell(roster, row_a, "能力值"));
  const std::array<int64_t, 7> b = GrowthValues(Cell(roster, row_b, "能力值"));
  for (std::size_t k = 0; k < a.size(); ++k)
    plan.growth_sum = SatSum({plan.growth_sum, a[k], b[k]});
  plan.level_sum = SatAdd(IntCell(roster, row_a, "等级"), IntCell(roster, row_b, "等级"));
  // The growth loop below depends on the tier, and the tier needs both finished sums, so the
  // values are walked twice.
  plan.tier = TierOf(plan.level_sum, plan.growth_sum);
  std::vector<std::string> values;
  for (std::size_t k = 0; k < a.size(); ++k) {
    plan.growth[k] = ChildGrowth(plan.tier, a[k], b[k]);
    values.push_back(Str(plan.growth[k]));
  }
  plan.abilities = Join(values, ",");

  const std::string& class_a = Cell(roster, row_a, "职业");
  const std::string& class_b = Cell(roster, row_b, "职业");
  // A sum of 31 starts the child with parent B's class and 女, a sum of 32 with parent A's class
  // and 男.
  const bool even = plan.growth_sum % 2 == 0;
  plan.child_class = even ? class_a : class_b;
  plan.sex = even ? "男" : "女";
  // Must come before the sex lookup below: 法师 and 战士 at sum 30 start as 法师 and 男, turn into 菲特,
  // and so end as 女.
  if (plan.growth_sum % 10 == 0) {
    if (std::optional<std::string_view> special = SpecialClass(class_a, class_b))
      plan.child_class = std::string(*special);
  }
  // A special class is a named character of a fixed sex, however the child
  // came by it (even by inheriting it from a parent).
  if (std::optional<std::string_view> sex = SpecialClassSex(plan.child_class))
    plan.sex = std::string(*sex);
  return plan;
}

std::string MarriageQuestion(const ChildPlan& plan) {
  std::string text = std::string(TierVerdict(plan.tier)) +
                     "\r\n注意:结婚生子后就会退休了(解雇)\r\n"
                     "注意:退休的时候该角色身上所有装备会一起带走,请先卸载装备,装备丢失概不负责!"
                     "\r\n\r\n生育后代的职业为:" +
                     plan.child_class + "\r\n生育后代的性别:" + plan.sex + "\r\n" +
                     GrowthLinesText(plan.abilities);
  // The last grade line's break would only add an empty line to the box.
  if (text.ends_with("\r\n")) text.resize(text.size() - 2);
  return text;
}

std::optional<std::string_view> MarriageRefusal(const Game& game, int row_a, int row_b) {
  // Comes first because the sex cells are read by these row numbers; -1 is refused here too.
  if (!IsRosterRow(game, row_a) || !IsRosterRow(game, row_b)) return kNoPartnerMessage;
  if (row_a == row_b) return kSamePartnerMessage;
  const std::string& sex_a = Cell(game.roster, row_a, "性别");
  const std::string& sex_b = Cell(game.roster, row_b, "性别");
  if (sex_a == "男" && sex_b == "男") return kTwoMenMessage;
  if (sex_a == "女" && sex_b == "女") return kTwoWomenMessage;
  return std::nullopt;
}

}  // namespace tolvarn
