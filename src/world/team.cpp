/*
 * Moves characters between the roster and the nine battlefield rows, and turns both into the texts
 * the pages show. A battlefield row is a fixed place that is filled or blanked, while roster rows
 * are appended and deleted, so a roster index does not stay with its character. JoinOrLeaveAction
 * serves both directions: Check and Execute each ask TeamRowEmpty which way the press goes.
 */
#include "world/team.h"

#include "model/tables.h"
#include "model/text.h"

namespace tolvarn {

int TeamSize(const Game& game) {
  const Table& team = game.battlefield;
  const int class_column = CharacterColumn("职业").In(team);  // every start asks
  int size = 0;
  for (int r = 0; r < kTeamRows; ++r)
    if (!team.Cell(r, class_column).empty()) ++size;
  return size;
}

bool HasTeamMember(const Game& game) { return TeamSize(game) > 0; }

bool TeamRowEmpty(const Game& game, int row) {
  return ConstCharacterRow(game.battlefield, row)["名称"].empty();
}

bool IsReserveSelection(const Game& game, int selection, bool team_view) {
  // The bounds test also keeps callers from reading a row the roster lacks; the skill point code
  // relies on it too.
  return !team_view && selection >= 0 && selection < game.roster.RowCount();
}

Verdict JoinOrLeaveAction::Check(const Game& game) const {
  // The range is tested first because the lines below read that battlefield row.
  if (row_ < 0 || row_ >= kTeamRows || game.battle_running) return Verdict::Refuse();
  if (!team_row_.Matches(game.battlefield))
    return Verdict::Refuse(std::string(kTargetChangedMessage));
  // A retreat passes before the selection and the team limit are looked at, so it works with
  // nothing selected and with a full team.
  if (!TeamRowEmpty(game, row_)) return Verdict::Go();  // a retreat
  // Only a roster line names a character that can join: in the team view the
  // selection is a team position, and a line past the roster is nobody.
  if (!IsReserveSelection(game, selection_, team_view_))
    return Verdict::Refuse(std::string(kChooseCharacterMessage));
  // With four members a fifth may join; with five the press is refused.
  if (TeamSize(game) >= kTeamLimit) return Verdict::Refuse(std::string(kTeamFullMessage));
  if (!chosen_.Matches(game.roster)) return Verdict::Refuse(std::string(kTargetChangedMessage));
  return Verdict::Go();
}

Outcome JoinOrLeaveAction::Execute(Game& game) {
  Table& team = game.battlefield;
  Table& roster = game.roster;
  if (TeamRowEmpty(game, row_)) {
    // On a join the place keeps its own 当前血量 and the character's value is not copied. A retreat
    // does copy it to the roster, then blanks it here.
    const int kept = CharacterColumn("当前血量").In(team);
    for (int c = 0; c < team.ColumnCount(); ++c)
      if (c != kept) team.SetCell(row_, c, roster.Cell(selection_, c));
    // Deleting must follow the copy, as selection_ no longer names this character afterwards.
    roster.DeleteRow(selection_);
  } else {
    int r = roster.AppendRow();
    // Columns are matched by index in both directions, so roster and battlefield must share one
    // column order.
    for (int c = 0; c < roster.ColumnCount(); ++c) roster.SetCell(r, c, team.Cell(row_, c));
    for (int c = 0; c < team.ColumnCount(); ++c) team.SetCell(row_, c, "");
  }
  return Outcome::Changed();
}

std::vector<std::string> CharacterListLines(const Game& game, bool team_view) {
  std::vector<std::string> lines;
  if (!team_view) {
    for (int r = 0; r < game.roster.RowCount(); ++r)
      lines.push_back(ConstCharacterRow(game.roster, r)["名称"]);
    return lines;
  }
  // Empty places get a line too, so line n stands for battlefield row n - 1.
  for (int n = 1; n <= kTeamRows; ++n) {
    if (TeamRowEmpty(game, n - 1))
      lines.push_back("出战位置" + Str(n) + "为空!");
    else
      lines.push_back(ConstCharacterRow(game.battlefield, n - 1)["名称"]);
  }
  return lines;
}

std::array<std::string, kTeamRows> FormationCaptions(const Game& game) {
  std::array<std::string, kTeamRows> captions;
  for (int r = 0; r < kTeamRows; ++r) {
    if (TeamRowEmpty(game, r)) {
      captions[static_cast<std::size_t>(r)] = std::string(kJoinCaption);
    } else {
      ConstCharacterRow member(game.battlefield, r);
      captions[static_cast<std::size_t>(r)] = member["名称"] + "\n" + member["职业"];
    }
  }
  return captions;
}

std::vector<std::string> PlayerInfoLines(const Game& game) {
  std::vector<std::string> lines = {
      "剧情进度:" + Str(InfoInt(game.info, kInfoStory)),
      "出战角色:" + Str(TeamSize(game)) + "/" + Str(kTeamLimit),
      "仓库角色:" + Str(game.roster.RowCount()),
      "装备:" + Str(game.items.RowCount()),
  };
  if (!HasTeamMember(game)) return lines;
  lines.push_back("出战队伍:");
  for (int r = 0; r < kTeamRows; ++r) {
    if (TeamRowEmpty(game, r)) continue;
    ConstCharacterRow member(game.battlefield, r);
    // Three rows make one line of the formation: row 4 gives 4 / 3 = 1, the 中排.
    lines.push_back("  " + std::string(kFormationLineCaptions[static_cast<std::size_t>(r / 3)]) +
                    " " + member["名称"] + "（" + member["职业"] + "）Lv." + member["等级"]);
  }
  return lines;
}

std::array<std::string, kTeamRows> FormationTips(const Game& game) {
  std::array<std::string, kTeamRows> tips;
  for (int r = 0; r < kTeamRows; ++r) {
    tips[static_cast<std::size_t>(r)] =
        TeamRowEmpty(game, r)
            ? std::string(kJoinCaption)
            : std::string(kRetreatCaption) + "：" + ConstCharacterRow(game.battlefield, r)["名称"];
  }
  return tips;
}

}  // namespace tolvarn
