/*
 * Turns the battle's events into log lines. An action opens an entry, its hits and falls gather in
 * that entry, and the next snapshot, action or end of battle closes it as one line. The snapshot
 * kept from before the action is compared with the one after it to tell which statuses came and
 * went. Lines pile up until they are taken, trimmed or cleared by a new battle.
 */
#include "battle/battle_log_text.h"

#include <algorithm>

#include "battle/content_words.h"
#include "model/text.h"

namespace tolvarn {
namespace {

// Rows below this are the team's, the next nine the enemies'; row minus the side's first row is
// the 0-based place.
constexpr int kSideRows = 9;

// ①-⑨ (U+2460 …), in UTF-8.
std::string CircledNumber(int index) {
  // The nine signs share these two bytes and differ in the third: index 0 gives A0 (①), index 8
  // gives A8 (⑨).
  std::string text = "\xE2\x91";
  text += static_cast<char>(0xA0 + index);
  return text;
}

bool Contains(const std::vector<std::string>& tags, const std::string& tag) {
  return std::find(tags.begin(), tags.end(), tag) != tags.end();
}

}  // namespace

std::string BattleResultWord(const BattleSummary& s) {
  // A timeout is told as such whatever result came with it, so it is tested first.
  if (s.timed_out) return "战斗超时，判负";
  switch (s.result) {
    case BattleResult::kVictory:
      return "胜利";
    case BattleResult::kDefeat:
      return "失败";
    case BattleResult::kFled:
      return "逃跑";
  }
  return {};
}

// Finds the first name that begins with the tag, harmful ones first; a tag that matches none is
// returned as it is.
std::string StatusNameOfTag(std::string_view tag) {
  for (std::string_view name : kHarmfulStatuses)
    if (name.starts_with(tag)) return std::string(name);
  for (std::string_view name : kBeneficialStatuses)
    if (name.starts_with(tag)) return std::string(name);
  return std::string(tag);
}

std::string BattleLogText::Name(int row) const {
  if (row < 0 || row >= kBattlefieldRows) return "?";
  const std::string& name = names_[static_cast<std::size_t>(row)];
  return name.empty() ? std::string("无名") : name;
}

void BattleLogText::Prepared(const BattleSnapshot& snapshot, int location) {
  entry_.reset();
  before_ = snapshot;
  lines_.clear();
  started_anew_ = true;
  // Monsters of one kind are told apart by their place in their formation (①-⑨).
  for (int row = 0; row < kBattlefieldRows; ++row) {
    const UnitSnapshot& u = snapshot.units[static_cast<std::size_t>(row)];
    std::string& name = names_[static_cast<std::size_t>(row)];
    // Set before the test for life, so a row that is not alive loses the name it had in the battle
    // before.
    name = u.name;
    if (!u.alive) continue;
    const int base = row < kSideRows ? 0 : kSideRows;
    int same = 0;
    for (int other = base; other < base + kSideRows; ++other)
      if (snapshot.units[static_cast<std::size_t>(other)].alive &&
          snapshot.units[static_cast<std::size_t>(other)].name == u.name)
        ++same;
    // The count includes the row itself, so 1 means the name is unique. Living units of one name
    // in rows 9 and 11 both count 2 and become ① and ③.
    if (same > 1) name += CircledNumber(row - base);
  }
  std::vector<std::string> enemies;
  for (int row = kSideRows; row < kBattlefieldRows; ++row)
    if (snapshot.units[static_cast<std::size_t>(row)].alive)
      enemies.push_back(names_[static_cast<std::size_t>(row)]);
  lines_.push_back("—— 地点" + std::to_string(location) + "：" + Join(enemies, "、") + " ——");
}

void BattleLogText::Acted(int actor_row) {
  // An action still open here had no snapshot after it, so its line is written without status
  // changes.
  Close(nullptr);
  entry_ = Entry{};
  entry_->actor = actor_row;
}

void BattleLogText::Hit(const HitEvent& hit) {
  // A hit with no action announced still gets an entry, under the hit's own actor.
  if (!entry_) {
    entry_ = Entry{};
    entry_->actor = hit.actor_row;
  }
  // The first hit that names a skill names the whole action; later names are ignored.
  if (entry_->skill.empty() && !hit.skill.empty()) entry_->skill = std::string(hit.skill);
  std::string target = Name(hit.target_row);
  if (hit.missed) {
    entry_->hits.push_back(target + " 未命中");
  } else if (hit.heal) {
    // Healing comes as negative damage: -40 is written as 恢复40.
    entry_->hits.push_back(target + " 恢复" + std::to_string(-hit.damage));
  } else if (hit.dispel) {
    entry_->hits.push_back(target + " 被驱散");
  } else {
    entry_->hits.push_back(target + " -" + std::to_string(hit.damage) +
                           (hit.critical ? "（暴击）" : ""));
  }
}

void BattleLogText::Fell(int row) {
  if (entry_) {
    entry_->fallen.push_back(Name(row));
  } else {
    lines_.push_back(Name(row) + " 倒下");
  }
}

std::vector<std::string> BattleLogText::StatusChanges(const BattleSnapshot& after) const {
  std::vector<std::string> changes;
  // Without a snapshot from before there is nothing to compare with.
  if (!before_) return changes;
  for (int row = 0; row < kBattlefieldRows; ++row) {
    const std::vector<std::string>& was = before_->units[static_cast<std::size_t>(row)].status_tags;
    const std::vector<std::string>& now = after.units[static_cast<std::size_t>(row)].status_tags;
    if (was == now) continue;
    std::vector<std::string> placed, ended;
    for (const std::string& tag : now)
      if (!Contains(was, tag)) placed.push_back(StatusNameOfTag(tag));
    // A fallen unit's statuses go with it: only a living unit's are told ended.
    if (after.units[static_cast<std::size_t>(row)].alive)
      for (const std::string& tag : was)
        if (!Contains(now, tag)) ended.push_back(StatusNameOfTag(tag));
    if (!placed.empty()) changes.push_back(Name(row) + " 获得" + Join(placed, "、"));
    if (!ended.empty()) changes.push_back(Name(row) + " 的" + Join(ended, "、") + "结束");
  }
  return changes;
}

// Needs before_ as it was before the action, so callers replace it only afterwards. The entry is
// emptied first, which makes a second call do nothing. A closed line reads like 甲 施放「乙」：丙
// -120（暴击），丁 未命中；丙 倒下.
void BattleLogText::Close(const BattleSnapshot* after) {
  if (!entry_) return;
  Entry e = std::move(*entry_);
  entry_.reset();
  std::string line = Name(e.actor) + (e.skill.empty() ? " 攻击" : " 施放「" + e.skill + "」");
  line += e.hits.empty() ? "，没有目标" : "：" + Join(e.hits, "，");
  std::vector<std::string> tail;
  if (after) tail = StatusChanges(*after);
  for (const std::string& name : e.fallen) tail.push_back(name + " 倒下");
  if (!tail.empty()) line += "；" + Join(tail, "；");
  lines_.push_back(std::move(line));
}

void BattleLogText::Refreshed(const BattleSnapshot& snapshot) {
  Close(&snapshot);
  before_ = snapshot;
}

void BattleLogText::Progress(const BattleSnapshot& snapshot) {
  // While an entry is open before_ must stay at the state before the action, or the statuses
  // placed since would be missing from its line.
  if (!entry_) before_ = snapshot;
}

void BattleLogText::Ended(const BattleSummary& summary) {
  Close(nullptr);
  lines_.push_back("—— " + BattleResultWord(summary) + " ——");
}

std::vector<std::string> BattleLogText::TakeLines() {
  std::vector<std::string> taken;
  taken.swap(lines_);
  started_anew_ = false;
  return taken;
}

void BattleLogText::KeepLast(std::size_t keep) {
  // Also keeps the subtraction below from reaching before the first line. With 5 lines and keep 2,
  // the first 3 go.
  if (lines_.size() <= keep) return;
  lines_.erase(lines_.begin(), lines_.end() - static_cast<std::ptrdiff_t>(keep));
}

void LogDigest::Add(std::string_view line) {
  for (char c : line) {
    // The cast keeps bytes above 127, as in UTF-8 text, from being sign-extended into the high
    // bits where char is signed.
    hash_ ^= static_cast<unsigned char>(c);
    hash_ *= 1099511628211ull;
  }
  // Hashing the line's end keeps "ab", "c" apart from "a", "bc".
  hash_ ^= '\n';
  hash_ *= 1099511628211ull;
  ++lines_;
}

}  // namespace tolvarn
