/*
 * Holds the table of commands and runs one of them from its arguments. The table is built and
 * sorted by name at the first call and then kept, so pointers from FindCommand stay valid while
 * the program runs. RunCommand parses first and calls the command's function only for a line that
 * passed.
 */
#include "cli/commands.h"

#include <algorithm>

#include "cli/cmd_act.h"
#include "cli/cmd_carry.h"
#include "cli/cmd_check_content.h"
#include "cli/cmd_codec.h"
#include "cli/cmd_fight.h"
#include "cli/cmd_hire_list.h"
#include "cli/cmd_stats.h"

namespace tolvarn::cli {

const std::vector<Command>& AllCommands() {
  static const std::vector<Command> commands = [] {
    std::vector<Command> all = {
        ActCommand(),   CheckContentCommand(), DecodeCommand(), EncodeCommand(), ExportCommand(),
        FightCommand(), HireListCommand(),     ImportCommand(), StatsCommand(),
    };
    // Sorting here means a new command can be added anywhere in the list above.
    std::sort(all.begin(), all.end(),
              [](const Command& a, const Command& b) { return a.form.name < b.form.name; });
    return all;
  }();
  return commands;
}

const Command* FindCommand(std::string_view name) {
  for (const Command& command : AllCommands())
    if (command.form.name == name) return &command;
  // Names must match exactly; null means there is no such command.
  return nullptr;
}

int RunCommand(const Command& command, const Args& args, std::ostream& out, std::ostream& err) {
  ParseResult parsed = ParseCommandLine(command.form, args);
  switch (parsed.kind) {
    case ParseResult::Kind::kHelp:
      PrintHelp(command.form, out);
      return kExitOk;
    case ParseResult::Kind::kUsageError:
      return UsageError(command.form, parsed.error, err);
    case ParseResult::Kind::kRun:
      break;
  }
  return command.run(parsed.args, out, err);
}

}  // namespace tolvarn::cli
