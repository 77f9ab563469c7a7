/*
 * Hands a battle step's results to the view and the caller: snapshots are refilled in one reused
 * buffer, messages are queued until taken, and falls are found by comparing the living units with
 * those last shown alive.
 */
#include "battle/session.h"

#include <bit>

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

void BattleContext::MarkShownAlive() { shown_alive_ = units_.living_mask(); }

void BattleContext::ReportFallen(int row) {
  if (row < 0 || row >= kBattlefieldRows) return;
  const uint32_t bit = 1u << row;
  if ((shown_alive_ & bit) && !units_.living(row)) view_.Fell(row);
  // The row's bit now follows the unit's present state, so a second call stays silent, while a
  // revived unit can be reported again.
  shown_alive_ = (shown_alive_ & ~bit) | (units_.living_mask() & bit);
}

// With rows 0, 1 and 2 shown alive and only 0 and 2 living, just row 1 is told.
void BattleContext::ReportAllFallen() {
  // Rows in order, as one ReportFallen each would tell them.
  for (uint32_t fell = shown_alive_ & ~units_.living_mask(); fell != 0; fell &= fell - 1)
    view_.Fell(std::countr_zero(fell));
  shown_alive_ = units_.living_mask();
}

}  // namespace tolvarn
