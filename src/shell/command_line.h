// The game's command line, read before anything needs a display: --help and
// --version answer on standard output without a window system, an unknown
// option is refused with its reason, and Qt's own options (-platform, -style
// ...) are handed on to the application object.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace tolvarn {

struct GameCommandLine {
  enum class Kind { kRun, kHelp, kVersion, kUsageError };
  Kind kind = Kind::kRun;
  // --dir as its bytes (UTF-8 on Windows): a folder's name may be any bytes,
  // which no QString holds (Qt would read a stray byte as U+FFFD).
  std::filesystem::path folder;
  bool exit_when_ready = false;
  // The program's name and Qt's own options, in the form Qt reads them: the
  // command line the application object is made with.
  std::vector<std::string> qt_arguments;
  std::string error;  // kUsageError: why, as bytes
};

// argv as GameArguments gives it (game_arguments.h).
GameCommandLine ParseGameCommandLine(int argc, const char* const* argv);

// What --help prints.
std::string GameHelpText();
// "tolvarn 1.3": what --version prints.
std::string GameVersionText();

// Exit codes of the game.
inline constexpr int kGameExitOk = 0;           // the window was closed
inline constexpr int kGameExitCannotStart = 1;  // a start-up error, told in a box and on stderr
inline constexpr int kGameExitUsage = 2;        // a wrong command line

}  // namespace tolvarn
