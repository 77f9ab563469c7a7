// A program's command line as the system hands it over, as byte strings with
// the program's name first: on Linux argv's very bytes (a folder's name may be
// any bytes), on Windows the wide command line as UTF-8, never through the
// narrow code page, so a Chinese folder name arrives whole. The game and
// tolvarn-cli both read theirs here; PathOfUtf8 (files.h) makes a path of an
// argument on either system. program_arguments_posix.cpp, _windows.cpp.
#pragma once

#include <string>
#include <vector>

namespace tolvarn {

std::vector<std::string> ProgramArguments(int argc, char** argv);

}  // namespace tolvarn
