#include "model/stats.h"

#include "model/game.h"
#include "model/tables.h"
#include "model/text.h"

namespace tolvarn {

int64_t LeveledStat(const Table& classes, const Table& table, int row, std::string_view stat) {
  std::vector<std::string> abilities = Split(Cell(table, row, "能力值"), ",");
  int k = classes.FindColumn(stat) - 1;
  int64_t a = (k >= 0 && k < static_cast<int>(abilities.size()))
                  ? ToInt(abilities[static_cast<std::size_t>(k)])
                  : 0;
  double base = static_cast<double>(IntCell(table, row, stat));
  double level = static_cast<double>(IntCell(table, row, "等级"));
  return Trunc(base * (1.0 + (static_cast<double>(a) + level) / 50.0));
}

int64_t TrainedLevel(const Table& table, int row, std::string_view stat) {
  static constexpr std::array<std::string_view, 4> kTrained = {"攻击", "防御", "命中", "闪避"};
  for (std::size_t j = 0; j < kTrained.size(); ++j) {
    if (kTrained[j] != stat) continue;
    std::vector<std::string> levels = Split(Cell(table, row, "技能等级"), ",");
    return j < levels.size() ? ToInt(levels[j]) : 0;
  }
  return 0;
}

int64_t TrainedStat(const Table& classes, const Table& table, int row, std::string_view stat) {
  double leveled = static_cast<double>(LeveledStat(classes, table, row, stat));
  double t = static_cast<double>(TrainedLevel(table, row, stat));
  return Trunc(leveled * (1.0 + t / 100.0));
}

EquipmentBonuses SumEquipment(const Table& table, int row) {
  EquipmentBonuses sums{};
  for (std::string_view slot : kSlotColumns) {
    std::vector<std::string> fields = Split(Cell(table, row, slot), ",");
    if (fields.size() < 11) continue;
    for (int i = 0; i < 8; ++i)
      sums[static_cast<std::size_t>(i)] += ToInt(fields[static_cast<std::size_t>(i + 3)]);
  }
  return sums;
}

std::string EquipmentBonusText(const Table& table, int row) {
  std::string text;
  for (int64_t v : SumEquipment(table, row)) text += Str(v) + "|";
  return text;
}

EquipmentBonuses ParseBonusText(std::string_view text) {
  EquipmentBonuses b{};
  std::vector<std::string> parts = Split(text, "|");
  for (std::size_t i = 0; i < b.size() && i < parts.size(); ++i) b[i] = ToInt(parts[i]);
  return b;
}

EffectiveStats ComputeEffectiveStats(const Table& classes, const Table& table, int row,
                                     const EquipmentBonuses& e) {
  EffectiveStats s;
  s.max_hp = LeveledStat(classes, table, row, "血量") + e[kBonusHp];
  s.attack = TrainedStat(classes, table, row, "攻击") + e[kBonusAttack];
  s.defence = TrainedStat(classes, table, row, "防御") + e[kBonusDefence];
  s.hit = TrainedStat(classes, table, row, "命中") + e[kBonusHit];
  s.dodge = TrainedStat(classes, table, row, "闪避") + e[kBonusDodge];
  s.crit_chance = IntCell(table, row, "暴击") + e[kBonusCritChance];
  s.speed = LeveledStat(classes, table, row, "速度");
  return s;
}

void RefreshBaseStatsRow(const Table& classes, Table& table, int row) {
  int class_row = classes.FindRow(Cell(table, row, "职业"));
  for (std::string_view stat : {"血量", "攻击", "防御", "暴击", "命中", "闪避", "速度"})
    SetCell(table, row, stat, Cell(classes, class_row, stat));
}

void RefreshBaseStats(Game& game) {
  for (int r = 0; r < game.roster.RowCount(); ++r)
    RefreshBaseStatsRow(game.classes, game.roster, r);
  for (int r = 0; r < game.battlefield.RowCount(); ++r)
    RefreshBaseStatsRow(game.classes, game.battlefield, r);
}

}  // namespace tolvarn
