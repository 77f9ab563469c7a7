// The battle log of the battle page: the lines of BattleLogText (one line an
// action, battle/battle_log_text.h), kept for the battle under way. Lines are
// gathered while the battle steps and handed to the text box in one piece
// after the step.
#pragma once

#include <QString>

#include "battle/battle_log_text.h"
#include "battle/battle_view.h"

class QPlainTextEdit;

namespace tolvarn {

class BattleLog {
 public:
  // The lines a flush hands over at most (the box keeps as many).
  static constexpr int kMaxLines = 400;

  void Prepared(const BattleSnapshot& snapshot, int location) {
    text_.Prepared(snapshot, location);
  }
  void Acted(int actor_row);
  void Hit(const HitEvent& hit) { text_.Hit(hit); }
  void Fell(int row) { text_.Fell(row); }
  void Refreshed(const BattleSnapshot& snapshot);
  void Progress(const BattleSnapshot& snapshot) { text_.Progress(snapshot); }
  void Ended(const BattleEnd& end) { text_.Ended(end.summary); }

  // The lines gathered since the last flush go to the box in one append (a
  // new battle empties it first).
  void Flush(QPlainTextEdit* box);

 private:
  void Trim();
  BattleLogText text_;
};

// The whole name of a status from its tag (the first two characters of it).
QString StatusNameOfTag(const QString& tag);

}  // namespace tolvarn
