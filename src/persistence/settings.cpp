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

bool IsBattleSpeed(int64_t v) { return v == 0 || v == 1 || v == 2 || v == 4; }

}  // namespace

std::string BuildSettingsText(const GameSettings& s) {
  int index = s.boss_key_index >= 0 && s.boss_key_index < kLetters ? s.boss_key_index : -1;
  std::string text = Box(s.auto_continue) + "\r\n" + Box(s.auto_pickup) + "\r\n" +
                     Box(s.show_effects) + "\r\n" + Str(index) + "\r\n" + s.reserved;
  if (s.battle_speed && IsBattleSpeed(*s.battle_speed)) text += "\r\n" + Str(*s.battle_speed);
  return text;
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
  // Exactly one digit: anything else is a damaged line and reads as absent.
  if (line(5).size() == 1 && line(5)[0] >= '0' && line(5)[0] <= '9' &&
      IsBattleSpeed(line(5)[0] - '0'))
    s.battle_speed = line(5)[0] - '0';
  return s;
}

std::string ReadSettingsText(const std::filesystem::path& folder, std::string_view key_text) {
  std::optional<std::string> bytes =
      ReadWholeFile(GamePath(folder, kSettingsFile), kMaxSettingsBytes);
  if (!bytes) return std::string();
  // "?" for a damaged byte, so that the settings can always be written back.
  return DecodeGbk(DecryptBytes(*bytes, key_text)).text;
}

WriteResult WriteSettings(const std::filesystem::path& folder, std::string_view key_text,
                          const GameSettings& s) {
  GameSettings kept = s;
  if (!kept.battle_speed)
    kept.battle_speed = ParseSettingsText(ReadSettingsText(folder, key_text)).battle_speed;
  std::optional<std::string> bytes = Utf8ToGbk(BuildSettingsText(kept));
  if (!bytes) return WriteFailed("设置中有无法保存的文字");
  std::string file = EncryptBytes(*bytes, key_text);
  // A file the next start would read as missing is never written.
  if (file.size() > kMaxSettingsBytes) return WriteFailed("设置过大，超过了读取上限");
  return WriteFileAtomic(GamePath(folder, kSettingsFile), file);
}

}  // namespace tolvarn
