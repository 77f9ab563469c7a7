#include "economy/sign_in.h"

#include "economy/diamonds.h"
#include "model/saturating.h"
#include "model/tables.h"

namespace tolvarn {

bool SameCalendarDate(const DateTime& a, const DateTime& b) {
  return a.year == b.year && a.month == b.month && a.day == b.day;
}

bool IsNextCalendarDay(const DateTime& earlier, const DateTime& later) {
  return SameCalendarDate(NextDay(earlier), later);
}

DateTime LastSignIn(const Game& game) {
  return ReadDateOrEarliest(InfoText(game.info, kInfoSignIn));
}

bool SignInOpen(const Game& game, const std::optional<DateTime>& now) {
  if (!now || !IsNetworkTime(*now)) return true;
  const DateTime last = LastSignIn(game);
  const DateTime today{now->year, now->month, now->day};
  return today > DateTime{last.year, last.month, last.day};
}

DailySignIn::DailySignIn(std::optional<DateTime> now) {
  // Only a time the game can write and read back is ever stored.
  if (now && IsNetworkTime(*now)) now_ = now;
}

int64_t SignInBattles(int64_t story) {
  // Compared before multiplying: a damaged save's huge story cannot overflow.
  if (story >= kMaxSignInBattles / 20) return kMaxSignInBattles;
  if (story < -1) return 0;
  return (story + 1) * 20;
}

Verdict DailySignIn::Check(const Game& game) const {
  if (!now_) return Verdict::Refuse(std::string(kNetworkError));
  // Already signed in today (or on a later day): the button stays disabled,
  // nothing to say.
  if (!SignInOpen(game, now_)) return Verdict::Refuse();
  return Verdict::Go();
}

Outcome DailySignIn::Execute(Game& game) {
  // Gifts: credited, never asked.
  streak_ = IsNextCalendarDay(LastSignIn(game), *now_);
  if (streak_) CreditDiamonds(game, kStreakDiamonds);
  SetInfo(game.info, kInfoSignIn, FormatDateTime(*now_));
  CreditDiamonds(game, kSignInDiamonds);
  SetInfoInt(
      game.info, kInfoAutoBattles,
      SatAdd(InfoInt(game.info, kInfoAutoBattles), SignInBattles(InfoInt(game.info, kInfoStory))));
  return Outcome::Changed();
}

}  // namespace tolvarn
