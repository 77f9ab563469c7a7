#include <iostream>

#include "cli/cli.h"
#include "nettime/curl_http_get.h"

int main(int argc, char** argv) {
  tolvarn::InitHttpOnce();  // before any thread starts
  tolvarn::cli::Args args(argv + 1, argv + argc);
  return tolvarn::cli::RunCli(args, std::cout, std::cerr);
}
