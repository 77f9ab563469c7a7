// The table of subcommands. A new subcommand is one function and one line in
// AllCommands() (commands.cpp).
#pragma once

#include <functional>
#include <map>
#include <ostream>
#include <string>

#include "cli/cli.h"

namespace tolvarn::cli {

struct Command {
  std::string usage;
  std::function<int(const Args&, std::ostream&, std::ostream&)> run;
};

const std::map<std::string, Command>& AllCommands();

}  // namespace tolvarn::cli
