// The character panel: the texts of its tabs, the cycle of its two buttons,
// the skill "+" column and which table row a selection shows.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/table.h"

namespace tolvarn {

struct Game;

enum class PanelTab { kAttributes, kSkills, kEquipment, kGrowth };

// "人物属性(点击切换)", "技能属性(点击切换)", "装备属性(点击切换)", "人物成长(点击切换)":
// the caption of the cycling button names the tab shown.
std::string_view TabCaption(PanelTab tab);
std::optional<PanelTab> TabFromCaption(std::string_view caption);
// 切换显示 on the character page: 人物属性 → 技能属性 → 装备属性 → 人物成长 → 人物属性.
PanelTab NextMainTab(PanelTab tab);
// 切换显示1 on the marriage page has no growth tab: 人物属性 → 技能属性 → 装备属性 → 人物属性.
PanelTab NextMarriageTab(PanelTab tab);

// The experience a level must pass to rise (the threshold of the level-up).
int64_t NextLevelExperience(int64_t level);
// trunc(level / 5) − the sum of every element of 技能等级.
int64_t AvailableSkillPoints(const Table& table, int row);

// The whole text of one tab for a row of the roster or of the battlefield
// (they share the first 22 columns); every line ends with "\r\n" except on
// the equipment tab. "" for a row the table does not have.
std::string CharacterPanelText(const Game& game, const Table& table, int row, PanelTab tab);
// The "+" column beside the skills tab: shown when at least one point is available.
bool PlusColumnVisible(const Table& table, int row, PanelTab tab);
// The "+" column's text: an empty first line, then ten "+".
std::string PlusColumnText();

// Where a panel reads from: a table of the game and a row (-1: nothing to show).
struct PanelSource {
  const Table* table = nullptr;
  int row = -1;
};
// The character page: the battle-team row equal to the selection in the team
// view, else the roster row equal to it.
PanelSource MainPanelSource(const Game& game, int selection, bool team_view);
// The marriage page's right list: the roster rows whose 性别 differs from the
// left selection's, in roster order (empty when the left has no valid row).
std::vector<int> MarriagePartnerRows(const Game& game, int left_row);
// The roster row of the index-th such character, or -1.
int MarriagePartnerRow(const Game& game, int left_row, int right_index);

}  // namespace tolvarn
