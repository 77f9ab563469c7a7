#include "cli/commands.h"

#include "cli/cmd_fight.h"

namespace tolvarn::cli {

const std::map<std::string, Command>& AllCommands() {
  static const std::map<std::string, Command> commands = {
      {"fight", {kFightUsage, RunFight}},
  };
  return commands;
}

}  // namespace tolvarn::cli
