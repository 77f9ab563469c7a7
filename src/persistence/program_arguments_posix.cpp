/*
 * Copies the argc entries of argv unchanged into strings, in order, argv[0] included.
 */
#include "persistence/program_arguments.h"

namespace tolvarn {

std::vector<std::string> ProgramArguments(int argc, char** argv) {
  std::vector<std::string> arguments;
  for (int i = 0; i < argc; ++i) arguments.emplace_back(argv[i]);
  return arguments;
}

}  // namespace tolvarn
