// tolvarn-cli: the command-line tool for players and modders. Each subcommand
// declares its command line in the table of commands.h; RunCli dispatches on
// the first argument.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tolvarn::cli {

using Args = std::vector<std::string>;

// args excludes the program name. Returns the process exit code: 0 done, 1 a
// command failed, 2 a usage error (command_line.h).
int RunCli(const Args& args, std::ostream& out, std::ostream& err);

// "tolvarn-cli 1.3": the version of the game it was built with.
std::string VersionLine();

}  // namespace tolvarn::cli
