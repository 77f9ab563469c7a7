// tolvarn-cli: the command-line tool for players and modders. Each subcommand
// is a function over its arguments; RunCli dispatches on the first one.
#pragma once

#include <ostream>
#include <string>
#include <vector>

namespace tolvarn::cli {

using Args = std::vector<std::string>;

// args excludes the program name. Returns the process exit code.
int RunCli(const Args& args, std::ostream& out, std::ostream& err);

// Small helpers shared by the subcommands.
// Value of "--name VALUE" in args, or fallback; removes nothing.
std::string Option(const Args& args, const std::string& name, const std::string& fallback);
bool Flag(const Args& args, const std::string& name);
// The arguments that are neither options nor their values; options_with_values
// names the options that take a value.
Args Positionals(const Args& args, const std::vector<std::string>& options_with_values);

}  // namespace tolvarn::cli
