// tolvarn-cli stats: the lifetime figures of the battle history of a folder
// (战绩统计.txt, or counted from 战斗记录.txt), as the window's 统计 view shows them.
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "cli/cli.h"
#include "cli/commands.h"
#include "model/battle_history.h"

namespace tolvarn::cli {

inline constexpr char kStatsUsage[] =
    "stats [--dir FOLDER] [--csv]  lifetime battle figures: per location and per character, "
    "the best drop, diamonds by source and sink";

Command StatsCommand();
int RunStats(const Args& args, std::ostream& out, std::ostream& err);

// The output lines, plain or as CSV (with a header line).
std::vector<std::string> StatsLines(const LifetimeStats& stats);
std::vector<std::string> StatsCsvLines(const LifetimeStats& stats);

}  // namespace tolvarn::cli
