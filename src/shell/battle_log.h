// The battle log of the battle page: one line an action (who acts with which
// skill on whom, hit or miss, damage or healing, critical, the statuses placed
// or ended, who fell), kept for the battle under way. Lines are gathered while
// the battle steps and handed to the text box in one piece after the step.
#pragma once

#include <QString>
#include <QStringList>
#include <array>
#include <optional>

#include "battle/battle_view.h"
#include "model/tables.h"

class QPlainTextEdit;

namespace tolvarn {

class BattleLog {
 public:
  // The lines a flush hands over at most (the box keeps as many).
  static constexpr int kMaxLines = 400;

  void Prepared(const BattleSnapshot& snapshot, int location);
  void Acted(int actor_row);
  void Hit(const HitEvent& hit);
  void Fell(int row);
  // After an action: the statuses it placed and ended close its line.
  void Refreshed(const BattleSnapshot& snapshot);
  void Progress(const BattleSnapshot& snapshot);
  void Ended(const BattleEnd& end);

  // The lines gathered since the last flush go to the box in one append (a
  // new battle empties it first).
  void Flush(QPlainTextEdit* box);
  const QStringList& pending() const { return pending_; }

 private:
  struct Entry {
    int actor = -1;
    QString skill;
    QStringList hits;
    QStringList fallen;
  };
  QString Name(int row) const;
  void Close(const BattleSnapshot* after);
  QStringList StatusChanges(const BattleSnapshot& after) const;

  std::array<QString, kBattlefieldRows> names_;
  std::optional<BattleSnapshot> before_;
  std::optional<Entry> entry_;
  QStringList pending_;
  bool clear_ = false;
};

// The whole name of a status from its tag (the first two characters of it).
QString StatusNameOfTag(const QString& tag);

}  // namespace tolvarn
