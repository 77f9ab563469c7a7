// Another name of a folder, for a library that cannot carry the folder's own
// name (Qt names files by QString).
#pragma once

#include <filesystem>
#include <optional>

namespace tolvarn {

// A second name of folder made of plain characters, valid for the rest of the
// process; nullopt when the system has none or the folder cannot be opened.
std::optional<std::filesystem::path> FolderAlias(const std::filesystem::path& folder);

}  // namespace tolvarn
