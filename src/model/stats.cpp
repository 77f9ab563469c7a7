/*
 * Works out a character's levelled, trained and equipped figures from text cells. Leveled and
 * Trained hold the two formulas, and both the lookups by stat name and those by StatColumns end in
 * them, so callers get the same numbers either way. StatColumnsFor keeps the column numbers
 * between calls, and ComputeEffectiveStats adds the sums of SumEquipment. Only the Refresh
 * functions write to a table: they put the class values into the base cells that the formulas
 * read, so new class data has no effect until they run.
 */
#include "model/stats.h"

#include <algorithm>
#include <charconv>
#include <optional>

#include "model/game.h"
#include "model/saturating.h"
#include "model/tables.h"
#include "model/text.h"

namespace tolvarn {

namespace {

// The numbers of the first N pieces of text split at ",", 0 for a missing one.
template <std::size_t N>
std::array<int64_t, N> ListInts(std::string_view text) {
  std::array<int64_t, N> values{};
  std::size_t start = 0;
  // start may equal the size, so an empty piece after a last comma is still read. Past the final
  // piece start is size + 1, which ends the loop and leaves zeros: "3,,5" with N = 4 gives 3, 0,
  // 5, 0.
  for (std::size_t i = 0; i < N && start <= text.size(); ++i) {
    std::size_t end = text.find(',', start);
    if (end == std::string_view::npos) end = text.size();
    values[i] = ReadInt(text.substr(start, end - start));
    start = end + 1;
  }
  return values;
}

// Piece `index` of text split at sep, as a number (what ToInt(Split(text,
// sep)[index]) reads, without building the pieces); 0 when there is no such piece.
int64_t PieceInt(std::string_view text, char sep, std::size_t index) {
  std::size_t start = 0;
  // Skips one separator per step. In "3,8,5" index 2 starts at position 4 and reads 5; index 3
  // finds no third comma and gives 0.
  for (std::size_t i = 0; i < index; ++i) {
    std::size_t next = text.find(sep, start);
    if (next == std::string_view::npos) return 0;
    start = next + 1;
  }
  std::size_t end = text.find(sep, start);
  return ReadInt(
      text.substr(start, end == std::string_view::npos ? text.size() - start : end - start));
}

int64_t Leveled(int64_t base, int64_t ability, int64_t level) {
  // Ability and level become doubles before they are added, so huge values cannot overflow an
  // integer. Base 100, ability 10 and level 15 give 100 × 1.5 = 150.
  return Trunc(static_cast<double>(base) *
               (1.0 + (static_cast<double>(ability) + static_cast<double>(level)) / 50.0));
}

int64_t Trained(int64_t leveled, int64_t trained) {
  // Starts from the already truncated levelled figure, so fractions are dropped twice: 33 with
  // trained 10 is 36.3, hence 36. Merging the two formulas would change results.
  return Trunc(static_cast<double>(leveled) * (1.0 + static_cast<double>(trained) / 100.0));
}

// The ability index of a base stat: its class-table column − 1.
int64_t AbilityOf(const Table& classes, std::string_view abilities, std::string_view stat) {
  // A stat in class column 3 reads ability element 2. A negative index means the stat has no
  // ability, which counts as 0.
  int k = classes.FindColumn(stat) - 1;
  return k >= 0 ? PieceInt(abilities, ',', static_cast<std::size_t>(k)) : 0;
}

constexpr std::array<std::string_view, 4> kTrained = {"攻击", "防御", "命中", "闪避"};

// The place of a stat in kBaseStats; kBaseStats.size() for another header.
std::size_t BaseStatIndex(std::string_view stat) {
  std::size_t i = 0;
  while (i < kBaseStats.size() && kBaseStats[i] != stat) ++i;
  return i;
}

// The place of a stat in kTrained (技能等级 elements 0-3); kTrained.size() for others.
std::size_t TrainedIndex(std::string_view stat) {
  std::size_t j = 0;
  while (j < kTrained.size() && kTrained[j] != stat) ++j;
  return j;
}

}  // namespace

int64_t LeveledStat(const Table& classes, const Table& table, int row, std::string_view stat) {
  const std::size_t i = BaseStatIndex(stat);
  // The seven base stats use the kept columns; another header is looked up by name and goes
  // through the same formula.
  if (i < kBaseStats.size()) return LeveledStat(StatColumnsFor(classes, table), table, row, i);
  return Leveled(IntCell(table, row, stat), AbilityOf(classes, Cell(table, row, "能力值"), stat),
                 IntCell(table, row, "等级"));
}

int64_t TrainedLevel(const Table& table, int row, std::string_view stat) {
  const std::size_t j = TrainedIndex(stat);
  return j < kTrained.size() ? PieceInt(Cell(table, row, "技能等级"), ',', j) : 0;
}

int64_t TrainedStat(const Table& classes, const Table& table, int row, std::string_view stat) {
  const std::size_t i = BaseStatIndex(stat), j = TrainedIndex(stat);
  if (i == kBaseStats.size())
    return Trained(LeveledStat(classes, table, row, stat), TrainedLevel(table, row, stat));
  const StatColumns& c = StatColumnsFor(classes, table);
  // A base stat outside kTrained, such as 血量, gets 0 percent and so keeps its levelled value.
  const int64_t trained = j < kTrained.size() ? PieceInt(table.Cell(row, c.trained), ',', j) : 0;
  return Trained(LeveledStat(c, table, row, i), trained);
}

SlotColumns SlotColumnsOf(const Table& table) {
  SlotColumns columns{};
  for (std::size_t i = 0; i < kSlotColumns.size(); ++i)
    columns[i] = table.FindColumn(kSlotColumns[i]);
  return columns;
}

EquipmentBonuses SumEquipment(const Table& table, int row, const SlotColumns& slots) {
  EquipmentBonuses sums{};
  for (int column : slots) {
    std::string_view item = table.Cell(row, column);
    if (std::count(item.begin(), item.end(), ',') < 10) continue;  // fewer than 11 fields
    // Pieces count from 0, so sums[0] takes the fourth field and sums[7] the eleventh, the last
    // one the check above guarantees.
    for (std::size_t i = 0; i < 8; ++i) sums[i] = SatAdd(sums[i], PieceInt(item, ',', i + 3));
  }
  return sums;
}

EquipmentBonuses SumEquipment(const Table& table, int row) {
  return SumEquipment(table, row, SlotColumnsOf(table));
}

std::string EquipmentBonusText(const EquipmentBonuses& sums) {
  std::string text;
  text.reserve(sums.size() * 4);
  // The longest int64_t takes 20 characters with its sign, so to_chars cannot run out of room and
  // ec needs no check. It writes no ending zero, hence the append by range.
  char digits[24];
  for (int64_t v : sums) {
    auto [end, ec] = std::to_chars(digits, digits + sizeof digits, v);
    text.append(digits, end);
    text += '|';
  }
  return text;
}

std::string EquipmentBonusText(const Table& table, int row) {
  return EquipmentBonusText(SumEquipment(table, row));
}

EquipmentBonuses ParseBonusText(std::string_view text) {
  EquipmentBonuses b{};
  std::size_t start = 0;
  // Stops after eight pieces, so the empty piece behind the last "|" of EquipmentBonusText is not
  // read.
  for (std::size_t i = 0; i < b.size() && start <= text.size(); ++i) {
    std::size_t end = text.find('|', start);
    if (end == std::string_view::npos) end = text.size();
    b[i] = ReadInt(text.substr(start, end - start));
    start = end + 1;
  }
  return b;
}

StatColumns::StatColumns(const Table& classes, const Table& table)
    : level(table.FindColumn("等级")),
      abilities(table.FindColumn("能力值")),
      trained(table.FindColumn("技能等级")),
      class_name(table.FindColumn("职业")) {
  for (std::size_t i = 0; i < kBaseStats.size(); ++i) {
    base[i] = table.FindColumn(kBaseStats[i]);
    class_base[i] = classes.FindColumn(kBaseStats[i]);
    // The order of the class table's columns fixes which ability element belongs to a stat: column
    // 1 is element 0. Moving those columns changes the meaning of stored 能力值 texts.
    ability[i] = class_base[i] - 1;
  }
}

const StatColumns& StatColumnsFor(const Table& classes, const Table& table) {
  struct Kept {
    uint64_t classes = 0, table = 0;
    std::optional<StatColumns> columns;
  };
  // One entry per thread, so no lock is needed. A call with other layouts overwrites it in place,
  // and a reference returned earlier then shows the new columns; do not hold one across such a
  // call.
  thread_local Kept kept;
  if (!kept.columns || kept.classes != classes.layout() || kept.table != table.layout()) {
    kept.columns.emplace(classes, table);
    kept.classes = classes.layout();
    kept.table = table.layout();
  }
  return *kept.columns;
}

int64_t LeveledStat(const StatColumns& c, const Table& table, int row, std::size_t stat) {
  // stat must be below kBaseStats.size(); it is not checked here.
  const int k = c.ability[stat];
  const int64_t a =
      k >= 0 ? PieceInt(table.Cell(row, c.abilities), ',', static_cast<std::size_t>(k)) : 0;
  return Leveled(ReadInt(table.Cell(row, c.base[stat])), a, ReadInt(table.Cell(row, c.level)));
}

EffectiveStats ComputeEffectiveStats(const StatColumns& c, const Table& table, int row,
                                     const EquipmentBonuses& e) {
  // 能力值, 等级 and 技能等级 are read once for all seven stats.
  constexpr std::size_t kAbilities = 16;
  const std::string& ability_text = table.Cell(row, c.abilities);
  const std::array<int64_t, kAbilities> abilities = ListInts<kAbilities>(ability_text);
  const std::array<int64_t, 4> trained = ListInts<4>(table.Cell(row, c.trained));
  const int64_t level = ReadInt(table.Cell(row, c.level));
  auto leveled = [&](std::size_t stat) {
    const int k = c.ability[stat];
    const std::size_t i = static_cast<std::size_t>(k);
    // Elements past the sixteen read ahead are fetched from the text, so a stat far to the right
    // in the class table still gets its ability.
    const int64_t a = k < 0 ? 0 : i < kAbilities ? abilities[i] : PieceInt(ability_text, ',', i);
    return Leveled(ReadInt(table.Cell(row, c.base[stat])), a, level);
  };
  // kBaseStats: 血量 攻击 防御 暴击 命中 闪避 速度; the trained ones are 攻击 防御 命中 闪避.
  auto trained_stat = [&](std::size_t stat, std::size_t j) {
    // The two indexes differ because 暴击 sits between 防御 and 命中 in kBaseStats: 命中 is stat 4 but
    // trained element 2.
    return Trained(leveled(stat), trained[j]);
  };
  EffectiveStats s;
  s.max_hp = SatAdd(leveled(0), e[kBonusHp]);
  // Base 100, ability 10, level 15, trained 50 and a bonus of 7 give 150, then 225, then 232. The
  // bonus comes last, so neither level nor training multiplies it.
  s.attack = SatAdd(trained_stat(1, 0), e[kBonusAttack]);
  s.defence = SatAdd(trained_stat(2, 1), e[kBonusDefence]);
  s.hit = SatAdd(trained_stat(4, 2), e[kBonusHit]);
  s.dodge = SatAdd(trained_stat(5, 3), e[kBonusDodge]);
  // Read straight from the cell: level, ability and training do not raise 暴击.
  s.crit_chance = SatAdd(ReadInt(table.Cell(row, c.base[3])), e[kBonusCritChance]);
  s.speed = leveled(6);
  return s;
}

EffectiveStats ComputeEffectiveStats(const Table& classes, const Table& table, int row,
                                     const EquipmentBonuses& e) {
  return ComputeEffectiveStats(StatColumnsFor(classes, table), table, row, e);
}

void RefreshBaseStatsRow(const Table& classes, Table& table, int row) {
  const StatColumns& c = StatColumnsFor(classes, table);
  // The class is found by the row's 职业 text. The cells receive plain class values without level or
  // training, so running this again does not compound anything.
  const int class_row = classes.FindRow(table.Cell(row, c.class_name));
  for (std::size_t i = 0; i < kBaseStats.size(); ++i)
    table.SetCell(row, c.base[i], classes.Cell(class_row, c.class_base[i]));
}

void RefreshBaseStats(Game& game) {
  // Roster and battlefield rows each hold base cells of their own, and the formulas read only the
  // row they are given, so both tables need the copy.
  for (int r = 0; r < game.roster.RowCount(); ++r)
    RefreshBaseStatsRow(game.classes, game.roster, r);
  for (int r = 0; r < game.battlefield.RowCount(); ++r)
    RefreshBaseStatsRow(game.classes, game.battlefield, r);
}

}  // namespace tolvarn
