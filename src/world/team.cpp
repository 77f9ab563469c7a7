#include "world/team.h"

#include "model/tables.h"
#include "model/text.h"

namespace tolvarn {

int TeamSize(const Game& game) {
  int size = 0;
  for (int r = 0; r < kTeamRows; ++r)
    if (!Cell(game.battlefield, r, "职业").empty()) ++size;
  return size;
}

bool TeamRowEmpty(const Game& game, int row) { return Cell(game.battlefield, row, "名称").empty(); }

bool JoinOrLeave(Game& game, Dialogs& dialogs, int row, int selection, bool team_view) {
  if (row < 0 || row >= kTeamRows) return false;
  Table& team = game.battlefield;
  Table& roster = game.roster;
  if (TeamRowEmpty(game, row)) {
    // Only a roster line names a character that can join: in the team view the
    // selection is a team position, and a line past the roster is nobody.
    if (selection < 0 || team_view || selection >= roster.RowCount()) {
      dialogs.Inform("请选择左边角色！");
      return false;
    }
    if (TeamSize(game) >= kTeamLimit) {
      dialogs.Inform("参战人数已满！");
      return false;
    }
    int kept = team.FindColumn("当前血量");
    for (int c = 0; c < team.ColumnCount(); ++c)
      if (c != kept) team.SetCell(row, c, roster.Cell(selection, c));
    roster.DeleteRow(selection);
    return true;
  }
  int r = roster.AppendRow();
  for (int c = 0; c < roster.ColumnCount(); ++c) roster.SetCell(r, c, team.Cell(row, c));
  for (int c = 0; c < team.ColumnCount(); ++c) team.SetCell(row, c, "");
  return true;
}

std::vector<std::string> CharacterListLines(const Game& game, bool team_view) {
  std::vector<std::string> lines;
  if (!team_view) {
    for (int r = 0; r < game.roster.RowCount(); ++r) lines.push_back(Cell(game.roster, r, "名称"));
    return lines;
  }
  for (int n = 1; n <= kTeamRows; ++n) {
    if (TeamRowEmpty(game, n - 1))
      lines.push_back("出战位置" + Str(n) + "为空!");
    else
      lines.push_back(Cell(game.battlefield, n - 1, "名称"));
  }
  return lines;
}

std::array<std::string, kTeamRows> FormationCaptions(const Game& game) {
  std::array<std::string, kTeamRows> captions;
  for (int r = 0; r < kTeamRows; ++r)
    captions[r] = std::string(TeamRowEmpty(game, r) ? kJoinCaption : kRetreatCaption);
  return captions;
}

}  // namespace tolvarn
