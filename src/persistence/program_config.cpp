/*
 * Turns the text of tolvarn.ini into a ProgramConfig and copies part of it into a Game. Reading
 * picks one path, loads that file whole and parses it line by line over a config that starts at
 * its defaults, so a rejected key, character or time source leaves the value already there.
 * Nothing reaches a Game until ApplyProgramConfig is called.
 */
#include "persistence/program_config.h"

#include <system_error>

#include "model/text.h"
#include "persistence/files.h"
#include "persistence/gbk.h"

namespace tolvarn {
namespace {

std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t')) s.remove_prefix(1);
  // Lines are split at "\n" alone, so a CRLF file leaves a "\r" here.
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t' || s.back() == '\r'))
    s.remove_suffix(1);
  return s;
}

bool IsWebAddress(std::string_view s) {
  for (std::string_view scheme : {"http://", "https://"})
    if (s.size() > scheme.size() && s.substr(0, scheme.size()) == scheme) {
      // No spaces or control characters: the value goes to a browser or curl as it is.
      for (char c : s)
        if (static_cast<unsigned char>(c) <= ' ') return false;
      return true;
    }
  return false;
}

}  // namespace

ProgramConfig ParseProgramConfig(std::string_view text) {
  ProgramConfig config;
  constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";
  if (text.substr(0, kByteOrderMark.size()) == kByteOrderMark)
    text.remove_prefix(kByteOrderMark.size());
  for (const std::string& raw : Split(text, "\n")) {
    // A view into raw, valid for this pass only, so accepted values are copied.
    std::string_view line = Trim(raw);
    if (line.empty() || line.front() == '#' || line.front() == ';') continue;
    // Only the first "=" divides: "save_key=a=b" gives the value "a=b".
    std::size_t eq = line.find('=');
    if (eq == std::string_view::npos) continue;
    std::string_view name = Trim(line.substr(0, eq));
    std::string_view value = Trim(line.substr(eq + 1));
    if (name == "save_key") {
      // Every file is enciphered with the GBK bytes of the key.
      if (!value.empty() && FitsGbk(value)) config.save_key_text = std::string(value);
    } else if (name == "reserved_name_char") {
      if (Utf8Length(value) == 1 && FitsGbk(value)) config.reserved_name_char = std::string(value);
    } else if (name.size() == 12 && name.substr(0, 11) == "time_source" && name[11] >= '1' &&
               name[11] <= '4') {
      // time_source3 is stored at index 2, '3' - '1'.
      if (value.empty() || IsWebAddress(value))
        config.time_sources[static_cast<std::size_t>(name[11] - '1')] = value;
    } else if (name == "sign_in_pages") {
      // A repeated line replaces the earlier list.
      config.sign_in_pages.clear();
      for (const std::string& part : Split(value, ",")) {
        std::string_view page = Trim(part);
        // Rejected entries do not count towards the cap.
        if (IsWebAddress(page) && config.sign_in_pages.size() < kMaxSignInPages)
          config.sign_in_pages.emplace_back(page);
      }
    }
  }
  return config;
}

// A failed existence check does not throw but counts as absent, so the read-only copy is chosen.
std::filesystem::path ProgramConfigPath(const GameFolders& folders) {
  std::filesystem::path own = GamePath(folders.folder, kProgramConfigFile);
  std::error_code ec;
  if (folders.read_only.empty() || std::filesystem::exists(own, ec)) return own;
  return GamePath(folders.read_only, kProgramConfigFile);
}

ProgramConfig ReadProgramConfig(const GameFolders& folders) {
  std::optional<std::string> text = ReadWholeFile(ProgramConfigPath(folders));
  return text ? ParseProgramConfig(*text) : ProgramConfig{};
}

ProgramConfig ReadProgramConfig(const Game& game) {
  return ReadProgramConfig(GameFolders{game.folder, game.ReadOnlyFolder()});
}

// Call this before BuildSave, which enciphers with game.save_key_text.
void ApplyProgramConfig(Game& game, const ProgramConfig& config) {
  game.save_key_text = config.save_key_text;
  game.reserved_name_char = config.reserved_name_char;
}

}  // namespace tolvarn
