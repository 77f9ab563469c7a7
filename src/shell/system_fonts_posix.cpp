/*
 * Has fontconfig load its default configuration and fonts; a repeated call finds them loaded.
 */
#include <fontconfig/fontconfig.h>

#include "shell/system_fonts.h"

namespace tolvarn {

void LoadSystemFontConfiguration() { FcInit(); }

}  // namespace tolvarn
