/*
 * Turns the window's place into "key=value" text and back, and moves that text through one small
 * file. Reading is all or nothing: the lines are first gathered into a map, then each known key is
 * checked against its range, and one bad value rejects the whole text. Unknown keys are ignored.
 * The writer puts out every key the parser looks for, so both must change together when a field is
 * added.
 */
#include "persistence/window_place.h"

#include <charconv>
#include <map>

namespace tolvarn {
namespace {

constexpr std::uintmax_t kMaxPlaceBytes = 4096;

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // The '\r' is dropped at the end so that a file with Windows line ends still parses: "x=5\r"
  // gives "x=5".
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

std::optional<int> Number(std::string_view text, int low, int high) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The number must fill the whole text: "12px" stops before the end and is refused, as are an
  // empty value, a leading "+" and a number too large for int.
  if (ec != std::errc() || ptr != end || value < low || value > high) return std::nullopt;
  return value;
}

}  // namespace

std::optional<WindowPlace> ParseWindowPlace(std::string_view text) {
  std::map<std::string, std::string, std::less<>> values;
  while (!text.empty()) {
    const std::size_t end = text.find('\n');
    std::string_view line = Trim(text.substr(0, end));
    text = end == std::string_view::npos ? std::string_view() : text.substr(end + 1);
    if (line.empty() || line.front() == '#') continue;
    const std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) return std::nullopt;
    // A key given twice keeps its last value.
    values[std::string(Trim(line.substr(0, eq)))] = std::string(Trim(line.substr(eq + 1)));
  }
  auto number = [&](std::string_view key, int low, int high, bool required) -> std::optional<int> {
    auto it = values.find(key);
    // A frame side that is absent counts as 0, but one that is present and malformed still fails
    // in Number and rejects the text.
    if (it == values.end()) return required ? std::nullopt : std::optional<int>(0);
    return Number(it->second, low, high);
  };
  constexpr int kCorner = 100000, kSize = 100000, kFrame = 1000;
  const auto x = number("x", -kCorner, kCorner, true);
  const auto y = number("y", -kCorner, kCorner, true);
  const auto width = number("width", 1, kSize, true);
  const auto height = number("height", 1, kSize, true);
  const auto left = number("frame_left", 0, kFrame, false);
  const auto top = number("frame_top", 0, kFrame, false);
  const auto right = number("frame_right", 0, kFrame, false);
  const auto bottom = number("frame_bottom", 0, kFrame, false);
  if (!x || !y || !width || !height || !left || !top || !right || !bottom) return std::nullopt;
  // The values fill the struct by position, so their order here must match the order of its
  // fields; false stands for maximized until its own line is read.
  WindowPlace place{*x, *y, *width, *height, false, *left, *top, *right, *bottom};
  if (auto it = values.find("maximized"); it != values.end()) {
    if (it->second == "true") {
      place.maximized = true;
    } else if (it->second != "false") {
      return std::nullopt;
    }
  }
  return place;
}

std::string WindowPlaceText(const WindowPlace& p) {
  auto line = [](std::string_view key, int value) {
    return std::string(key) + "=" + std::to_string(value) + "\n";
  };
  return "# 游戏窗口上次关闭时的位置和大小（删除本文件，窗口回到默认位置）\n" + line("x", p.x) +
         line("y", p.y) + line("width", p.width) + line("height", p.height) +
         "maximized=" + (p.maximized ? "true" : "false") + "\n" + line("frame_left", p.frame_left) +
         line("frame_top", p.frame_top) + line("frame_right", p.frame_right) +
         line("frame_bottom", p.frame_bottom);
}

std::optional<WindowPlace> ReadWindowPlace(const std::filesystem::path& folder) {
  std::optional<std::string> text =
      ReadWholeFile(GamePath(folder, kWindowPlaceFile), kMaxPlaceBytes);
  if (!text) return std::nullopt;
  return ParseWindowPlace(*text);
}

WriteResult WriteWindowPlace(const std::filesystem::path& folder, const WindowPlace& place) {
  return WriteFileAtomic(GamePath(folder, kWindowPlaceFile), WindowPlaceText(place));
}

}  // namespace tolvarn
