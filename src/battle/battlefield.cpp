/*
 * Turns the battlefield table's text cells into numbers and labels for the battle, and writes a
 * battle's starting values back into them. Column positions are looked up by header text and kept
 * per thread, and the other functions reach their cells through that record. PrepareBattlefield
 * has to run before EffectiveStatsOf or MaxHp can count a row's gear, because both read the
 * equipment sums it stores in 战场属性. HP sums saturate instead of overflowing, and the status
 * functions split cells at commas.
 */
#include "battle/battlefield.h"

#include <algorithm>
#include <array>
#include <optional>

#include "model/saturating.h"
#include "model/text.h"

namespace tolvarn {

BattlefieldColumns::BattlefieldColumns(const Table& bf)
    : name(bf.FindColumn("名称")),
      level(bf.FindColumn("等级")),
      class_name(bf.FindColumn("职业")),
      sex(bf.FindColumn("性别")),
      abilities(bf.FindColumn("能力值")),
      skill_levels(bf.FindColumn("技能等级")),
      experience(bf.FindColumn("经验")),
      base_hp(bf.FindColumn("血量")),
      hp(bf.FindColumn("当前血量")),
      progress(bf.FindColumn("进攻进度条")),
      bonuses(bf.FindColumn("战场属性")),
      buff(bf.FindColumn("BUFF")),
      debuff(bf.FindColumn("DEBUFF")),
      reset{},
      equipment(SlotColumnsOf(bf)),
      record{} {
  // record is filled first because reset copies its leading nine entries, so the first nine names
  // in kCharacterColumns decide what is emptied after a battle.
  for (std::size_t c = 0; c < record.size(); ++c) record[c] = bf.FindColumn(kCharacterColumns[c]);
  for (std::size_t c = 0; c < reset.size(); ++c) reset[c] = record[c];
}

const BattlefieldColumns& BattlefieldColumns::Of(const Table& battlefield) {
  struct Kept {
    uint64_t layout = 0;
    std::optional<BattlefieldColumns> columns;
  };
  // One slot per thread: a call with a table of another layout rebuilds it in place, so a returned
  // reference must not be used across such a call.
  thread_local Kept kept;
  if (!kept.columns || kept.layout != battlefield.layout()) {
    kept.columns.emplace(battlefield);
    kept.layout = battlefield.layout();
  }
  return *kept.columns;
}

int64_t CurrentHp(const Table& battlefield, int row) {
  return ToInt(battlefield.Cell(row, BattlefieldColumns::Of(battlefield).hp));
}

int64_t Progress(const Table& battlefield, int row) {
  return ToInt(battlefield.Cell(row, BattlefieldColumns::Of(battlefield).progress));
}

void SetProgress(Table& battlefield, int row, int64_t progress) {
  battlefield.SetCell(row, BattlefieldColumns::Of(battlefield).progress, Str(progress));
}

// A negative row lowers its line's sum: 50, -20 and 0 give 30, while 10, -30 and 0 give 0.
// Clamping per line keeps one negative line from cancelling HP in another when SideTotal adds
// them.
int64_t LineHp(const Table& battlefield, int line) {
  int first = LineFirstRow(line);
  int64_t sum = 0;
  for (int r = first; r < first + 3; ++r) sum = SatAdd(sum, CurrentHp(battlefield, r));
  return sum < 0 ? 0 : sum;
}

int64_t SideTotal(const Table& battlefield, bool player_side) {
  if (player_side)
    return SatSum({LineHp(battlefield, 1), LineHp(battlefield, 2), LineHp(battlefield, 3)});
  return SatSum({LineHp(battlefield, 7), LineHp(battlefield, 8), LineHp(battlefield, 9)});
}

EffectiveStats EffectiveStatsOf(const Game& game, int row) {
  const Table& bf = game.battlefield;
  return ComputeEffectiveStats(StatColumnsFor(game.classes, bf), bf, row,
                               ParseBonusText(bf.Cell(row, BattlefieldColumns::Of(bf).bonuses)));
}

int64_t MaxHp(const Game& game, int row) { return EffectiveStatsOf(game, row).max_hp; }

namespace {

// What the preparation works out for a row from its texts: the equipment
// sums as 战场属性 and the full HP. A team fights battle after battle with
// the same texts, so the last answer of each row is kept with those texts.
struct PreparedRow {
  static constexpr std::size_t kTexts = 11;  // the 8 slots, 血量, 能力值, 等级
  bool known = false;
  uint64_t layouts[2] = {0, 0};  // the battlefield's and the class table's
  std::array<std::string, kTexts> texts;
  std::string bonus_text;
  int64_t full_hp = 0;
};

}  // namespace

void PrepareBattlefield(Game& game) {
  Table& bf = game.battlefield;
  const BattlefieldColumns& c = BattlefieldColumns::Of(bf);
  const StatColumns& stats = StatColumnsFor(game.classes, bf);
  std::array<int, PreparedRow::kTexts> text_columns{};
  // The slots take indices 0 to 7 and the other three texts follow. A further text that affects
  // the bonuses or full HP must be added here and to kTexts, or a stale answer would be reused.
  std::copy(c.equipment.begin(), c.equipment.end(), text_columns.begin());
  text_columns[8] = stats.base[0];
  text_columns[9] = stats.abilities;
  text_columns[10] = stats.level;
  thread_local std::array<PreparedRow, kBattlefieldRows> kept;
  for (int row = 0; row < kBattlefieldRows; ++row) {
    bf.AssignCell(row, c.progress, "");
    bf.AssignCell(row, c.buff, "");
    bf.AssignCell(row, c.debuff, "");
    // A row without positive 血量 counts as empty. It skips the cache, so its kept answer survives
    // until the position is filled again.
    if (ReadInt(bf.Cell(row, stats.base[0])) <= 0) {  // 血量
      bf.AssignCell(row, c.hp, "");
      bf.AssignCell(row, c.bonuses, "");
      continue;
    }
    PreparedRow& p = kept[static_cast<std::size_t>(row)];
    bool same = p.known && p.layouts[0] == bf.layout() && p.layouts[1] == game.classes.layout();
    for (std::size_t i = 0; i < PreparedRow::kTexts; ++i) {
      const std::string& text = bf.Cell(row, text_columns[i]);
      // After the first difference every later text is copied too. Those before it already
      // matched, so p.texts ends up complete.
      if (same && p.texts[i] == text) continue;
      same = false;
      p.texts[i] = text;
    }
    if (!same) {
      const EquipmentBonuses sums = SumEquipment(bf, row, c.equipment);
      p.bonus_text = EquipmentBonusText(sums);
      // The leading number of 战场属性 is the equipment 血量.
      p.full_hp = SatAdd(LeveledStat(stats, bf, row, 0), sums[kBonusHp]);
      p.layouts[0] = bf.layout();
      p.layouts[1] = game.classes.layout();
      p.known = true;
    }
    bf.AssignCell(row, c.bonuses, p.bonus_text);
    // A unit whose full HP works out at 0 or less (an edited save's growth or
    // gear) stands fallen at 0, never below.
    bf.AssignInt(row, c.hp, p.full_hp < 0 ? 0 : p.full_hp);
  }
}

// 999 gives 99, 1234 gives 123 and is cut to 100, and -55 gives -5 and is raised to 0.
int ProgressBar(int64_t progress) {
  return static_cast<int>(std::clamp<int64_t>(progress / 10, 0, 100));
}

void AppendStatusLabel(std::string& label, std::string_view cell) {
  std::size_t start = 0;
  while (true) {
    std::size_t end = cell.find(',', start);
    std::string_view piece =
        cell.substr(start, end == std::string_view::npos ? cell.size() - start : end - start);
    // The first two UTF-8 characters of the piece.
    std::size_t count = 0, i = 0;
    // Continuation bytes (10xxxxxx) are passed over, so i stops at the lead byte of the third
    // character and never splits one. "灼伤3" stops at byte 6; a piece of two characters or fewer is
    // taken whole.
    for (; i < piece.size(); ++i) {
      if ((static_cast<unsigned char>(piece[i]) & 0xC0) == 0x80) continue;
      if (count == 2) break;
      ++count;
    }
    label.append(piece.data(), i);
    if (end == std::string_view::npos) return;
    start = end + 1;
  }
}

void AppendStatusTags(std::vector<std::string>& tags, std::string_view cell) {
  std::string label;
  std::size_t start = 0;
  // With <=, an empty cell or a trailing comma still gives one last empty piece, which adds no
  // tag. Each piece passed on holds no comma, so it yields at most one tag.
  while (start <= cell.size()) {
    std::size_t end = cell.find(',', start);
    if (end == std::string_view::npos) end = cell.size();
    label.clear();
    AppendStatusLabel(label, cell.substr(start, end - start));
    if (!label.empty()) tags.push_back(label);
    start = end + 1;
  }
}

std::string StatusLabel(std::string_view buff, std::string_view debuff) {
  std::string label;
  AppendStatusLabel(label, buff);
  AppendStatusLabel(label, debuff);
  return label;
}

}  // namespace tolvarn
