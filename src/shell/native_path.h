// Paths between Qt and std::filesystem. A path of the system may be any bytes
// (Linux allows every byte but "/" and NUL in a name), and a QString holds
// only valid text: a path crosses in the system's encoding, and one that no
// QString can hold is never turned into another path.
#pragma once

#include <QString>
#include <filesystem>
#include <optional>

namespace tolvarn {

// A path Qt names (a file dialog's answer) as the system's path.
std::filesystem::path NativePath(const QString& name);
// The QString Qt opens path by, or nullopt when no QString names it (its
// bytes are no valid UTF-8 on Linux): NativePath of the result is path again.
std::optional<QString> QtPath(const std::filesystem::path& path);
// A name Qt can open the files in folder by: QtPath, else another name of
// the same folder from the system (folder_alias.h); "" when there is none.
QString QtFolderName(const std::filesystem::path& folder);

}  // namespace tolvarn
