#include "persistence/settings.h"

#include <vector>

#include "model/text.h"
#include "persistence/cipher.h"
#include "persistence/files.h"
#include "persistence/gbk.h"

namespace tolvarn {
namespace {

constexpr std::string_view kTicked = "真";
constexpr std::string_view kUnticked = "假";
constexpr int kLetters = 26;

std::string Box(bool ticked) { return std::string(ticked ? kTicked : kUnticked); }

}  // namespace

std::string BuildSettingsText(const GameSettings& s) {
  int index = s.boss_key_index >= 0 && s.boss_key_index < kLetters ? s.boss_key_index : -1;
  return Box(s.auto_continue) + "\r\n" + Box(s.auto_pickup) + "\r\n" + Box(s.show_effects) +
         "\r\n" + Str(index) + "\r\n" + s.reserved;
}

GameSettings ParseSettingsText(std::string_view text) {
  GameSettings s;
  if (text.empty()) return s;
  std::vector<std::string> lines = Split(text, "\r\n");
  auto line = [&](std::size_t i) -> std::string_view {
    return i < lines.size() ? std::string_view(lines[i]) : std::string_view();
  };
  s.auto_continue = line(0) == kTicked;
  s.auto_pickup = line(1) == kTicked;
  s.show_effects = line(2) == kTicked;
  // An empty line is no choice at all, not the letter "A".
  if (!line(3).empty()) {
    int64_t index = ToInt(line(3));
    s.boss_key_index = index >= 0 && index < kLetters ? static_cast<int>(index) : -1;
  }
  s.reserved = std::string(line(4));
  return s;
}

std::string ReadSettingsText(const std::filesystem::path& folder, std::string_view key_text) {
  std::optional<std::string> bytes = ReadWholeFile(GamePath(folder, kSettingsFile));
  if (!bytes) return std::string();
  return GbkToUtf8(DecryptBytes(*bytes, key_text));
}

bool WriteSettings(const std::filesystem::path& folder, std::string_view key_text,
                   const GameSettings& s) {
  std::optional<std::string> bytes = Utf8ToGbk(BuildSettingsText(s));
  if (!bytes) return false;
  return static_cast<bool>(
      WriteFileAtomic(GamePath(folder, kSettingsFile), EncryptBytes(*bytes, key_text)));
}

}  // namespace tolvarn
