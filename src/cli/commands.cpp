#include "cli/commands.h"

namespace tolvarn::cli {

const std::map<std::string, Command>& AllCommands() {
  static const std::map<std::string, Command> commands = {
  };
  return commands;
}

}  // namespace tolvarn::cli
