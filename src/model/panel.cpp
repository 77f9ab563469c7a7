/*
 * Builds the character panel's text from table rows and decides which row it shows.
 * CharacterPanelText checks the row and picks the builder for the tab; the builders read the cells
 * and the figures of model/stats.h afresh on each call, so no text is kept here. The two tab
 * cycles share one enum, and the marriage functions turn a place in a filtered list back into a
 * roster row.
 */
#include "model/panel.h"

#include <array>
#include <optional>

#include "model/game.h"
#include "model/grades.h"
#include "model/saturating.h"
#include "model/stats.h"
#include "model/text.h"

namespace tolvarn {
namespace {

bool HasRow(const Table& table, int row) { return row >= 0 && row < table.RowCount(); }

// Element i of a comma list as a number; a missing element reads 0.
int64_t Element(const std::vector<std::string>& list, std::size_t i) {
  return i < list.size() ? ToInt(list[i]) : 0;
}

// 暴击 is shown as stored, 血量 and 速度 with level and ability applied, and the four trained stats with
// their trained percentage as well. Equipment is not in these figures; EquipmentText shows it
// apart.
std::string AttributesText(const Game& game, const Table& t, int row) {
  int64_t level = IntCell(t, row, "等级");
  std::string text;
  text += "职业:" + Cell(t, row, "职业") + "\r\n";
  text += "等级:" + Str(level) + "\r\n";
  text += "经验:" + Str(IntCell(t, row, "经验")) + "/" + Str(NextLevelExperience(level)) + "\r\n";
  text += "性别:" + Cell(t, row, "性别") + "\r\n";
  text += "暴击:" + Str(IntCell(t, row, "暴击")) + "\r\n";
  text += "血量:" + Str(LeveledStat(game.classes, t, row, "血量")) + "\r\n";
  for (std::string_view stat : {"攻击", "防御", "命中", "闪避"})
    text += std::string(stat) + ":" + Str(TrainedStat(game.classes, t, row, stat)) + "\r\n";
  text += "速度:" + Str(LeveledStat(game.classes, t, row, "速度")) + "\r\n";
  return text;
}

std::string SkillsText(const Game& game, const Table& t, int row) {
  // Elements 0-3 are the levels of the four passives, elements 4-9 those of the six class skills.
  // A short list shows 0 for the rest.
  std::vector<std::string> levels = Split(Cell(t, row, "技能等级"), ",");
  std::string text = "技能点:" + Str(AvailableSkillPoints(t, row)) + "\r\n";
  static constexpr std::array<std::string_view, 4> kPassive = {"攻击", "防御", "命中", "闪避"};
  for (std::size_t i = 0; i < kPassive.size(); ++i)
    text += std::string(kPassive[i]) + "Lv:" + Str(Element(levels, i)) + "\r\n";
  int class_row = game.classes.FindRow(Cell(t, row, "职业"));
  const std::array<int, 6> skill_columns = ColumnsOf<ClassColumns>(game.classes).skills;
  // n counts skills from 1, after the four passives: skill 5 takes its name from skill_columns[0]
  // and its level from element 4, skill 10 from skill_columns[5] and element 9.
  for (int n = 5; n <= 10; ++n) {
    text += game.classes.Cell(class_row, skill_columns[static_cast<std::size_t>(n - 5)]) +
            "Lv:" + Str(Element(levels, static_cast<std::size_t>(n - 1))) + "\r\n";
  }
  return text;
}

std::string EquipmentText(const Table& t, int row) {
  EquipmentBonuses e = SumEquipment(t, row);
  return "装备附加属性:\r\n血量" + Str(e[kBonusHp]) + "\r\n攻击" + Str(e[kBonusAttack]) +
         "\r\n防御" + Str(e[kBonusDefence]) + "\r\n命中" + Str(e[kBonusHit]) + "\r\n闪避" +
         Str(e[kBonusDodge]) + "\r\n速度" + Str(e[kBonusSpeed]) + "\r\n暴击率" +
         Str(e[kBonusCritChance]) + "\r\n暴击伤害" + Str(e[kBonusCritDamage]) + "%";
}

}  // namespace

std::string_view TabCaption(PanelTab tab) {
  switch (tab) {
    case PanelTab::kAttributes:
      return "人物属性(点击切换)";
    case PanelTab::kSkills:
      return "技能属性(点击切换)";
    case PanelTab::kEquipment:
      return "装备属性(点击切换)";
    case PanelTab::kGrowth:
      return "人物成长(点击切换)";
  }
  return "";
}

std::optional<PanelTab> TabFromCaption(std::string_view caption) {
  // Compares with TabCaption's own texts, so the two directions cannot drift apart. The match is
  // exact; other text gives nullopt.
  for (PanelTab tab :
       {PanelTab::kAttributes, PanelTab::kSkills, PanelTab::kEquipment, PanelTab::kGrowth})
    if (TabCaption(tab) == caption) return tab;
  return std::nullopt;
}

PanelTab NextMainTab(PanelTab tab) {
  switch (tab) {
    case PanelTab::kAttributes:
      return PanelTab::kSkills;
    case PanelTab::kSkills:
      return PanelTab::kEquipment;
    case PanelTab::kEquipment:
      return PanelTab::kGrowth;
    case PanelTab::kGrowth:
      return PanelTab::kAttributes;
  }
  return PanelTab::kAttributes;
}

PanelTab NextMarriageTab(PanelTab tab) {
  switch (tab) {
    case PanelTab::kAttributes:
      return PanelTab::kSkills;
    case PanelTab::kSkills:
      return PanelTab::kEquipment;
    // 人物成长 is not in this cycle, so it goes back to the first tab just as 装备属性 does.
    default:
      return PanelTab::kAttributes;
  }
}

// A level rises when 经验 passes 3 × 等级², so that is the number the panel shows.
int64_t NextLevelExperience(int64_t level) {
  // Damaged data may hold any number: a square too large stays at the limit.
  return SatMul(3, SatMul(level, level));
}

// Level 23 with "1,0,2" gives 23 / 5 = 4 points, less 3 spent, so 1. The result is negative when
// more is spent than the level grants, so callers test for at least 1, not for nonzero.
int64_t AvailableSkillPoints(const Table& table, int row) {
  int64_t spent = 0;
  for (const std::string& v : Split(Cell(table, row, "技能等级"), ",")) {
    const std::optional<int64_t> sum = CheckedAdd(spent, ToInt(v));
    if (!sum) return 0;  // damaged: nothing to spend
    spent = *sum;
  }
  return SatSub(IntCell(table, row, "等级") / 5, spent);
}

std::string CharacterPanelText(const Game& game, const Table& table, int row, PanelTab tab) {
  // AttributesText, SkillsText and EquipmentText do not check the row themselves and rely on this
  // test.
  if (!HasRow(table, row)) return "";
  switch (tab) {
    case PanelTab::kAttributes:
      return AttributesText(game, table, row);
    case PanelTab::kSkills:
      return SkillsText(game, table, row);
    case PanelTab::kEquipment:
      return EquipmentText(table, row);
    case PanelTab::kGrowth:
      return GrowthText(table, row);
  }
  return "";
}

bool PlusColumnVisible(const Table& table, int row, PanelTab tab) {
  // The row is tested before the points are counted, so no cell of a row outside the table is
  // read.
  return tab == PanelTab::kSkills && HasRow(table, row) && AvailableSkillPoints(table, row) >= 1;
}

std::string PlusColumnText() {
  // Matches SkillsText line for line: the empty line stands for 技能点, then come four passives and
  // six class skills. A line added there needs one here.
  std::string text = "\r\n";
  for (int i = 0; i < 10; ++i) text += "+\r\n";
  return text;
}

PanelSource MainPanelSource(const Game& game, int selection, bool team_view) {
  const Table& table = team_view ? game.battlefield : game.roster;
  // The team view is bounded by kTeamRows, not by the battlefield's row count. An invalid
  // selection keeps the table but gives row -1, for which CharacterPanelText returns "".
  int limit = team_view ? kTeamRows : table.RowCount();
  if (selection < 0 || selection >= limit) return {&table, -1};
  return {&table, selection};
}

std::vector<int> MarriagePartnerRows(const Game& game, int left_row) {
  std::vector<int> rows;
  if (!HasRow(game.roster, left_row)) return rows;
  const int sex_column = game.roster.FindColumn("性别");
  const std::string& sex = game.roster.Cell(left_row, sex_column);
  // The left character is never listed, since its own 性别 equals itself. The reference to its cell
  // stays good because the loop only reads the roster.
  for (int r = 0; r < game.roster.RowCount(); ++r)
    if (game.roster.Cell(r, sex_column) != sex) rows.push_back(r);
  return rows;
}

int MarriagePartnerRow(const Game& game, int left_row, int right_index) {
  // The list is worked out again on each call, so right_index counts in the roster as it is now.
  // If the 性别 cells read a, b, a, b and the left row is 0, the list is {1, 3} and index 1 means
  // row 3.
  std::vector<int> rows = MarriagePartnerRows(game, left_row);
  if (right_index < 0 || right_index >= static_cast<int>(rows.size())) return -1;
  return rows[static_cast<std::size_t>(right_index)];
}

}  // namespace tolvarn
