// The picture archive shipped beside the game: a zip of the unit figures,
// effect frames and backgrounds, unpacked into the program folder at start.
#pragma once

#include <filesystem>
#include <optional>
#include <string_view>

namespace tolvarn {

inline constexpr std::string_view kPictureArchive = "数据种类1.edb";

// Unpacks the zip archive in place (never renames it) into the folder; refuses entries whose
// name is absolute or climbs out (".."). Returns the number of files written, -1 when the
// archive is missing or unreadable. A damaged entry is skipped and leaves any older copy of
// its file untouched; a file that already holds an entry's bytes counts without being rewritten.
int UnpackPictureArchive(const std::filesystem::path& folder);
// The same with the archive read from elsewhere (an installed game's share folder).
int UnpackPictureArchive(const std::filesystem::path& archive, const std::filesystem::path& folder);

// Where an archive entry may be written inside the folder, or nullopt when its name is
// empty, absolute, carries a drive letter, climbs with a ".." part (between "/" or "\")
// or leads outside the folder through a link. Both "/" and "\" separate folders.
std::optional<std::filesystem::path> EntryTarget(const std::filesystem::path& folder,
                                                 std::string_view entry_name);

}  // namespace tolvarn
