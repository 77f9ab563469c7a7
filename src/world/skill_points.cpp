/*
 * Works on the 技能等级 text of a roster row, a comma-separated list in which entry k sits at index k
 * - 1. Both actions test the selection and the remembered target before they turn to the answer or
 * the charge, and Execute then rewrites the list. SpendableEntries applies the same level, cap and
 * point rules as SkillPointAction::Check, so a changed rule must be changed in both.
 */
#include "world/skill_points.h"

#include <string>
#include <vector>

#include "model/panel.h"
#include "model/tables.h"
#include "model/text.h"
#include "world/team.h"

namespace tolvarn {
namespace {

constexpr int kMaxSkillLevel = 10;

// The levels of a row. The game writes the list with a trailing ",", whose
// empty last piece is not an element.
std::vector<std::string> SkillLevels(const Game& game, int row) {
  std::vector<std::string> levels = Split(ConstCharacterRow(game.roster, row)["技能等级"], ",");
  if (!levels.empty() && levels.back().empty()) levels.pop_back();
  return levels;
}

// A list shorter than the entry reads as level 0, the same value SkillPointAction::Execute pads
// with.
int64_t LevelOf(const std::vector<std::string>& levels, int index) {
  return index < static_cast<int>(levels.size()) ? ToInt(levels[static_cast<std::size_t>(index)])
                                                 : 0;
}

bool AnyPointSpent(const Game& game, int row) {
  for (const std::string& level : SkillLevels(game, row))
    if (ToInt(level) != 0) return true;
  return false;
}

// Entry 5 needs level 25 and entry 10 needs 150. Entries 1-4 come out at 0 or below (entry 1 gives
// -75), so a level of 0 already meets them.
int64_t RequiredLevel(int entry) { return static_cast<int64_t>(entry - 4) * 25; }

}  // namespace

std::string SkillEntryName(const Game& game, int row, int entry) {
  static constexpr std::string_view kPassive[] = {"攻击", "防御", "命中", "闪避"};
  if (entry < 1) return "";
  if (entry <= 4) return std::string(kPassive[entry - 1]);
  int class_row = game.classes.FindRow(ConstCharacterRow(game.roster, row)["职业"]);
  // Entries 5-10 read skills[0] to skills[5]; a higher one finds its column by name, as entry 11
  // reads 技能11.
  if (entry > 10) return Cell(game.classes, class_row, "技能" + Str(entry));
  return game.classes.Cell(
      class_row, ColumnsOf<ClassColumns>(game.classes).skills[static_cast<std::size_t>(entry - 5)]);
}

// The selection must name an existing row before that row is read. The question comes last, so it
// is put only for a raise that has passed the other tests.
Verdict SkillPointAction::Check(const Game& game) const {
  if (!IsReserveSelection(game, selection_, team_view_))
    return Verdict::Refuse(std::string(kTeamCannotTrainMessage));
  // The empty first line and anything below the tenth "+" carry no entry.
  if (entry_ < 1 || entry_ > kSkillEntries) return Verdict::Refuse();
  if (!target_.Matches(game.roster)) return Verdict::Refuse(std::string(kTargetChangedMessage));
  if (ConstCharacterRow(game.roster, selection_).Int("等级") < RequiredLevel(entry_))
    return Verdict::Refuse("需要" + Str(RequiredLevel(entry_)) + "级才能学习该技能！");
  if (LevelOf(SkillLevels(game, selection_), entry_ - 1) >= kMaxSkillLevel)
    return Verdict::Refuse(std::string(kSkillFullMessage));
  // As where the window shows no "+": a point that is not there spends nothing.
  if (AvailableSkillPoints(game.roster, selection_) < 1) return Verdict::Refuse();
  return Confirm(answer_, "是否要提升" + SkillEntryName(game, selection_, entry_) + "等级?");
}

Outcome SkillPointAction::Execute(Game& game) {
  std::vector<std::string> levels = SkillLevels(game, selection_);
  // A short list is padded with zeros up to the entry: raising entry 4 of "2,1," gives "2,1,0,1,".
  // Only 技能等级 changes; no point counter is written here.
  if (static_cast<int>(levels.size()) < entry_)
    levels.resize(static_cast<std::size_t>(entry_), "0");
  levels[static_cast<std::size_t>(entry_ - 1)] =
      Str(ToInt(levels[static_cast<std::size_t>(entry_ - 1)]) + 1);
  std::string text;
  for (const std::string& level : levels) text += level + ",";
  CharacterRow(game.roster, selection_).Set("技能等级", text);
  return Outcome::Changed();
}

Verdict ResetSkillsAction::Check(const Game& game) const {
  if (!IsReserveSelection(game, selection_, team_view_)) return Verdict::Refuse();
  if (!target_.Matches(game.roster)) return Verdict::Refuse(std::string(kTargetChangedMessage));
  if (!AnyPointSpent(game, selection_)) return Verdict::Refuse(std::string(kNothingToResetMessage));
  return charge_.Check(game);
}

Outcome ResetSkillsAction::Execute(Game& game) {
  CharacterRow(game.roster, selection_).Set("技能等级", std::string(kFreshSkillLevels));
  charge_.Apply(game);
  return Outcome::Changed();
}

std::array<bool, kSkillEntries> SpendableEntries(const Game& game, int selection, bool team_view) {
  std::array<bool, kSkillEntries> entries{};
  // The array starts all false, so both early returns report nothing spendable; this one also
  // guards the row reads below.
  if (!IsReserveSelection(game, selection, team_view)) return entries;
  if (AvailableSkillPoints(game.roster, selection) < 1) return entries;
  const int64_t level = ConstCharacterRow(game.roster, selection).Int("等级");
  const std::vector<std::string> levels = SkillLevels(game, selection);
  for (int k = 1; k <= kSkillEntries; ++k)
    entries[static_cast<std::size_t>(k - 1)] =
        level >= RequiredLevel(k) && LevelOf(levels, k - 1) < kMaxSkillLevel;
  return entries;
}

bool AnySpendable(const std::array<bool, kSkillEntries>& entries) {
  for (bool e : entries)
    if (e) return true;
  return false;
}

std::string PlusMarks(const std::array<bool, kSkillEntries>& entries) {
  // The leading line break puts entry k on line k + 1: with only entry 2 spendable, the "+" stands
  // on the third line.
  std::string text = "\r\n";
  for (bool e : entries) text += e ? "+\r\n" : "\r\n";
  return text;
}

}  // namespace tolvarn
