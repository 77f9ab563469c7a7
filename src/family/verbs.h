// The marriage agency's action by name, for tolvarn-cli act: marry LEFT
// RIGHT, the LEFT-th line of the left list and the RIGHT-th line of the right
// list as it shows once LEFT is selected (both from 1).
#pragma once

#include <span>

#include "model/verb.h"

namespace tolvarn {

std::span<const Verb> FamilyVerbs();

}  // namespace tolvarn
