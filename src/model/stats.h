// The derived numbers of a character: nothing here is stored back. The panel,
// the battle and the tools all call these same functions.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "model/table.h"
#include "model/text.h"

namespace tolvarn {

struct Game;

// ToInt (model/text.h), quicker for plain ASCII digits: the number reader of
// the stats and the battle's loading.
inline int64_t ReadInt(std::string_view text) {
  std::size_t i = 0;
  bool negative = false;
  if (!text.empty() && (text[0] == '-' || text[0] == '+')) {
    negative = text[0] == '-';
    i = 1;
  }
  // Plain ASCII digits that cannot overflow; anything else is ToInt's.
  if (text.size() - i > 18) return ToInt(text);
  int64_t value = 0;
  for (; i < text.size(); ++i) {
    const unsigned digit = static_cast<unsigned char>(text[i]) - static_cast<unsigned>('0');
    if (digit > 9) return ToInt(text);
    value = value * 10 + static_cast<int64_t>(digit);
  }
  return negative ? -value : value;
}

// The equipment sums, in the order 血量, 攻击, 防御, 命中, 闪避, 速度, 暴击率, 暴击伤害.
using EquipmentBonuses = std::array<int64_t, 8>;
enum BonusIndex {
  kBonusHp,
  kBonusAttack,
  kBonusDefence,
  kBonusHit,
  kBonusDodge,
  kBonusSpeed,
  kBonusCritChance,
  kBonusCritDamage
};

// trunc(base × (1 + (ability + level) / 50)) for one of the seven base stats;
// `classes` gives the ability index of the stat (its class-table column − 1).
int64_t LeveledStat(const Table& classes, const Table& table, int row, std::string_view stat);
// For 攻击, 防御, 命中, 闪避: trunc(LeveledStat × (1 + trained / 100)).
int64_t TrainedStat(const Table& classes, const Table& table, int row, std::string_view stat);
// The trained level (技能等级 element 0-3) of 攻击, 防御, 命中 or 闪避; 0 for others.
int64_t TrainedLevel(const Table& table, int row, std::string_view stat);

// Sums of item fields 4-11 over the eight slots; a slot counts only when it
// splits at "," into at least 11 elements.
EquipmentBonuses SumEquipment(const Table& table, int row);
// The same with the slots' columns found once (kSlotColumns' order).
using SlotColumns = std::array<int, 8>;
SlotColumns SlotColumnsOf(const Table& table);
EquipmentBonuses SumEquipment(const Table& table, int row, const SlotColumns& slots);
// The eight sums, each followed by "|".
std::string EquipmentBonusText(const Table& table, int row);
std::string EquipmentBonusText(const EquipmentBonuses& sums);
// The sums read back from a 战场属性 text (missing pieces read 0).
EquipmentBonuses ParseBonusText(std::string_view text);

// The values a combatant fights with: TrainedStat (LeveledStat for 血量 and
// 速度, the stored 暴击) plus its equipment bonus. The battle reads every one
// of them here. 速度 takes no equipment bonus.
struct EffectiveStats {
  int64_t max_hp = 0;
  int64_t attack = 0;
  int64_t defence = 0;
  int64_t hit = 0;
  int64_t dodge = 0;
  int64_t crit_chance = 0;
  int64_t speed = 0;
};
EffectiveStats ComputeEffectiveStats(const Table& classes, const Table& table, int row,
                                     const EquipmentBonuses& bonuses);

// The columns the stats are read from, found once for every row of a table.
struct StatColumns {
  StatColumns(const Table& classes, const Table& table);
  std::array<int, 7> base{};        // kBaseStats in the table
  std::array<int, 7> class_base{};  // kBaseStats in the class table
  std::array<int, 7> ability{};     // their index in 能力值 (class-table column − 1)
  int level = 0, abilities = 0, trained = 0, class_name = 0;  // class_name: the table's 职业
};
EffectiveStats ComputeEffectiveStats(const StatColumns& columns, const Table& table, int row,
                                     const EquipmentBonuses& bonuses);
// The columns for these two tables' layouts, found once and kept (per thread).
const StatColumns& StatColumnsFor(const Table& classes, const Table& table);
// LeveledStat of kBaseStats[stat].
int64_t LeveledStat(const StatColumns& columns, const Table& table, int row, std::size_t stat);

// Copies the class table's seven base values into every roster row, then every
// battlefield row (run after every load, so data changes reach owned characters).
void RefreshBaseStats(Game& game);
// The same for one row of one table (hiring, breeding).
void RefreshBaseStatsRow(const Table& classes, Table& table, int row);

}  // namespace tolvarn
