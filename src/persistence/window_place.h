// Where the player left the game's window: a small plain UTF-8 file of the
// game's own in the folder of the player's files, read at start and written
// when the window closes. A damaged or missing file means "never left
// anywhere": the window opens where it opens the first time.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "persistence/files.h"

namespace tolvarn {

inline constexpr std::string_view kWindowPlaceFile = "窗口.txt";

struct WindowPlace {
  // The window inside its frame: its top-left corner on the desktop and its size.
  int x = 0, y = 0, width = 0, height = 0;
  bool maximized = false;
  // The frame the window manager drew round it last time (0 when none was known).
  int frame_left = 0, frame_top = 0, frame_right = 0, frame_bottom = 0;
  bool operator==(const WindowPlace&) const = default;
};

// Lines "key=value"; "#" starts a comment. x, y, width and height are
// required; a missing or unreadable one, a size outside 1..100000, a corner
// outside ±100000 or a frame side outside 0..1000 makes the text no place.
std::optional<WindowPlace> ParseWindowPlace(std::string_view text);
std::string WindowPlaceText(const WindowPlace& place);

// nullopt when the file is missing, damaged or over 4 KiB.
std::optional<WindowPlace> ReadWindowPlace(const std::filesystem::path& folder);
// Atomically, as every file of the game.
WriteResult WriteWindowPlace(const std::filesystem::path& folder, const WindowPlace& place);

}  // namespace tolvarn
