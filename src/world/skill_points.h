// Spending skill points from the "+" column beside the panel's skills tab, and
// the reset for diamonds ("洗点").
#pragma once

#include "model/dialogs.h"
#include "model/game.h"

namespace tolvarn {

inline constexpr int kPlusLineHeight = 20;  // pixels per line of the "+" column
inline constexpr int64_t kSkillResetCost = 10;

struct SkillPointResult {
  bool changed = false;       // 技能等级 was raised
  bool redraw_panel = false;  // redraw the panel (it decides whether "+" shows again)
};

// A double-click at mouse_y inside the "+" column. The window hides the column
// first; after a refusal it stays hidden until the next panel draw. selection
// is the character list's line, team_view its mode. Callable with game.mutex
// held (the row is read again after the question).
SkillPointResult AddSkillPoint(Game& game, Dialogs& dialogs, int selection, bool team_view,
                               int mouse_y);

// "洗点": for 10 diamonds every skill level of the selected reserve character
// goes back to 0. True when reset (then redraw the panel and the money labels).
bool ResetSkills(Game& game, Dialogs& dialogs, int selection, bool team_view);

}  // namespace tolvarn
