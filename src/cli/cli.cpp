#include "cli/cli.h"

#include <algorithm>
#include <functional>
#include <map>

#include "cli/commands.h"

namespace tolvarn::cli {

std::string Option(const Args& args, const std::string& name, const std::string& fallback) {
  for (std::size_t i = 0; i + 1 < args.size(); ++i)
    if (args[i] == name) return args[i + 1];
  return fallback;
}

bool Flag(const Args& args, const std::string& name) {
  return std::find(args.begin(), args.end(), name) != args.end();
}

Args Positionals(const Args& args, const std::vector<std::string>& options_with_values) {
  Args out;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (std::find(options_with_values.begin(), options_with_values.end(), a) !=
        options_with_values.end()) {
      ++i;
      continue;
    }
    if (a.rfind("--", 0) == 0) continue;
    out.push_back(a);
  }
  return out;
}

int RunCli(const Args& args, std::ostream& out, std::ostream& err) {
  const std::map<std::string, Command>& commands = AllCommands();
  if (args.empty() || !commands.count(args[0])) {
    err << "usage: tolvarn-cli COMMAND [options]\ncommands:\n";
    for (const auto& [name, command] : commands) err << "  " << command.usage << "\n";
    return args.empty() || args[0] == "--help" ? (args.empty() ? 1 : 0) : 1;
  }
  return commands.at(args[0]).run(Args(args.begin() + 1, args.end()), out, err);
}

}  // namespace tolvarn::cli
