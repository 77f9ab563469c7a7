// Small games for the save and load tests: a class table and characters
// with equipment, filled through the tables' headers.
#pragma once

#include <string>

#include "model/game.h"
#include "model/text.h"

namespace tolvarn::testing {

inline void AddClass(Game& game, const std::string& name, int hp) {
  int r = game.classes.AppendRow();
  SetCell(game.classes, r, "职业", name);
  SetIntCell(game.classes, r, "血量", hp);
  SetIntCell(game.classes, r, "攻击", hp / 10);
  SetIntCell(game.classes, r, "防御", 5);
  SetIntCell(game.classes, r, "暴击", 3);
  SetIntCell(game.classes, r, "命中", 90);
  SetIntCell(game.classes, r, "闪避", 8);
  SetIntCell(game.classes, r, "速度", 20);
}

// The comma form of an item, 17 fields.
inline std::string ItemText(const std::string& name, int attack) {
  return name + ",3,战士,0," + std::to_string(attack) + ",2,1,1,0,0,0,男,,,,77,1";
}

inline void SetCharacter(Table& t, int row, const std::string& name, const std::string& job,
                         const std::string& sex, int level, int slots_filled) {
  SetCell(t, row, "名称", name);
  SetIntCell(t, row, "等级", level);
  SetCell(t, row, "职业", job);
  SetCell(t, row, "性别", sex);
  SetCell(t, row, "能力值", "1,2,3,4,5,6,7");
  SetCell(t, row, "技能等级", std::string(kFreshSkillLevels));
  SetIntCell(t, row, "经验", level * 100);
  for (int i = 0; i < slots_filled && i < static_cast<int>(kSlotColumns.size()); ++i)
    SetCell(t, row, kSlotColumns[i], ItemText(std::string(kSlotColumns[i]) + name, i + 1));
}

inline void AddItem(Table& items, const std::string& name, int attack) {
  std::vector<std::string> fields = Split(ItemText(name, attack), ",");
  items.SetRow(items.AppendRow(), fields);
}

// Classes 战士 and 法师, so base stats can be refreshed.
inline void AddClasses(Game& game) {
  AddClass(game, "战士", 300);
  AddClass(game, "法师", 180);
}

// A game of the largest kind a player reaches: `roster` reserve characters,
// nine team members with all eight slots filled, `items` loose items.
inline void FillGame(Game& game, int roster, int items) {
  AddClasses(game);
  for (int i = 0; i < roster; ++i)
    SetCharacter(game.roster, game.roster.AppendRow(), "后备" + std::to_string(i),
                 i % 2 ? "法师" : "战士", i % 2 ? "女" : "男", 10 + i, i % 9);
  for (int slot = 0; slot < kTeamRows; ++slot)
    SetCharacter(game.battlefield, slot, "队员" + std::to_string(slot), "战士", "男", 50 + slot, 8);
  for (int i = 0; i < items; ++i) AddItem(game.items, "宝物" + std::to_string(i), i);
  SetInfoInt(game.info, kInfoCopper, 123456);
  SetInfoInt(game.info, kInfoDiamonds, 789);
  SetInfoInt(game.info, kInfoStory, 42);
  SetInfoInt(game.info, kInfoTutorial, 3);
  SetInfo(game.info, kInfoSignIn, "2024-05-01");
  SetInfoInt(game.info, kInfoAutoBattles, 30);
  SetInfoInt(game.info, kInfoVersion, 13);
  SetInfo(game.info, kInfoReserved11, "保留");
}

}  // namespace tolvarn::testing
