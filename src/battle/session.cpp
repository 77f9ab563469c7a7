#include "battle/session.h"

#include "battle/battlefield.h"

namespace tolvarn {

BattleSession::~BattleSession() {
  if (lock_.owns_lock()) lock_.unlock();
}

void BattleSession::Unlock() {
  lock_.unlock();
  Deliver();
}

bool BattleSession::Wait(int64_t ms) {
  Unlock();
  bool waited = pacer_.Wait(ms);
  Lock();
  return waited;
}

void BattleSession::Messages(std::vector<std::string>& texts) {
  for (std::string& text : texts) Message(std::move(text));
  texts.clear();
}

void BattleSession::Deliver() {
  // Only the battle thread posts, so nothing is added while we deliver.
  std::vector<Owed> owed;
  owed.swap(events_);
  for (Owed& o : owed) {
    if (o.event) {
      o.event(view_);
    } else {
      dialogs_.Inform(o.message);
    }
  }
}

void BattleSession::MarkShownAlive() {
  for (int row = 0; row < kBattlefieldRows; ++row)
    shown_alive_[row] = IsLiving(game_.battlefield, row);
}

void BattleSession::ReportFallen(int row) {
  if (row < 0 || row >= kBattlefieldRows) return;
  bool living = IsLiving(game_.battlefield, row);
  if (shown_alive_[row] && !living) Post([row](BattleView& v) { v.Fell(row); });
  shown_alive_[row] = living;
}

void BattleSession::ReportAllFallen() {
  for (int row = 0; row < kBattlefieldRows; ++row) ReportFallen(row);
}

}  // namespace tolvarn
