// tolvarn-cli act: the player's actions without a window. The verbs are the
// rule libraries' verb tables (model/verb.h); each builds from its arguments
// (lines of the lists as the player sees them, from 1) the same Action the
// window builds, and act performs it, answering its questions from the
// command line. Adding a verb is one function and one entry in its library's
// table.
#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "model/action.h"
#include "model/dialogs.h"
#include "model/game.h"
#include "model/verb.h"
#include "nettime/http_get.h"

namespace tolvarn::cli {

// Every verb act knows, from all of the tables, in the order --help lists them.
const std::vector<Verb>& AllVerbs();
const Verb* FindVerb(std::string_view name);
// "equip CHARACTER ITEM"
std::string VerbUsage(const Verb& verb);

// Runs one verb on the game: makes its action from args (the sign-in asks the
// network time of the sources of the folder's tolvarn.ini through http),
// performs it with dialogs, and fights a battle it started to its end,
// printing that battle's line and the summary line as `fight --battles 1`
// does. nullopt on a usage error, after its message on err (nothing
// changed); otherwise what the action did.
std::optional<Outcome> RunVerb(const Verb& verb, const std::vector<std::string>& args, Game& game,
                               Dialogs& dialogs, HttpGet& http, std::ostream& out,
                               std::ostream& err);

}  // namespace tolvarn::cli
