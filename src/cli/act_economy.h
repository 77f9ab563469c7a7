// tolvarn-cli act's economy verbs: "buy QUANTITY" and "sign-in".
#pragma once

#include <vector>

#include "cli/act.h"
#include "nettime/http_get.h"

namespace tolvarn::cli {

// The same verbs fetching the network time through http (tests pass a fake).
std::vector<ActVerb> EconomyActVerbs(HttpGet& http);

}  // namespace tolvarn::cli
