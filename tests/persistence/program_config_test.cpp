/*
 * Checks how program settings are located, parsed and carried into a Game. Temporary folders stand
 * in for the player's folder and the read-only one, and reading yields a ProgramConfig whose
 * values reach a Game only through ApplyProgramConfig. Missing files, absent keys and unusable
 * values all end in the defaults.
 */
#include "persistence/program_config.h"

#include <gtest/gtest.h>

#include "persistence/files.h"
#include "temp_folder.h"

namespace tolvarn {
namespace {

using testing::TempFolder;

TEST(ProgramConfig, DefaultsWithoutAFile) {
  TempFolder folder;
  ProgramConfig config = ReadProgramConfig(GameFolders{folder.path(), folder.path()});
  EXPECT_EQ(config.save_key_text, "佣兵");
  EXPECT_EQ(config.reserved_name_char, "★");
}

TEST(ProgramConfig, ReadsBothSettings) {
  TempFolder folder;
  // One text covers a leading UTF-8 byte order mark, CRLF line ends, both comment signs, blanks
  // around a value that must be trimmed, and an unknown key that must not disturb the others.
  folder.Write(kProgramConfigFile,
               "\xEF\xBB\xBF# my copy\r\nsave_key = 我的钥匙 \r\n; note\r\nreserved_name_char=☆\r\n"
               "colour=blue\r\n");
  ProgramConfig config = ReadProgramConfig(GameFolders{folder.path(), folder.path()});
  EXPECT_EQ(config.save_key_text, "我的钥匙");
  EXPECT_EQ(config.reserved_name_char, "☆");

  Game game;
  ApplyProgramConfig(game, config);
  EXPECT_EQ(game.save_key_text, "我的钥匙");
  EXPECT_EQ(game.reserved_name_char, "☆");
}

// An installed game: the player's folder and the share folder beside the data
// files; a portable game has one folder for both.
TEST(ProgramConfig, ThePlayersCopyWinsOverTheShippedOne) {
  struct Case {
    const char* name;
    bool portable;
    const char* players;  // nullptr: no copy of the player's
    const char* shipped;
    std::string_view key;
  };
  // The two copies are not merged: in the second row the player's file lacks save_key, and the
  // result is the default, not the shipped 发行.
  const Case cases[] = {
      {"installed, player's copy", false, "save_key=自己\n", "save_key=发行\n", "自己"},
      {"installed, player's copy without a key", false, "time_source1=\n", "save_key=发行\n",
       kDefaultSaveKeyText},
      {"installed, shipped copy only", false, nullptr, "save_key=发行\n", "发行"},
      {"installed, neither", false, nullptr, nullptr, kDefaultSaveKeyText},
      {"portable", true, "save_key=自己\n", nullptr, "自己"},
      {"portable, none", true, nullptr, nullptr, kDefaultSaveKeyText},
  };
  for (const Case& c : cases) {
    TempFolder user, share;
    const std::filesystem::path& read_only = c.portable ? user.path() : share.path();
    if (c.players) user.Write(kProgramConfigFile, c.players);
    if (c.shipped) share.Write(kProgramConfigFile, c.shipped);
    const GameFolders folders{user.path(), read_only};
    // A portable game gets the player's path even with no file there; an installed one with
    // neither copy gets the share path.
    const bool own = c.players != nullptr || c.portable;
    EXPECT_EQ(ProgramConfigPath(folders),
              (own ? user.path() : share.path()) / PathOfUtf8(kProgramConfigFile))
        << c.name;

    Game game;
    game.folder = user.path();
    game.read_only_folder = c.portable ? std::filesystem::path() : share.path();
    EXPECT_EQ(ReadProgramConfig(game).save_key_text, c.key) << c.name;
  }
}

TEST(ProgramConfig, UnusableValuesKeepTheDefaults) {
  // In turn: empty values, characters GBK cannot hold, a key without an equals sign beside two
  // characters where one is wanted, and a byte that is not valid UTF-8.
  for (std::string_view text :
       {"save_key=\nreserved_name_char=", "save_key=😀\nreserved_name_char=😀",
        "save_key\nreserved_name_char=★★", "reserved_name_char=\xff"}) {
    ProgramConfig config = ParseProgramConfig(text);
    EXPECT_EQ(config.save_key_text, kDefaultSaveKeyText) << text;
    EXPECT_EQ(config.reserved_name_char, kDefaultReservedNameChar) << text;
  }
}

}  // namespace
}  // namespace tolvarn
