// What the terminal gives tolvarn-cli and takes from it, the same on every
// system: the arguments as UTF-8 text (on Windows from the wide command line,
// never through the narrow code page, so a Chinese file name arrives whole)
// and a terminal that shows UTF-8. console_posix.cpp, console_windows.cpp.
#pragma once

#include <string>
#include <vector>

namespace tolvarn::cli {

// The arguments after the program's name.
std::vector<std::string> CommandLineArguments(int argc, char** argv);

// Sets the terminal up for UTF-8 output where it needs telling.
void PrepareConsole();

}  // namespace tolvarn::cli
