// The window's skin: a style sheet kept beside the game with the texture it uses.
#pragma once

#include <QString>
#include <filesystem>
#include <string_view>

namespace tolvarn {

inline constexpr std::string_view kSkinSheetFile = "Quellin.dll";
inline constexpr std::string_view kSkinTextureFile = "Quellin";
inline constexpr std::string_view kSkinErrorMessage = "皮肤加载失败！";

// Combined size of the two skin files; a missing file counts -1, so it never
// matches the expected total.
long long SkinFilesTotal(const std::filesystem::path& folder);
// Applies the skin to the application when both files are there with the
// size they were shipped with; false (and nothing changed) otherwise.
bool ApplySkin(const std::filesystem::path& folder);
// The sheet as the skin hands it to Qt: without comments, each run of blanks
// outside quotes one space and none beside braces, semicolons and commas.
QString CompactSheet(std::string_view sheet);

}  // namespace tolvarn
