/*
 * Gives the shared declaration an empty body, so callers need no platform check.
 */
#include "shell/system_fonts.h"

namespace tolvarn {

void LoadSystemFontConfiguration() {}

}  // namespace tolvarn
