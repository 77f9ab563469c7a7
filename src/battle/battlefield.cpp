#include "battle/battlefield.h"

#include <algorithm>

#include "model/text.h"

namespace tolvarn {

int64_t CurrentHp(const Table& battlefield, int row) {
  return IntCell(battlefield, row, "当前血量");
}

void SetCurrentHp(Table& battlefield, int row, int64_t hp) {
  SetIntCell(battlefield, row, "当前血量", hp);
}

bool AnyLiving(const Table& battlefield, int base) {
  for (int r = base; r < base + kSideRows; ++r)
    if (IsLiving(battlefield, r)) return true;
  return false;
}

int64_t Progress(const Table& battlefield, int row) {
  return IntCell(battlefield, row, "进攻进度条");
}

void SetProgress(Table& battlefield, int row, int64_t progress) {
  SetIntCell(battlefield, row, "进攻进度条", progress);
}

int LineFirstRow(int line) { return line <= 3 ? 3 * (line - 1) : kEnemyBase + 3 * (line - 7); }

int64_t LineHp(const Table& battlefield, int line) {
  int first = LineFirstRow(line);
  int64_t sum = 0;
  for (int r = first; r < first + 3; ++r) sum += CurrentHp(battlefield, r);
  return sum < 0 ? 0 : sum;
}

int64_t SideTotal(const Table& battlefield, bool player_side) {
  if (player_side) return LineHp(battlefield, 1) + LineHp(battlefield, 2) + LineHp(battlefield, 3);
  return LineHp(battlefield, 7) + LineHp(battlefield, 8) + LineHp(battlefield, 9);
}

EquipmentBonuses BonusesOf(const Table& battlefield, int row) {
  return ParseBonusText(Cell(battlefield, row, "战场属性"));
}

EffectiveStats EffectiveStatsOf(const Game& game, int row) {
  return ComputeEffectiveStats(game.classes, game.battlefield, row,
                               BonusesOf(game.battlefield, row));
}

int64_t MaxHp(const Game& game, int row) { return EffectiveStatsOf(game, row).max_hp; }

void PrepareBattlefield(Game& game) {
  Table& bf = game.battlefield;
  for (int row = 0; row < kBattlefieldRows; ++row) {
    for (std::string_view column : {"进攻进度条", "当前血量", "战场属性", "BUFF", "DEBUFF"})
      SetCell(bf, row, column, "");
    if (IntCell(bf, row, "血量") <= 0) continue;
    SetCell(bf, row, "战场属性", EquipmentBonusText(bf, row));
    // The leading number of 战场属性 is the equipment 血量.
    int64_t bonus_hp = ToInt(Cell(bf, row, "战场属性"));
    SetCurrentHp(bf, row, LeveledStat(game.classes, bf, row, "血量") + bonus_hp);
  }
}

int ProgressBar(int64_t progress) {
  return static_cast<int>(std::clamp<int64_t>(progress / 10, 0, 100));
}

std::string StatusLabel(std::string_view buff, std::string_view debuff) {
  std::string label;
  for (const std::string& piece : Split(std::string(buff) + "," + std::string(debuff), ","))
    label += Utf8Prefix(piece, 2);
  return label;
}

std::vector<std::string> StatusTags(std::string_view buff, std::string_view debuff) {
  std::vector<std::string> tags;
  for (const std::string& piece : Split(std::string(buff) + "," + std::string(debuff), ","))
    if (!piece.empty()) tags.push_back(Utf8Prefix(piece, 2));
  return tags;
}

BattleSnapshot TakeBattleSnapshot(const Game& game) {
  const Table& bf = game.battlefield;
  BattleSnapshot snapshot;
  for (int row = 0; row < kBattlefieldRows; ++row) {
    UnitSnapshot& u = snapshot.units[row];
    u.name = Cell(bf, row, "名称");
    u.class_name = Cell(bf, row, "职业");
    u.sex = Cell(bf, row, "性别");
    u.hp = CurrentHp(bf, row);
    u.alive = u.hp > 0;
    u.max_hp = IntCell(bf, row, "血量") > 0 ? MaxHp(game, row) : 0;
    if (u.alive && u.max_hp > 0) {
      double ratio = static_cast<double>(u.hp) / static_cast<double>(u.max_hp) * 100.0;
      u.hp_bar = static_cast<int>(std::clamp<int64_t>(Trunc(ratio), 0, 100));
    }
    u.progress_value = Progress(bf, row);
    u.progress = ProgressBar(u.progress_value);
    u.status_label = StatusLabel(Cell(bf, row, "BUFF"), Cell(bf, row, "DEBUFF"));
    u.status_tags = StatusTags(Cell(bf, row, "BUFF"), Cell(bf, row, "DEBUFF"));
  }
  return snapshot;
}

}  // namespace tolvarn
