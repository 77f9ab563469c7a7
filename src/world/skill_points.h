// Spending skill points on the ten trainable entries (1-4 the passive boosts
// 攻击 防御 命中 闪避, 5-10 the class skills), and the reset for diamonds
// ("洗点"). Where the entries stand on screen is the window's business.
#pragma once

#include <array>
#include <string>
#include <string_view>

#include "economy/diamonds.h"
#include "model/action.h"
#include "model/game.h"

namespace tolvarn {

inline constexpr int kSkillEntries = 10;
inline constexpr int64_t kSkillResetCost = 10;
inline constexpr std::string_view kTeamCannotTrainMessage = "参战角色禁止加点！";
inline constexpr std::string_view kSkillFullMessage = "该技能已满级！";
inline constexpr std::string_view kNothingToResetMessage = "没有可重置的技能点";

// Raises entry 1-10 of the selected reserve character by one after asking
// "是否要提升" + name + "等级?". Entries outside 1-10 and a character with no
// point left do nothing, as the window shows no "+" for them.
class SkillPointAction : public Action {
 public:
  SkillPointAction(const Game& game, int selection, bool team_view, int entry)
      : selection_(selection),
        team_view_(team_view),
        entry_(entry),
        target_(game.roster, selection) {}
  Verdict Check(const Game& game) const override;
  void Answer(bool yes) override { answer_.Give(yes); }

 protected:
  Outcome Execute(Game& game) override;

 private:
  int selection_;
  bool team_view_;
  int entry_;
  RowTarget target_;
  Reply<bool> answer_;
};

// "洗点": for 10 diamonds every skill level of the selected reserve character
// goes back to 0. A character with no point spent is told there is nothing
// to reset instead of being offered the charge.
class ResetSkillsAction : public Action {
 public:
  ResetSkillsAction(const Game& game, int selection, bool team_view)
      : selection_(selection),
        team_view_(team_view),
        target_(game.roster, selection),
        charge_(-kSkillResetCost, "是否消耗" + std::to_string(kSkillResetCost) + "钻重置技能点?",
                "洗点") {}
  Verdict Check(const Game& game) const override;
  void Answer(bool yes) override { charge_.Answer(yes); }

 protected:
  Outcome Execute(Game& game) override;

 private:
  int selection_;
  bool team_view_;
  RowTarget target_;
  DiamondCharge charge_;
};

// Entry k (index k - 1) can take a point now: a reserve character with a
// point left, the level the entry needs, and the entry below 10. All false
// in the team view.
std::array<bool, kSkillEntries> SpendableEntries(const Game& game, int selection, bool team_view);
bool AnySpendable(const std::array<bool, kSkillEntries>& entries);
// What entry 1-10 of roster row `row` trains: 攻击 防御 命中 闪避, then the
// class's skills (技能5 … 技能10 of the class table).
std::string SkillEntryName(const Game& game, int row, int entry);
// The "+" column's text: an empty first line, then per entry "+" where a
// point can be spent and an empty line elsewhere; lines end with "\r\n".
std::string PlusMarks(const std::array<bool, kSkillEntries>& entries);

}  // namespace tolvarn
