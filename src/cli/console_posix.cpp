#include "cli/console.h"

namespace tolvarn::cli {

void PrepareConsole() {}

}  // namespace tolvarn::cli
