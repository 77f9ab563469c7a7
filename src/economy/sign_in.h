// The daily sign-in: once a calendar day (in the time sources' zone, Beijing
// time), diamonds and automatic battles, a bonus for a sign-in the day after
// the last one. The date comes from the network time, never from the
// computer's clock; the caller fetches it and hands it in.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "model/action.h"
#include "model/datetime.h"

namespace tolvarn {

inline constexpr std::string_view kNetworkError = "网络错误！";
inline constexpr int64_t kSignInDiamonds = 10;
inline constexpr int64_t kStreakDiamonds = 5;
inline constexpr int64_t kMaxSignInBattles = 600;

bool SameCalendarDate(const DateTime& a, const DateTime& b);
// True when later is the calendar day after earlier (31 Dec → 1 Jan too).
bool IsNextCalendarDay(const DateTime& earlier, const DateTime& later);

// The last sign-in as the table keeps it (an empty cell reads as the earliest date).
DateTime LastSignIn(const Game& game);
// The gate of the "每日签到" button: false when now is the date of the last
// sign-in or a date before it (a source whose answers go back and forth in
// time gives one sign-in, not one per swing); true without a time (the click
// then says why it cannot).
bool SignInOpen(const Game& game, const std::optional<DateTime>& now);

// trunc((剧情 + 1) × 20), at most 600 and never below 0.
int64_t SignInBattles(int64_t story);

// DailySignIn: now is the network time, nullopt when no source gave one
// ("网络错误！", nothing changes); a time that IsNetworkTime refuses counts as
// none. A sign-in on the date of the last one, or before it, is refused
// without a word, as already signed in. Otherwise: +5 diamonds when the last sign-in was
// the day before, the date written, +10 diamonds, the battles added. The
// caller saves afterwards (save mode 1) and refreshes the labels.
// What a sign-in gave, told after it: the diamonds and battles, then the day
// after's bonus (given now, or to be had by signing in tomorrow).
std::string SignInMessage(bool streak, int64_t battles);

class DailySignIn : public Action {
 public:
  explicit DailySignIn(std::optional<DateTime> now);

  Verdict Check(const Game& game) const override;
  // True when the last apply gave the bonus of a sign-in on the day after.
  bool streak() const { return streak_; }

 protected:
  Outcome Execute(Game& game) override;

 private:
  std::optional<DateTime> now_;
  bool streak_ = false;
};

}  // namespace tolvarn
