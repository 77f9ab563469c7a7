#include "economy/sign_in.h"

#include "economy/diamonds.h"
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

Verdict DailySignIn::Check(const Game& game) {
  if (!now_) return Verdict::Refuse(std::string(kNetworkError));
  // Already signed in today (or on a later day): the button stays disabled,
  // nothing to say.
  if (!SignInOpen(game, now_)) return Verdict::Refuse();
  return Verdict::Go();
}

Outcome DailySignIn::Apply(Game& game) {
  if (Verdict v = Check(game); v.kind != Verdict::Kind::kGo)
    return v.text.empty() ? Outcome::Unchanged() : Outcome::Unchanged({v.text});
  SilentDialogs credit;  // credits are never asked
  streak_ = IsNextCalendarDay(LastSignIn(game), *now_);
  if (streak_) ChangeDiamonds(game, credit, kStreakDiamonds, "", "连续签到");
  SetInfo(game.info, kInfoSignIn, FormatDateTime(*now_));
  ChangeDiamonds(game, credit, kSignInDiamonds, "", "签到");
  int64_t battles = InfoInt(game.info, kInfoAutoBattles);
  int64_t added = SignInBattles(InfoInt(game.info, kInfoStory));
  if (__builtin_add_overflow(battles, added, &battles)) battles = INT64_MAX;
  SetInfoInt(game.info, kInfoAutoBattles, battles);
  return Outcome::Changed();
}

}  // namespace tolvarn
