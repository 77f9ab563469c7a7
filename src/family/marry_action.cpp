#include "family/marry_action.h"

#include <algorithm>

#include "family/marriage.h"
#include "model/stats.h"
#include "model/tables.h"
#include "world/names.h"

namespace tolvarn {
namespace {

std::vector<std::string> RowOf(const Table& table, int row) {
  if (row < 0 || row >= table.RowCount()) return {};
  return table.Row(row);
}

}  // namespace

MarryAndBreed::MarryAndBreed(const Game& game, int row_a, int row_b)
    : row_a_(row_a),
      row_b_(row_b),
      parent_a_(RowOf(game.roster, row_a)),
      parent_b_(RowOf(game.roster, row_b)) {}

Verdict MarryAndBreed::Check(const Game& game) const {
  if (std::optional<std::string_view> refusal = MarriageRefusal(game, row_a_, row_b_))
    return Verdict::Refuse(std::string(*refusal));
  // Someone else changed the roster since the selection was made.
  if (RowOf(game.roster, row_a_) != parent_a_ || RowOf(game.roster, row_b_) != parent_b_)
    return Verdict::Refuse();
  if (Verdict v = Confirm(agreed_, MarriageQuestion(PlanChild(game.roster, row_a_, row_b_)));
      !v.go())
    return v;
  // Agreed: the child must have a name, so its box has no cancel and an empty
  // input (or one a script could not give) asks again.
  Verdict ask_name = Verdict::AskRequiredText(std::string(kNamePrompt));
  if (name_.pending() || !*name_ || (*name_)->empty()) return ask_name;
  // Say why, then the box again.
  if (std::optional<std::string_view> refusal = NameRefusal(game, **name_))
    return std::move(ask_name).After(std::string(*refusal));
  return Verdict::Go();
}

Outcome MarryAndBreed::Execute(Game& game) {
  const std::string& name = **name_;
  const ChildPlan plan = PlanChild(game.roster, row_a_, row_b_);
  // The later row first, so the earlier one keeps its index.
  game.roster.DeleteRow(std::max(row_a_, row_b_));
  game.roster.DeleteRow(std::min(row_a_, row_b_));
  const int child = game.roster.AppendRow();
  SetCell(game.roster, child, "名称", name);
  SetCell(game.roster, child, "等级", "1");
  SetCell(game.roster, child, "职业", plan.child_class);
  SetCell(game.roster, child, "性别", plan.sex);
  SetCell(game.roster, child, "能力值", plan.abilities);
  SetCell(game.roster, child, "技能等级", std::string(kFreshSkillLevels));
  SetCell(game.roster, child, "经验", "0");
  RefreshBaseStatsRow(game.classes, game.roster, child);
  child_row_ = child;
  return Outcome::Changed();
}

}  // namespace tolvarn
