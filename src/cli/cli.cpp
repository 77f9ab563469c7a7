/*
 * Turns the first argument into an exit code: help and version are answered here, and a known
 * command gets the remaining arguments through RunCommand. Anything else ends in UsageError, which
 * prints the reason and the command list.
 */
#include "cli/cli.h"

#include "cli/command_line.h"
#include "cli/commands.h"

#ifndef TOLVARN_VERSION
#error "the build defines TOLVARN_VERSION, the project's version"
#endif

namespace tolvarn::cli {
namespace {

// The list of commands: after a usage error on standard error, in the help on
// standard output.
void PrintCommands(std::ostream& to) {
  to << "usage: tolvarn-cli COMMAND [options]\ncommands:\n";
  for (const Command& command : AllCommands()) to << "  " << command.form.usage << "\n";
}

void PrintHelp(std::ostream& out) {
  PrintCommands(out);
  out << "\n"
         "The rules of Tolvarn without its window: the same files, the same messages.\n"
         "\n"
         "  tolvarn-cli COMMAND --help   the options of one command\n"
         "  tolvarn-cli --help           this help\n"
         "  tolvarn-cli --version        the version of the game\n"
         "\n"
         "exit status: 0 done, 1 the command failed, 2 a usage error (nothing was\n"
         "changed). Results go to standard output, messages to standard error.\n";
}

// Returns the exit code so that a caller can report and leave in one statement.
int UsageError(const std::string& why, std::ostream& err) {
  err << "tolvarn-cli: " << why << "\n";
  PrintCommands(err);
  return kExitUsage;
}

}  // namespace

std::string VersionLine() { return std::string("tolvarn-cli ") + TOLVARN_VERSION; }

int RunCli(const Args& args, std::ostream& out, std::ostream& err) {
  if (args.empty()) return UsageError("no command given", err);
  const std::string& first = args[0];
  // A second word that names no command is ignored: the general help is printed and the status is
  // still 0.
  if (first == "--help" || first == "-h") {
    // "--help fight" is "fight --help".
    if (args.size() > 1)
      if (const Command* command = FindCommand(args[1]))
        return RunCommand(*command, {"--help"}, out, err);
    PrintHelp(out);
    return kExitOk;
  }
  if (first == "--version") {
    if (args.size() > 1) return UsageError("--version takes no arguments", err);
    out << VersionLine() << "\n";
    return kExitOk;
  }
  // Tested after the known options, so that only unknown ones get here. A lone "-" is too short
  // for this test and is reported as an unknown command instead.
  if (first.size() > 1 && first[0] == '-') return UsageError("unknown option " + first, err);
  const Command* command = FindCommand(first);
  if (!command) return UsageError("unknown command " + first, err);
  // The command's own name is dropped: "fight --help" passes on just "--help".
  return RunCommand(*command, Args(args.begin() + 1, args.end()), out, err);
}

}  // namespace tolvarn::cli
