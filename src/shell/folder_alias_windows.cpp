// On Windows every folder name is valid text (UTF-16), so a QString names it
// as it is and no second name is needed.
#include "shell/folder_alias.h"

namespace tolvarn {

std::optional<std::filesystem::path> FolderAlias(const std::filesystem::path& /*folder*/) {
  return std::nullopt;
}

}  // namespace tolvarn
