// tolvarn-cli act: one of the player's actions on a save, without a window.
// The verbs come from the rule libraries' tables (act.h); this file loads the
// folder, answers the action's questions from the command line and writes
// the save.
#pragma once

#include <ostream>

#include "cli/act.h"
#include "cli/cli.h"
#include "cli/commands.h"

namespace tolvarn::cli {

inline constexpr char kActUsage[] =
    "act --dir FOLDER [--yes] [--input TEXT]... [--seed S] [--pickup] ACTION ARGS";

Command ActCommand();
int RunAct(const Args& args, std::ostream& out, std::ostream& err);

}  // namespace tolvarn::cli
