// One unit's action: its statuses and skills shape it, then every hit is
// resolved against its target, whose statuses and passives may answer.
#pragma once

#include "battle/session.h"

namespace tolvarn {

// Runs the action of the unit in actor_row with the session's lock held (it is
// released for every presentation wait and taken again). False when the
// player fled during a wait: the action stops where it was.
bool RunAction(BattleSession& session, int actor_row);

}  // namespace tolvarn
