#include <windows.h>
// shellapi.h needs windows.h first.
#include <shellapi.h>

#include "persistence/files.h"
#include "shell/game_arguments.h"

namespace tolvarn {
namespace {

std::string Utf8(const wchar_t* wide) {
  const int n = WideCharToMultiByte(CP_UTF8, 0, wide, -1, nullptr, 0, nullptr, nullptr);
  if (n <= 1) return {};
  std::string out(static_cast<std::size_t>(n - 1), '\0');
  WideCharToMultiByte(CP_UTF8, 0, wide, -1, out.data(), n, nullptr, nullptr);
  return out;
}

}  // namespace

// argv is in the narrow code page, where a Chinese name becomes "?": the wide
// command line is read instead (argv only when the system gives none).
std::vector<std::string> GameArguments(int argc, char** argv) {
  std::vector<std::string> arguments;
  int count = 0;
  wchar_t** wide = CommandLineToArgvW(GetCommandLineW(), &count);
  if (wide) {
    for (int i = 0; i < count; ++i) arguments.push_back(Utf8(wide[i]));
    LocalFree(wide);
    return arguments;
  }
  for (int i = 0; i < argc; ++i) arguments.emplace_back(argv[i]);
  return arguments;
}

// The arguments are UTF-8 here; a narrow path would read them as Latin-1.
std::filesystem::path PathOfArgument(std::string_view argument) { return PathOfUtf8(argument); }

}  // namespace tolvarn
