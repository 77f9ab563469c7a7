#include "economy/sign_in.h"

#include "economy/diamonds.h"
#include "model/saturating.h"
#include "model/tables.h"
#include "model/text.h"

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
  if (streak_) CreditDiamonds(game, kStreakDiamonds, "连续签到");
  SetInfo(game.info, kInfoSignIn, FormatDateTime(*now_));
  CreditDiamonds(game, kSignInDiamonds, "签到");
  const int64_t battles = SignInBattles(InfoInt(game.info, kInfoStory));
  SetInfoInt(game.info, kInfoAutoBattles, SatAdd(InfoInt(game.info, kInfoAutoBattles), battles));
  return Outcome::Changed({SignInMessage(streak_, battles)});
}

std::string SignInMessage(bool streak, int64_t battles) {
  std::string text = "签到成功！获得" + Str(kSignInDiamonds) + "钻、" + Str(battles) + "次自动战斗";
  if (streak) return text + "\r\n连续签到，额外获得" + Str(kStreakDiamonds) + "钻";
  return text + "\r\n明天接着签到可额外获得" + Str(kStreakDiamonds) + "钻";
}

}  // namespace tolvarn
