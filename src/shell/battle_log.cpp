/*
 * Gathers the lines of the battle under way and moves them to the text box, bounding each append.
 */
#include "shell/battle_log.h"

#include <QPlainTextEdit>
#include <QStringList>

namespace tolvarn {

QString StatusNameOfTag(const QString& tag) {
  return QString::fromStdString(StatusNameOfTag(std::string_view(tag.toStdString())));
}

// Cuts only past twice the limit: 800 lines stay, 801 become 400, so a full log is not cut at
// every action.
void BattleLog::Trim() {
  // At 跳过 a whole battle runs in one step; the box keeps kMaxLines anyway.
  if (text_.lines().size() > 2 * kMaxLines) text_.KeepLast(kMaxLines);
}

void BattleLog::Acted(int actor_row) {
  text_.Acted(actor_row);
  Trim();
}

void BattleLog::Refreshed(const BattleSnapshot& snapshot) {
  text_.Refreshed(snapshot);
  Trim();
}

void BattleLog::Flush(QPlainTextEdit* box) {
  if (!box) return;
  const bool clear = text_.started_anew();
  if (clear) box->clear();
  std::vector<std::string> lines = text_.TakeLines();
  if (lines.empty()) return;
  // More than kMaxLines can be waiting: with 650 lines first is 250, and the newest 400 are shown.
  const std::size_t first = lines.size() > kMaxLines ? lines.size() - kMaxLines : 0;
  QStringList shown;
  shown.reserve(static_cast<qsizetype>(lines.size() - first));
  for (std::size_t i = first; i < lines.size(); ++i) shown << QString::fromStdString(lines[i]);
  box->appendPlainText(shown.join('\n'));
}

}  // namespace tolvarn
