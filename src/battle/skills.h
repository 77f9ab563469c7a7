// A unit's class skills: the six skill slots of its class, the trained level
// of each, and the skill table row behind each name, read into records once
// per content of the class and skill tables.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "battle/statuses.h"
#include "model/game.h"

namespace tolvarn {

// What a skill's 技能效果 does when its owner acts (exact names).
enum class OwnEffect {
  kRepeatCast,      // 连续施法
  kLastStand,       // 背水一战
  kBlessing,        // 祖灵祝福
  kCritChance,      // 会心一击
  kCritMultiplier,  // 致命一击
  kStatus,          // a status name: placed by the action's landed hits
  kActive,          // anything else: an active skill that decides the action
};
// What it does when its owner is hit (kTargetPassives).
enum class PassiveEffect { kNone, kThorns, kDivine, kDeepen, kCounter, kIdeal };
enum class SkillArea { kOther, kOwn, kOpposing };  // 技能区域
// A targeting word (攻击方式, or a class's default), one of kTargetingWords, or kOther for
// anything else.
enum class TargetWord : uint8_t {
  kOther,
  kLowestHp,       // 血量最少
  kSelf,           // 自己
  kAll,            // 全体
  kRandomSeveral,  // 随机攻击多次
  kMultiHit,       // 多段攻击
  kFrontLine,      // 前排
  kBackLine,       // 后排
  kColumn,         // 直线
  kRandomOne,      // 随单
  kBackSingle,     // 后单
  kFrontSingle,    // 前单
};
TargetWord ParseTargetWord(std::string_view word);

struct SkillData {
  std::string name;          // 名称
  int64_t chance = 0;        // 发动几率, percent
  double chance_growth = 0;  // 几率增幅, per level
  std::string area;          // 技能区域: "己方", "敌方" or anything else
  std::string targeting;     // 攻击方式
  TargetWord targeting_word = TargetWord::kOther;
  int64_t power = 0;        // 等级伤害, percent
  double power_growth = 0;  // 伤害增幅, per level
  std::string effect_name;  // 技能特效
  std::string effect;       // 技能效果

  // Worked out from the texts above.
  SkillArea area_kind = SkillArea::kOther;
  OwnEffect own = OwnEffect::kActive;
  PassiveEffect passive = PassiveEffect::kNone;
  StatusMask statuses = 0;  // kStatus: the statuses the effect's name holds
  // The markers an active effect holds (kActiveMarkers).
  bool heal = false, dispel = false, slow = false, crit5 = false, sure = false;
};

// Every skill record by name and every class's six slot skills, for one
// content of the class and skill tables. The names are indexed when the book
// is made; a record is read from its row the first time it is asked for, from
// the game's tables, which must be the content the book was made of (as they
// are right after Of).
class SkillBook {
 public:
  // Made on first use and kept with the skill table until either table changes.
  static std::shared_ptr<const SkillBook> Of(const Game& game);
  SkillBook(const Table& classes, const Table& skills);

  // The first skill row named exactly name; nullptr for an unknown or empty name.
  const SkillData* Find(const Game& game, std::string_view name) const;
  // The skills of slots 1-6 (技能5 … 技能10) of the first class row of that
  // name (nullptr for a name not in the skill table); nullptr for an unknown class.
  using ClassSlots = std::array<const SkillData*, 6>;
  const ClassSlots* SlotsOf(const Game& game, std::string_view class_name) const;

 private:
  struct Hash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  using Index = std::unordered_map<std::string, int, Hash, std::equal_to<>>;
  bool Current(const Game& game) const;

  uint64_t classes_revision_, skills_revision_;
  Index skill_row_, class_row_;
  // Read on first use (the book is shared, but only on the game thread).
  mutable std::vector<std::unique_ptr<SkillData>> skills_;
  mutable std::vector<std::unique_ptr<ClassSlots>> classes_;
};

struct LearnedSlot {
  int slot = 0;                      // 1-6
  int64_t level = 0;                 // L > 0
  const SkillData* skill = nullptr;  // nullptr: the name is not in the skill table
};
struct LearnedSlots {
  std::array<LearnedSlot, 6> learned;
  int count = 0;
  const LearnedSlot* begin() const { return learned.data(); }
  const LearnedSlot* end() const { return learned.data() + count; }
};
// Slots 1-6 of the class whose level (entries 5-10 of the 技能等级 text) is
// above 0, in slot order. A class missing from the class table has none.
LearnedSlots LearnedSlotsOf(const Game& game, const SkillBook& book, std::string_view class_name,
                            std::string_view skill_levels);

}  // namespace tolvarn
