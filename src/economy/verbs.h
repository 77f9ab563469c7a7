// The economy's actions by name, for tolvarn-cli act: buy QUANTITY (lots of
// the shop's first good) and sign-in (with the network time the caller gives).
#pragma once

#include <span>

#include "model/verb.h"

namespace tolvarn {

std::span<const Verb> EconomyVerbs();

}  // namespace tolvarn
