#include "shell/battle_log.h"

#include <QPlainTextEdit>
#include <algorithm>

#include "world/content_words.h"

namespace tolvarn {
namespace {

constexpr int kSideRows = 9;

QString Q(const std::string& text) { return QString::fromStdString(text); }
QString Q(std::string_view text) {
  return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

QString ResultWord(const BattleSummary& s) {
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

}  // namespace

QString StatusNameOfTag(const QString& tag) {
  for (std::string_view name : kHarmfulStatuses)
    if (Q(name).startsWith(tag)) return Q(name);
  for (std::string_view name : kBeneficialStatuses)
    if (Q(name).startsWith(tag)) return Q(name);
  return tag;
}

QString BattleLog::Name(int row) const {
  if (row < 0 || row >= kBattlefieldRows) return "?";
  const QString& name = names_[static_cast<std::size_t>(row)];
  return name.isEmpty() ? QString("无名") : name;
}

void BattleLog::Prepared(const BattleSnapshot& snapshot, int location) {
  entry_.reset();
  before_ = snapshot;
  pending_.clear();
  clear_ = true;
  // Monsters of one kind are told apart by their place in their formation (①-⑨).
  for (int row = 0; row < kBattlefieldRows; ++row) {
    const UnitSnapshot& u = snapshot.units[static_cast<std::size_t>(row)];
    QString& name = names_[static_cast<std::size_t>(row)];
    name = Q(u.name);
    if (!u.alive) continue;
    const int base = row < kSideRows ? 0 : kSideRows;
    int same = 0;
    for (int other = base; other < base + kSideRows; ++other)
      if (snapshot.units[static_cast<std::size_t>(other)].alive &&
          snapshot.units[static_cast<std::size_t>(other)].name == u.name)
        ++same;
    if (same > 1) name += QChar(0x2460 + (row - base));
  }
  QStringList enemies;
  for (int row = kSideRows; row < kBattlefieldRows; ++row)
    if (snapshot.units[static_cast<std::size_t>(row)].alive)
      enemies << names_[static_cast<std::size_t>(row)];
  pending_ << QString("—— 地点%1：%2 ——").arg(location).arg(enemies.join("、"));
}

void BattleLog::Acted(int actor_row) {
  Close(nullptr);
  entry_ = Entry{};
  entry_->actor = actor_row;
}

void BattleLog::Hit(const HitEvent& hit) {
  if (!entry_) {
    entry_ = Entry{};
    entry_->actor = hit.actor_row;
  }
  if (entry_->skill.isEmpty() && !hit.skill.empty()) entry_->skill = Q(hit.skill);
  QString target = Name(hit.target_row);
  if (hit.missed) {
    entry_->hits << target + " 未命中";
  } else if (hit.heal) {
    entry_->hits << target + QString(" 恢复%1").arg(-hit.damage);
  } else if (hit.dispel) {
    entry_->hits << target + " 被驱散";
  } else {
    entry_->hits << target + QString(" -%1").arg(hit.damage) + (hit.critical ? "（暴击）" : "");
  }
}

void BattleLog::Fell(int row) {
  if (entry_) {
    entry_->fallen << Name(row);
  } else {
    pending_ << Name(row) + " 倒下";
  }
}

QStringList BattleLog::StatusChanges(const BattleSnapshot& after) const {
  QStringList changes;
  if (!before_) return changes;
  for (int row = 0; row < kBattlefieldRows; ++row) {
    const std::vector<std::string>& was = before_->units[static_cast<std::size_t>(row)].status_tags;
    const std::vector<std::string>& now = after.units[static_cast<std::size_t>(row)].status_tags;
    if (was == now) continue;
    QStringList placed, ended;
    for (const std::string& tag : now)
      if (std::find(was.begin(), was.end(), tag) == was.end()) placed << StatusNameOfTag(Q(tag));
    // A fallen unit's statuses go with it: only a living unit's are told ended.
    if (after.units[static_cast<std::size_t>(row)].alive)
      for (const std::string& tag : was)
        if (std::find(now.begin(), now.end(), tag) == now.end()) ended << StatusNameOfTag(Q(tag));
    if (!placed.isEmpty()) changes << Name(row) + " 获得" + placed.join("、");
    if (!ended.isEmpty()) changes << Name(row) + " 的" + ended.join("、") + "结束";
  }
  return changes;
}

void BattleLog::Close(const BattleSnapshot* after) {
  if (!entry_) return;
  Entry e = std::move(*entry_);
  entry_.reset();
  QString line = Name(e.actor) + (e.skill.isEmpty() ? " 攻击" : " 施放「" + e.skill + "」");
  line += e.hits.isEmpty() ? "，没有目标" : "：" + e.hits.join("，");
  QStringList tail;
  if (after) tail << StatusChanges(*after);
  for (const QString& name : e.fallen) tail << name + " 倒下";
  if (!tail.isEmpty()) line += "；" + tail.join("；");
  pending_ << line;
  // At 跳过 a whole battle runs in one step; the box keeps kMaxLines anyway.
  if (pending_.size() > 2 * kMaxLines) pending_ = pending_.mid(pending_.size() - kMaxLines);
}

void BattleLog::Refreshed(const BattleSnapshot& snapshot) {
  Close(&snapshot);
  before_ = snapshot;
}

void BattleLog::Progress(const BattleSnapshot& snapshot) {
  if (!entry_) before_ = snapshot;
}

void BattleLog::Ended(const BattleEnd& end) {
  Close(nullptr);
  pending_ << "—— " + ResultWord(end.summary) + " ——";
}

void BattleLog::Flush(QPlainTextEdit* box) {
  if (!box) return;
  if (clear_) {
    box->clear();
    clear_ = false;
  }
  if (pending_.isEmpty()) return;
  if (pending_.size() > kMaxLines) pending_ = pending_.mid(pending_.size() - kMaxLines);
  box->appendPlainText(pending_.join('\n'));
  pending_.clear();
}

}  // namespace tolvarn
