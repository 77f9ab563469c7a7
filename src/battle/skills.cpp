/*
 * Finds the skills behind a class's slots and turns their table rows into records that battle code
 * can test without comparing texts. A SkillBook indexes names to rows when made, then fills
 * records and class slots on first request. LearnedSlotsOf joins those slots with a unit's trained
 * levels. The book stores row numbers, so its lookups first check that both tables still have the
 * revisions it was made from.
 */
#include "battle/skills.h"

#include "battle/content_words.h"
#include "battle/statuses.h"
#include "model/stats.h"
#include "model/text.h"

namespace tolvarn {
namespace {

// The skill table's columns (kSkillColumns), found once per layout.
struct SkillColumns {
  explicit SkillColumns(const Table& skills)
      : name(skills.FindColumn("名称")),
        chance(skills.FindColumn("发动几率")),
        chance_growth(skills.FindColumn("几率增幅")),
        area(skills.FindColumn("技能区域")),
        targeting(skills.FindColumn("攻击方式")),
        power(skills.FindColumn("等级伤害")),
        power_growth(skills.FindColumn("伤害增幅")),
        effect_name(skills.FindColumn("技能特效")),
        effect(skills.FindColumn("技能效果")) {}
  int name, chance, chance_growth, area, targeting, power, power_growth, effect_name, effect;
};

SkillData ReadSkill(const Table& skills, int r) {
  const SkillColumns& c = ColumnsOf<SkillColumns>(skills);
  SkillData s;
  s.name = skills.Cell(r, c.name);
  s.chance = ToInt(skills.Cell(r, c.chance));
  s.chance_growth = ToNumber(skills.Cell(r, c.chance_growth));
  s.area = skills.Cell(r, c.area);
  s.targeting = skills.Cell(r, c.targeting);
  s.power = ToInt(skills.Cell(r, c.power));
  s.power_growth = ToNumber(skills.Cell(r, c.power_growth));
  s.effect_name = skills.Cell(r, c.effect_name);
  s.effect = skills.Cell(r, c.effect);

  s.targeting_word = ParseTargetWord(s.targeting);
  s.area_kind = s.area == "己方"   ? SkillArea::kOwn
                : s.area == "敌方" ? SkillArea::kOpposing
                                   : SkillArea::kOther;
  // The own effect is matched on the whole text, and the first match wins. The exact names are
  // tried before the status names.
  const std::string& e = s.effect;
  if (e == "连续施法") {
    s.own = OwnEffect::kRepeatCast;
  } else if (e == "背水一战") {
    s.own = OwnEffect::kLastStand;
  } else if (e == "祖灵祝福") {
    s.own = OwnEffect::kBlessing;
  } else if (e == "会心一击") {
    s.own = OwnEffect::kCritChance;
  } else if (e == "致命一击") {
    s.own = OwnEffect::kCritMultiplier;
  } else if (IsStatusName(e)) {
    s.own = OwnEffect::kStatus;
    s.statuses = StatusesIn(e);
  } else {
    // A passive's name that matches none of the above lands here too, so own alone does not tell
    // an active skill from a passive one; passive must be read as well.
    s.own = OwnEffect::kActive;
  }
  s.passive = e == "反伤"           ? PassiveEffect::kThorns
              : e == "神之庇佑"     ? PassiveEffect::kDivine
              : e == "伤害加深"     ? PassiveEffect::kDeepen
              : e == "反击"         ? PassiveEffect::kCounter
              : e == "遥远的理想乡" ? PassiveEffect::kIdeal
                                    : PassiveEffect::kNone;
  // These look for a marker anywhere in the text, so one effect can set several of them, whatever
  // own and passive became.
  s.heal = Holds(e, "治疗");
  s.dispel = Holds(e, "驱散");
  s.slow = Holds(e, "减速1");
  s.crit5 = Holds(e, "暴击5");
  s.sure = Holds(e, "必中");
  return s;
}

}  // namespace

TargetWord ParseTargetWord(std::string_view word) {
  // kTargetingWords' order.
  static constexpr TargetWord kWords[] = {
      TargetWord::kLowestHp,      TargetWord::kSelf,       TargetWord::kAll,
      TargetWord::kRandomSeveral, TargetWord::kMultiHit,   TargetWord::kFrontLine,
      TargetWord::kBackLine,      TargetWord::kColumn,     TargetWord::kRandomOne,
      TargetWord::kBackSingle,    TargetWord::kFrontSingle};
  // This checks the length only. Whoever reorders kTargetingWords must reorder kWords the same
  // way, since the two are paired by index.
  static_assert(std::size(kWords) == kTargetingWords.size());
  for (std::size_t i = 0; i < kTargetingWords.size(); ++i)
    if (kTargetingWords[i] == word) return kWords[i];
  return TargetWord::kOther;
}

SkillBook::SkillBook(const Table& classes, const Table& skills)
    : classes_revision_(classes.revision()), skills_revision_(skills.revision()) {
  const int name = ColumnsOf<SkillColumns>(skills).name;
  skill_row_.reserve(static_cast<std::size_t>(skills.RowCount()));
  for (int r = 0; r < skills.RowCount(); ++r)
    skill_row_.emplace(skills.Cell(r, name), r);  // the first row of a name counts
  skill_row_.erase("");
  const int class_name = ColumnsOf<ClassColumns>(classes).name;
  class_row_.reserve(static_cast<std::size_t>(classes.RowCount()));
  for (int r = 0; r < classes.RowCount(); ++r) class_row_.emplace(classes.Cell(r, class_name), r);
  // One empty pointer per table row. The vectors keep this size and each record has its own
  // allocation, so a pointer handed out stays good as long as the book lives.
  skills_.resize(static_cast<std::size_t>(skills.RowCount()));
  classes_.resize(static_cast<std::size_t>(classes.RowCount()));
}

std::shared_ptr<const SkillBook> SkillBook::Of(const Game& game) {
  static const char kKind = 0;
  // The book is kept with the skill table but also depends on the class table, so the class
  // revision is passed along; a change to either one calls for a new book.
  return game.skills.Derived<SkillBook>(&kKind, game.classes.revision(), [&](const Table& skills) {
    return SkillBook(game.classes, skills);
  });
}

bool SkillBook::Current(const Game& game) const {
  return game.classes.revision() == classes_revision_ && game.skills.revision() == skills_revision_;
}

const SkillData* SkillBook::Find(const Game& game, std::string_view name) const {
  // A book older than the tables answers nullptr, just as for an unknown name. Its row numbers
  // could point at other skills by now.
  if (name.empty() || !Current(game)) return nullptr;
  auto it = skill_row_.find(name);
  if (it == skill_row_.end()) return nullptr;
  std::unique_ptr<SkillData>& record = skills_[static_cast<std::size_t>(it->second)];
  if (!record) record = std::make_unique<SkillData>(ReadSkill(game.skills, it->second));
  return record.get();
}

const SkillBook::ClassSlots* SkillBook::SlotsOf(const Game& game,
                                                std::string_view class_name) const {
  if (!Current(game)) return nullptr;
  auto it = class_row_.find(class_name);
  if (it == class_row_.end()) return nullptr;
  std::unique_ptr<ClassSlots>& slots = classes_[static_cast<std::size_t>(it->second)];
  if (!slots) {
    slots = std::make_unique<ClassSlots>();
    // The six names go through Find, so a slot shares its record with a lookup by name. A name
    // without a skill row leaves nullptr in its slot, and that result is kept too.
    const std::array<int, 6> columns = ColumnsOf<ClassColumns>(game.classes).skills;
    for (std::size_t slot = 0; slot < columns.size(); ++slot)
      (*slots)[slot] = Find(game, game.classes.Cell(it->second, columns[slot]));
  }
  return slots.get();
}

LearnedSlots LearnedSlotsOf(const Game& game, const SkillBook& book, std::string_view class_name,
                            std::string_view levels) {
  LearnedSlots learned;
  const SkillBook::ClassSlots* slots = book.SlotsOf(game, class_name);
  if (!slots) return learned;
  // Entries 5-10 of 技能等级.
  std::size_t start = 0;
  // A text with fewer than ten entries ends the loop early, and the slots it does not reach count
  // as not learned.
  for (int entry = 0; entry < 10 && start <= levels.size(); ++entry) {
    std::size_t end = levels.find(',', start);
    if (end == std::string_view::npos) end = levels.size();
    if (entry >= 4) {
      int64_t level = ReadInt(levels.substr(start, end - start));
      // The text "1,1,1,1,0,3,0,0,2,0" gives slot 2 at level 3 and slot 5 at level 2, so count is
      // 2. Learned slots are packed from the front, so an index into learned is not a slot number.
      int slot = entry - 3;
      if (level > 0)
        learned.learned[static_cast<std::size_t>(learned.count++)] = {
            slot, level, (*slots)[static_cast<std::size_t>(slot - 1)]};
    }
    start = end + 1;
  }
  return learned;
}

}  // namespace tolvarn
