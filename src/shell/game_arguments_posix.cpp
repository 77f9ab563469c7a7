#include "shell/game_arguments.h"

namespace tolvarn {

std::vector<std::string> GameArguments(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 0; i < argc; ++i) arguments.emplace_back(argv[i]);
  return arguments;
}

// The bytes as they came: Linux names files by bytes, not by text.
std::filesystem::path PathOfArgument(std::string_view argument) {
  return std::filesystem::path(std::string(argument));
}

}  // namespace tolvarn
