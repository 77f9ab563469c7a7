// The battle's working copy of the battlefield: every unit's numbers read once
// per battle (stats, equipment bonuses, its learned skills resolved to skill
// records) and the values that change while it fights (HP, progress,
// statuses). The battlefield table stays the record: Flush writes back what
// changed, at the end of every step, and Sync reads everything again when
// anyone else changed the table in between.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "battle/battle_view.h"
#include "battle/battlefield.h"
#include "battle/skills.h"
#include "model/game.h"
#include "model/saturating.h"
#include "model/stats.h"

namespace tolvarn {

enum class StatusCell { kBuff, kDebuff };

// What every sweep adds to a unit's 进攻进度条 besides its speed.
inline constexpr int64_t kSpeedBase = 80;

struct BattleUnit {
  // Read once per battle.
  bool present = false;           // 血量 > 0: a unit stands here (its bars are drawn)
  EffectiveStats stats;           // stats.max_hp is LeveledStat(血量) + the equipment 血量
  int64_t crit_damage_bonus = 0;  // the equipment 暴击伤害
  int64_t sweep_step = 0;         // stats.speed + kSpeedBase: what a sweep adds to its progress
  LearnedSlots skills;
  // Changing while it fights, written back by Flush.
  int64_t hp = 0;        // 当前血量
  int64_t progress = 0;  // 进攻进度条
  std::string buff;      // BUFF
  std::string debuff;    // DEBUFF
};

class BattleUnits {
 public:
  BattleUnits() = default;
  explicit BattleUnits(const Game& game) { Load(game); }

  // Reads every row of the battlefield.
  void Load(const Game& game);
  // Loads again when the battlefield changed since the last Load or Flush.
  void Sync(const Game& game);
  // Writes the changed cells back as text, as the rules store them.
  void Flush(Table& battlefield);

  const BattleUnit& operator[](int row) const { return units_[static_cast<std::size_t>(row)]; }
  const std::string& class_name(int row) const;  // 职业

  int64_t hp(int row) const { return units_[static_cast<std::size_t>(row)].hp; }
  bool living(int row) const { return (living_ >> row) & 1u; }
  // Bit r set: row r is living (HP > 0).
  uint32_t living_mask() const { return living_; }
  void SetHp(int row, int64_t hp) {
    units_[static_cast<std::size_t>(row)].hp = hp;
    const uint32_t bit = 1u << row;
    living_ = hp > 0 ? living_ | bit : living_ & ~bit;
    unusual_hp_ = (hp >> 59) != 0 ? unusual_hp_ | bit : unusual_hp_ & ~bit;
    Mark(row, kHp);
  }
  // HP minus amount, never below 0. A loss below 0 (from a negative attack
  // or power) is no loss: it never heals.
  void LoseHp(int row, int64_t amount) {
    const int64_t hp = SatSub(units_[static_cast<std::size_t>(row)].hp, amount < 0 ? 0 : amount);
    SetHp(row, hp < 0 ? 0 : hp);
  }
  int64_t progress(int row) const { return units_[static_cast<std::size_t>(row)].progress; }
  void SetProgress(int row, int64_t progress) {
    units_[static_cast<std::size_t>(row)].progress = progress;
    Mark(row, kProgress);
  }
  const std::string& status(int row, StatusCell cell) const;
  // The cell to change; it is written back at the next Flush.
  std::string& MutableStatus(int row, StatusCell cell);
  // The statuses BUFF and DEBUFF hold (StatusesIn), worked out again only
  // after a change.
  StatusMask held(int row) const;

  bool AnyLiving(int base) const { return (living_ >> base) & ((1u << kSideRows) - 1); }
  // Sum of 当前血量 over the line's three rows, 0 when that sum is negative.
  int64_t LineHp(int line) const {
    return ThreeRowsHp(static_cast<std::size_t>(LineFirstRow(line)));
  }
  // Worked out before every action. When every HP of the side lies in
  // [0, 2^59), no sum can pass a limit or fall below 0, and the plain sum is
  // the same number.
  int64_t SideTotal(bool player_side) const {
    const std::size_t first = player_side ? 0 : static_cast<std::size_t>(kEnemyBase);
    const BattleUnit* u = &units_[first];
    if (((unusual_hp_ >> first) & ((1u << kSideRows) - 1)) == 0) {
      return u[0].hp + u[1].hp + u[2].hp + u[3].hp + u[4].hp + u[5].hp + u[6].hp + u[7].hp +
             u[8].hp;
    }
    return SideTotalNearLimits(first);
  }

  // The targeting word of the row's class (content), read once a battle, on first use.
  TargetWord class_targeting(int row) const {
    const std::size_t i = static_cast<std::size_t>(row);
    if (!(targeting_known_ & (1u << row))) {
      targeting_[i] = ParseTargetWord(content_->ClassTargeting(class_name(row)));
      targeting_known_ |= 1u << row;
    }
    return targeting_[i];
  }

  // The strength of status kStrengthStatuses[index] (StrengthIndex), read
  // from the content once a battle, on first use.
  double strength(std::size_t index) const {
    if (!(strengths_known_ & (1u << index))) {
      strengths_[index] = content_->StatusStrength(kStrengthStatuses[index]);
      strengths_known_ |= 1u << index;
    }
    return strengths_[index];
  }

  // The window's picture of every row, into snapshot (its strings reused).
  void Snapshot(BattleSnapshot& snapshot) const;

 private:
  // SideTotal line by line, each sum stopping at the limits.
  int64_t SideTotalNearLimits(std::size_t first) const;
  // LineHp of the line whose rows start at first.
  int64_t ThreeRowsHp(std::size_t first) const {
    const int64_t sum =
        SatAdd(SatAdd(units_[first].hp, units_[first + 1].hp), units_[first + 2].hp);
    return sum < 0 ? 0 : sum;
  }
  enum Dirty : uint8_t { kHp = 1, kProgress = 2, kBuff = 4, kDebuff = 8 };
  void Mark(int row, Dirty cell) {
    dirty_[static_cast<std::size_t>(row)] |= cell;
    any_dirty_ = true;
  }
  const Table* battlefield_ = nullptr;
  uint64_t synced_revision_ = 0;
  std::optional<BattlefieldColumns> columns_;  // a copy: Of keeps one layout at a time
  std::shared_ptr<const SkillBook> book_;      // keeps the records the slots point to
  std::array<BattleUnit, kBattlefieldRows> units_;
  const Content* content_ = nullptr;
  mutable std::array<double, std::size(kStrengthStatuses)> strengths_{};
  mutable uint32_t strengths_known_ = 0;
  mutable std::array<TargetWord, kBattlefieldRows> targeting_{};
  mutable uint32_t targeting_known_ = 0;
  std::array<uint8_t, kBattlefieldRows> dirty_{};
  // held() worked out on first use after a change.
  mutable std::array<StatusMask, kBattlefieldRows> held_{};
  mutable std::array<bool, kBattlefieldRows> held_known_{};
  bool any_dirty_ = false;
  uint32_t living_ = 0;
  uint32_t unusual_hp_ = 0;  // bit r set: row r's HP is below 0 or at 2^59 or more
};

}  // namespace tolvarn
