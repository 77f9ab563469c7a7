#include <fcntl.h>
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "cli/console.h"

namespace tolvarn::cli {

// UTF-8 on the console, and the bytes on standard output as they are (no "\n"
// made "\r\n"): a decoded save is the same file as on any other system.
void PrepareConsole() {
  SetConsoleOutputCP(CP_UTF8);
  _setmode(_fileno(stdout), _O_BINARY);
  _setmode(_fileno(stderr), _O_BINARY);
}

}  // namespace tolvarn::cli
