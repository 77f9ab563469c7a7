#include "battle/session.h"

namespace tolvarn {

const BattleSnapshot& BattleContext::Snapshot() {
  static const BattleSnapshot kNone;
  if (!snapshot_) return kNone;
  units_.Snapshot(*snapshot_);
  return *snapshot_;
}

void BattleContext::Messages(std::vector<std::string>& texts) {
  for (std::string& text : texts) Message(std::move(text));
  texts.clear();
}

std::vector<std::string> BattleContext::TakeMessages() {
  std::vector<std::string> owed;
  owed.swap(messages_);
  return owed;
}

void BattleContext::MarkShownAlive() {
  for (int row = 0; row < kBattlefieldRows; ++row)
    shown_alive_[static_cast<std::size_t>(row)] = units_.living(row);
}

void BattleContext::ReportFallen(int row) {
  if (row < 0 || row >= kBattlefieldRows) return;
  bool living = units_.living(row);
  if (shown_alive_[static_cast<std::size_t>(row)] && !living) view_.Fell(row);
  shown_alive_[static_cast<std::size_t>(row)] = living;
}

void BattleContext::ReportAllFallen() {
  for (int row = 0; row < kBattlefieldRows; ++row) ReportFallen(row);
}

}  // namespace tolvarn
