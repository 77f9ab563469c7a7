/*
 * Prepares the console before any output, drops the first word if there is one, and returns
 * RunCli's result.
 */
#include <iostream>

#include "cli/cli.h"
#include "cli/console.h"
#include "persistence/program_arguments.h"

int main(int argc, char** argv) {
  tolvarn::cli::PrepareConsole();
  std::vector<std::string> words = tolvarn::ProgramArguments(argc, argv);
  tolvarn::cli::Args args(words.begin() + (words.empty() ? 0 : 1), words.end());
  return tolvarn::cli::RunCli(args, std::cout, std::cerr);
}
