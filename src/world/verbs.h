// The tavern's, the team's, the roster's, the skills' and the map's actions by
// name, for tolvarn-cli act. Lines and places are counted from 1 as the
// window shows them: a recruit is a line of today's tavern, a character a line
// of the reserve character list, a place one of the formation's nine (team
// row + 1), a skill entry one of the ten "+" lines, a location a line of the
// basic world's location list.
#pragma once

#include <span>

#include "model/verb.h"

namespace tolvarn {

std::span<const Verb> WorldVerbs();

}  // namespace tolvarn
