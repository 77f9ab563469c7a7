// tolvarn-cli check-content: the content checks on a folder of data csvs (data/
// or a modder's copy), each problem named by file, line and column.
#pragma once

#include <ostream>

#include "cli/cli.h"
#include "cli/commands.h"

namespace tolvarn::cli {

inline constexpr char kCheckContentUsage[] = "check-content DIR";

// 0 when the folder's tables are clean, 1 with problems: one line each on
// err, then the count on out.
Command CheckContentCommand();
int RunCheckContent(const Args& args, std::ostream& out, std::ostream& err);

}  // namespace tolvarn::cli
