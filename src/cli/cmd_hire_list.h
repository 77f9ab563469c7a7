// tolvarn-cli hire-list: the eight recruits the tavern offers today for the
// save in a folder, computed by the tavern's own code.
#pragma once

#include <ostream>
#include <string>

#include "cli/cli.h"
#include "cli/commands.h"
#include "model/game.h"

namespace tolvarn::cli {

inline constexpr char kHireListUsage[] =
    "hire-list [--dir FOLDER]  the tavern's recruits: 名称 性别 能力值 and six grades "
    "(血量 攻击 防御 命中 闪避 速度), tab-separated";

Command HireListCommand();
int RunHireList(const Args& args, std::ostream& out, std::ostream& err);

// One output line for a hire-list row: 名称, 性别, 能力值 and the six grade
// letters, joined by tabs; "-" stands for a value above every grade.
std::string HireListLine(const Game& game, int row);

}  // namespace tolvarn::cli
