// The game's command line as the system hands it over, as byte strings with
// the program's name first: on Linux argv's very bytes (a folder's name may be
// any bytes), on Windows the wide command line as UTF-8, never through the
// narrow code page, so a Chinese folder name arrives whole.
// game_arguments_posix.cpp, game_arguments_windows.cpp.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace tolvarn {

std::vector<std::string> GameArguments(int argc, char** argv);

// The path a value of GameArguments names.
std::filesystem::path PathOfArgument(std::string_view argument);

}  // namespace tolvarn
