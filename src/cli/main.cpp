#include <iostream>

#include "cli/cli.h"

int main(int argc, char** argv) {
  tolvarn::cli::Args args(argv + 1, argv + argc);
  return tolvarn::cli::RunCli(args, std::cout, std::cerr);
}
