#include <iostream>

#include "cli/cli.h"
#include "cli/console.h"

int main(int argc, char** argv) {
  tolvarn::cli::PrepareConsole();
  tolvarn::cli::Args args = tolvarn::cli::CommandLineArguments(argc, argv);
  return tolvarn::cli::RunCli(args, std::cout, std::cerr);
}
