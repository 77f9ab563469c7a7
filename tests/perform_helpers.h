// The game's operations under their old names, as the tests call them: each
// builds the action the window builds and performs it. True when the tables
// changed.
#pragma once

#include <cstdint>
#include <string>

#include "change_diamonds.h"
#include "model/action.h"
#include "model/dialogs.h"
#include "model/game.h"
#include "world/characters.h"
#include "world/skill_points.h"
#include "world/tavern.h"
#include "world/team.h"

namespace tolvarn::testing {

// Wraps the build-then-perform step of an action in one call for tests. PerformAction constructs
// an A from the game and the forwarded arguments, hands it to Perform with the same game and
// dialogs, and reduces the result to its `changed` flag. The named wrappers choose the action type
// and pass their arguments on in the order its constructor takes them, so a selection and a row,
// both plain ints, must not be swapped here.
template <typename A, typename... Args>
bool PerformAction(Game& game, Dialogs& dialogs, Args&&... args) {
  A action(game, std::forward<Args>(args)...);
  return Perform(game, dialogs, action).changed;
}

inline bool HireSelected(Game& game, Dialogs& dialogs, int selected) {
  return PerformAction<HireAction>(game, dialogs, selected);
}
inline bool JoinOrLeave(Game& game, Dialogs& dialogs, int row, int selection, bool team_view) {
  return PerformAction<JoinOrLeaveAction>(game, dialogs, row, selection, team_view);
}
inline bool DismissCharacter(Game& game, Dialogs& dialogs, int selection, bool team_view) {
  return PerformAction<DismissAction>(game, dialogs, selection, team_view);
}
inline bool RenameCharacter(Game& game, Dialogs& dialogs, int selection, bool team_view) {
  return PerformAction<RenameAction>(game, dialogs, selection, team_view);
}
inline bool SwitchForm(Game& game, int selection, bool team_view) {
  // The caller passes no dialogs here, so a local SilentDialogs serves for this one call and is
  // gone when it returns.
  SilentDialogs dialogs;
  return PerformAction<SwitchFormAction>(game, dialogs, selection, team_view);
}
inline bool AddSkillPoint(Game& game, Dialogs& dialogs, int selection, bool team_view, int entry) {
  return PerformAction<SkillPointAction>(game, dialogs, selection, team_view, entry);
}
inline bool ResetSkills(Game& game, Dialogs& dialogs, int selection, bool team_view) {
  return PerformAction<ResetSkillsAction>(game, dialogs, selection, team_view);
}
}  // namespace tolvarn::testing
