// The battle team: battlefield rows 0-8, filled from the roster by the nine
// formation buttons, at most five members; and the character list's two views.
#pragma once

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/action.h"
#include "model/game.h"

namespace tolvarn {

inline constexpr int kTeamLimit = 5;
// Captions of the character list's toggle: they name the view shown.
inline constexpr std::string_view kRosterViewCaption = "查看仓库角色(点击切换)";
inline constexpr std::string_view kTeamViewCaption = "查看出战角色(点击切换)";
inline constexpr std::string_view kJoinCaption = "参战";
inline constexpr std::string_view kRetreatCaption = "撤退";
inline constexpr std::string_view kChooseCharacterMessage = "请选择左边角色！";
inline constexpr std::string_view kTeamFullMessage = "参战人数已满！";

// Team rows whose 职业 is not empty: the one count of team members (the map
// and the formation ask this; the tutorial watches 血量 instead).
int TeamSize(const Game& game);
bool HasTeamMember(const Game& game);
// A team row is empty when its 名称 is empty.
bool TeamRowEmpty(const Game& game, int row);
// The character list's selection names a reserve character: the roster view
// and a line the roster has.
bool IsReserveSelection(const Game& game, int selection, bool team_view);

// Formation button row+1 (row 0-8): joins the roster character at `selection`
// into an empty row, or sends the row's character back to the end of the
// roster. A join needs a roster character selected in the roster view;
// nothing moves while a battle runs (it reads the team rows).
class JoinOrLeaveAction : public Action {
 public:
  JoinOrLeaveAction(const Game& game, int row, int selection, bool team_view)
      : row_(row),
        selection_(selection),
        team_view_(team_view),
        team_row_(game.battlefield, row),
        chosen_(game.roster, selection) {}
  Verdict Check(const Game& game) const override;

 protected:
  Outcome Execute(Game& game) override;

 private:
  int row_, selection_;
  bool team_view_;
  RowTarget team_row_, chosen_;
};

// The character list: one 名称 per roster row, or in the team view nine lines
// with "出战位置" + N + "为空!" for an empty position N.
std::vector<std::string> CharacterListLines(const Game& game, bool team_view);
// The formation's three columns, left to right: rows 0-2, 3-5, 6-8 of the
// team, and the last is the line that faces the enemy.
inline constexpr std::array<std::string_view, 3> kFormationLineCaptions = {"后排", "中排", "前排"};
// Each place of the formation: "参战" when empty, else who stands there, the
// 名称 over the 职业.
std::array<std::string, kTeamRows> FormationCaptions(const Game& game);
// What a press does: "参战" (join the selected character) for an empty place,
// "撤退：" + 名称 for an occupied one.
std::array<std::string, kTeamRows> FormationTips(const Game& game);

// The map page's 玩家信息 under the 自动战斗次数: the counters, then the
// team, one member a line with the line it stands in.
std::vector<std::string> PlayerInfoLines(const Game& game);

}  // namespace tolvarn
