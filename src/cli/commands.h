// The table of subcommands. A new subcommand is a CommandForm (its name,
// usage line, options and operands), a function over what the line gave, and
// one line in AllCommands() (commands.cpp); the parse, the usage errors and
// its --help come from the form.
#pragma once

#include <functional>
#include <ostream>
#include <string_view>
#include <vector>

#include "cli/cli.h"
#include "cli/command_line.h"

namespace tolvarn::cli {

struct Command {
  CommandForm form;
  // Runs with a line that passed the form; returns the exit code.
  std::function<int(const ParsedArgs&, std::ostream& out, std::ostream& err)> run;
};

// In the order the command list shows them.
const std::vector<Command>& AllCommands();
const Command* FindCommand(std::string_view name);

// Parses args (without the command's name) by the command's form, then runs
// it: --help prints the command's help on out (exit 0); a usage error prints
// its reason and the usage line on err (exit 2).
int RunCommand(const Command& command, const Args& args, std::ostream& out, std::ostream& err);

}  // namespace tolvarn::cli
