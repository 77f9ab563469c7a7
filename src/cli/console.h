// What the terminal takes from tolvarn-cli, the same on every system: UTF-8,
// and on Windows the output's bytes as they are. console_posix.cpp,
// console_windows.cpp. (The arguments come from persistence/program_arguments.h.)
#pragma once

namespace tolvarn::cli {

// Sets the terminal up for UTF-8 output where it needs telling.
void PrepareConsole();

}  // namespace tolvarn::cli
