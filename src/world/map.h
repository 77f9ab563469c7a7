// The map page's rules: the list of reachable locations, choosing one, and
// placing a location's monster group on the battlefield at a battle start.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "model/action.h"
#include "model/game.h"

namespace tolvarn {

inline constexpr std::string_view kNoTeamOrLocationMessage =
    "请在角色界面设定出战队伍或选中左边地图！";
inline constexpr std::string_view kLocationPrefix = "地点";
inline constexpr int kEnemySlots = 9;  // enemy positions 1-9 are battlefield rows 9-17

// The lines of the location list ("地点1" …) for a world selector index: the
// basic world lists one location past the story progress, at most 50; the
// second world has none.
std::vector<std::string> LocationListLines(const Game& game, int world_index);

// The location of a line of the list: world × 50 + line + 1.
int LocationOf(int world_index, int selected_line);
// Sets current_location to LocationOf the line.
void ChooseLocation(Game& game, int world_index, int selected_line);

// Why no battle can start at a location now: "" while a battle runs (a second
// start is ignored), "请在角色界面设定出战队伍或选中左边地图！" without a team member
// or without a chosen location that has monsters; nullopt when one can start.
std::optional<std::string> StartRefusal(const Game& game, int location);

// Double-click on a location line: chooses the location and starts a battle
// there. A refused start leaves the chosen location as it was. After the
// apply, the battle is run by the engine (the window's battle controller).
class EnterLocationAction : public Action {
 public:
  EnterLocationAction(int world_index, int selected_line)
      : location_(LocationOf(world_index, selected_line)), line_(selected_line) {}
  Verdict Check(const Game& game) const override;

 protected:
  Outcome Execute(Game& game) override;

 private:
  int location_, line_;
};

// What StartBattle did. A refusal is returned rather than shown: no box
// opens in the middle of a change, so the caller shows it afterwards.
struct StartResult {
  bool started = false;
  std::string refusal;  // the message to show, or "" (also when a battle already runs)
};

// Checks StartRefusal at current_location, reseeds from the clock, places the
// location's monsters into battlefield rows 9-17 and marks the battle as
// running. The battle itself is run by the engine. It is rng that is
// reseeded, from clock's ticks, and drawn from.
StartResult StartBattle(Game& game, Rng& rng, Clock& clock);
// The same on the game's own generator and clock (a battle the player starts).
inline StartResult StartBattle(Game& game) { return StartBattle(game, game.rng, *game.clock); }

// The number of enemies a battle start may place.
struct EnemyCountBounds {
  int min = 0;
  int max = 0;
};
EnemyCountBounds EnemyBoundsAt(const Game& game, int location);

// The draw ranges of a location's monsters, every bound truncated.
struct EnemyRanges {
  int64_t level_low = 0, level_high = 0;    // [L, L + 3]
  int64_t growth_low = 0, growth_high = 0;  // 能力值 draws
  int64_t skill_low = 0, skill_high = 0;    // 技能等级 draws
};
EnemyRanges EnemyRangesAt(int location);

// One enemy record per position 1-9 ("" for an empty position): 名称|等级|职业|
// 血量|攻击|防御|暴击|命中|闪避|速度|性别|能力值|技能等级.
using EnemySlots = std::array<std::string, kEnemySlots>;

// Writes the non-empty slots into battlefield rows 9-17, piece by piece into
// the record's columns; empty slots leave their rows untouched.
void PlaceEnemies(Game& game, const EnemySlots& slots);

}  // namespace tolvarn
