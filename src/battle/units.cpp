/*
 * Holds a battle's units in memory so that the fight's rules work on plain numbers instead of
 * table text. Load fills the rows from the battlefield table, taking derived stats and skills from
 * a memo shared between battles. During the fight the setters change the copies and mark what they
 * touched, and Flush writes the marked cells back. Load and Flush both note the table's revision,
 * which Sync compares to decide whether the copies still hold. Load has to run before the other
 * methods, since they read through the table pointer and columns it sets.
 */
#include "battle/units.h"

#include <algorithm>
#include <charconv>
#include <string_view>

#include "battle/battlefield.h"
#include "model/text.h"

namespace tolvarn {
namespace {

// The numbers of each battlefield row as last worked out against one content
// of the class and skill tables (kept with the class table), given again
// while the row's texts are the same: a team fights battle after battle
// without its stats being worked out again.
struct UnitMemo {
  struct Row {
    bool known = false;
    // 职业 等级 能力值 技能等级 战场属性 and the seven base stats.
    std::array<std::string, 12> texts;
    EffectiveStats stats;
    int64_t crit_damage_bonus = 0;
    LearnedSlots skills;
  };
  std::shared_ptr<const SkillBook> book;
  // Mutable because MemoOf hands the memo out as const while Load still fills its rows in.
  mutable std::array<Row, kBattlefieldRows> rows;
};

// The memo depends on the skill table as well as the class table, so the skill table's revision is
// passed along with the request.
std::shared_ptr<const UnitMemo> MemoOf(const Game& game) {
  static const char kKind = 0;
  return game.classes.Derived<UnitMemo>(&kKind, game.skills.revision(), [&](const Table&) {
    return UnitMemo{SkillBook::Of(game), {}};
  });
}

}  // namespace

// Rereads every row and clears all the marks, so a change that was not flushed before this call is
// lost.
void BattleUnits::Load(const Game& game) {
  const Table& bf = game.battlefield;
  battlefield_ = &bf;
  columns_ = BattlefieldColumns::Of(bf);
  std::shared_ptr<const UnitMemo> memo = MemoOf(game);
  book_ = memo->book;
  const StatColumns& stat_columns = StatColumnsFor(game.classes, bf);
  content_ = &game.content;
  strengths_known_ = 0;
  targeting_known_ = 0;
  living_ = 0;
  unusual_hp_ = 0;
  for (int row = 0; row < kBattlefieldRows; ++row) {
    BattleUnit& u = units_[static_cast<std::size_t>(row)];
    u.hp = ReadInt(bf.Cell(row, columns_->hp));
    u.progress = ReadInt(bf.Cell(row, columns_->progress));
    u.buff = bf.Cell(row, columns_->buff);
    u.debuff = bf.Cell(row, columns_->debuff);
    if (u.hp > 0) living_ |= 1u << row;
    // The shift gives 0 for 0 to 2^59 - 1 and something else for a negative or larger HP: -1 >> 59
    // is -1. Nine values below 2^59 add up to less than 2^63, which is why SideTotal may use plain
    // addition when no bit is set.
    if ((u.hp >> 59) != 0) unusual_hp_ |= 1u << row;
    u.present = ReadInt(bf.Cell(row, stat_columns.base[0])) > 0;  // 血量
    // A row with current HP but no base 血量 counts as living, so it needs stats and skills too.
    if (u.present || u.hp > 0) {
      UnitMemo::Row& kept = memo->rows[static_cast<std::size_t>(row)];
      const std::array<int, 5> text_columns = {columns_->class_name, columns_->level,
                                               columns_->abilities, columns_->skill_levels,
                                               columns_->bonuses};
      bool same = kept.known;
      // Indexes 0 to 4 are the text columns and 5 to 11 the base stats, so i = 5 reads base[0].
      // After the first difference the remaining texts are copied without comparing; those before
      // it were equal already, so the memo ends up holding the whole row.
      for (std::size_t i = 0; i < kept.texts.size(); ++i) {
        const int column = i < 5 ? text_columns[i] : stat_columns.base[i - 5];
        const std::string& text = bf.Cell(row, column);
        if (same && kept.texts[i] == text) continue;
        same = false;
        kept.texts[i] = text;
      }
      if (!same) {
        EquipmentBonuses bonuses = ParseBonusText(kept.texts[4]);
        kept.stats = ComputeEffectiveStats(stat_columns, bf, row, bonuses);
        kept.crit_damage_bonus = bonuses[kBonusCritDamage];
        kept.skills = LearnedSlotsOf(game, *book_, kept.texts[0], kept.texts[3]);
        kept.known = true;
      }
      u.stats = kept.stats;
      u.crit_damage_bonus = kept.crit_damage_bonus;
      u.sweep_step = SatAdd(u.stats.speed, kSpeedBase);
      u.skills = kept.skills;
    } else {
      u.stats = EffectiveStats{};
      u.crit_damage_bonus = 0;
      u.sweep_step = kSpeedBase;
      u.skills.count = 0;  // only the first count slots are ever read
    }
  }
  dirty_ = {};
  held_known_ = {};
  any_dirty_ = false;
  synced_revision_ = bf.revision();
}

void BattleUnits::Sync(const Game& game) {
  // The table's address is compared too, because another game's table could happen to have the
  // same revision number.
  if (battlefield_ != &game.battlefield || game.battlefield.revision() != synced_revision_)
    Load(game);
}

void BattleUnits::Flush(Table& battlefield) {
  // Units that no longer match the table stay so: the next Sync reads it.
  const bool synced = battlefield_ == &battlefield && battlefield.revision() == synced_revision_;
  if (any_dirty_) {
    for (int row = 0; row < kBattlefieldRows; ++row) {
      const uint8_t dirty = dirty_[static_cast<std::size_t>(row)];
      if (!dirty) continue;
      const BattleUnit& u = units_[static_cast<std::size_t>(row)];
      // The flags are bits: a row marked 5 (kHp and kBuff) gets its HP and BUFF written and its
      // other two cells left alone.
      if (dirty & kHp) battlefield.AssignInt(row, columns_->hp, u.hp);
      if (dirty & kProgress) battlefield.AssignInt(row, columns_->progress, u.progress);
      if (dirty & kBuff) battlefield.AssignCell(row, columns_->buff, u.buff);
      if (dirty & kDebuff) battlefield.AssignCell(row, columns_->debuff, u.debuff);
      dirty_[static_cast<std::size_t>(row)] = 0;
    }
    any_dirty_ = false;
  }
  // Taken after the writes, so that the battle's own changes do not make the next Sync load
  // everything again.
  if (synced) synced_revision_ = battlefield.revision();
}

// ThreeRowsHp turns a negative line into 0 before the lines are added: lines of -5, 10 and 20 give
// 30, not 25.
int64_t BattleUnits::SideTotalNearLimits(std::size_t first) const {
  return SatAdd(SatAdd(ThreeRowsHp(first), ThreeRowsHp(first + 3)), ThreeRowsHp(first + 6));
}

const std::string& BattleUnits::class_name(int row) const {
  return battlefield_->Cell(row, columns_->class_name);
}

const std::string& BattleUnits::status(int row, StatusCell cell) const {
  const BattleUnit& u = units_[static_cast<std::size_t>(row)];
  return cell == StatusCell::kBuff ? u.buff : u.debuff;
}

StatusMask BattleUnits::held(int row) const {
  const std::size_t i = static_cast<std::size_t>(row);
  if (!held_known_[i]) {
    held_[i] = StatusesIn(units_[i].buff) | StatusesIn(units_[i].debuff);
    held_known_[i] = true;
  }
  return held_[i];
}

// The marks are set before the caller writes, so use the reference at once and call again for a
// later change. A write through a kept reference after held() or Flush would leave the cached mask
// stale or the cell unwritten.
std::string& BattleUnits::MutableStatus(int row, StatusCell cell) {
  const std::size_t i = static_cast<std::size_t>(row);
  held_known_[i] = false;
  dirty_[i] |= cell == StatusCell::kBuff ? kBuff : kDebuff;
  any_dirty_ = true;
  return cell == StatusCell::kBuff ? units_[i].buff : units_[i].debuff;
}

void BattleUnits::Snapshot(BattleSnapshot& snapshot) const {
  const Table& bf = *battlefield_;
  for (int row = 0; row < kBattlefieldRows; ++row) {
    const BattleUnit& b = units_[static_cast<std::size_t>(row)];
    UnitSnapshot& u = snapshot.units[static_cast<std::size_t>(row)];
    u.name = bf.Cell(row, columns_->name);
    u.class_name = bf.Cell(row, columns_->class_name);
    u.sex = bf.Cell(row, columns_->sex);
    u.hp = b.hp;
    u.alive = u.hp > 0;
    u.max_hp = b.present ? b.stats.max_hp : 0;
    u.hp_bar = 0;
    // Without a positive maximum there is nothing to divide by and the bar stays 0. HP 50 of 200
    // gives 25; 300 of 200 gives 150, cut to 100.
    if (u.alive && u.max_hp > 0) {
      double ratio = static_cast<double>(u.hp) / static_cast<double>(u.max_hp) * 100.0;
      u.hp_bar = static_cast<int>(std::clamp<int64_t>(Trunc(ratio), 0, 100));
    }
    u.progress_value = b.progress;
    u.progress = ProgressBar(u.progress_value);
    // The snapshot's strings are reused and the calls below append, so the old text has to go
    // first.
    u.status_label.clear();
    AppendStatusLabel(u.status_label, b.buff);
    AppendStatusLabel(u.status_label, b.debuff);
    u.status_tags.clear();
    AppendStatusTags(u.status_tags, b.buff);
    AppendStatusTags(u.status_tags, b.debuff);
  }
}

}  // namespace tolvarn
