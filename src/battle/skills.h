// A unit's class skills: the six skill slots of its class, the trained level
// of each, and the skill table row behind each name.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/game.h"

namespace tolvarn {

struct SkillData {
  std::string name;          // 名称
  int64_t chance = 0;        // 发动几率, percent
  double chance_growth = 0;  // 几率增幅, per level
  std::string area;          // 技能区域: "己方", "敌方" or anything else
  std::string targeting;     // 攻击方式
  int64_t power = 0;         // 等级伤害, percent
  double power_growth = 0;   // 伤害增幅, per level
  std::string effect_name;   // 技能特效
  std::string effect;        // 技能效果
};

// The skill table row named exactly name; nullopt for an unknown or empty name.
std::optional<SkillData> FindSkill(const Table& skills, std::string_view name);

struct LearnedSlot {
  int slot = 0;                    // 1-6
  int64_t level = 0;               // L > 0
  std::optional<SkillData> skill;  // nullopt: the name is not in the skill table
};
// Slots 1-6 of the row's class (技能5 … 技能10) whose level (技能等级 entries
// 5-10) is above 0, in slot order. A class missing from the class table has none.
std::vector<LearnedSlot> LearnedSlots(const Game& game, int row);

}  // namespace tolvarn
