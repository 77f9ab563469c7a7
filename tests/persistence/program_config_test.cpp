#include "persistence/program_config.h"

#include <gtest/gtest.h>

#include "temp_folder.h"

namespace tolvarn {
namespace {

using testing::TempFolder;

TEST(ProgramConfig, DefaultsWithoutAFile) {
  TempFolder folder;
  ProgramConfig config = ReadProgramConfig(folder.path());
  EXPECT_EQ(config.save_key_text, "佣兵");
  EXPECT_EQ(config.reserved_name_char, "★");
}

TEST(ProgramConfig, ReadsBothSettings) {
  TempFolder folder;
  folder.Write(kProgramConfigFile,
               "\xEF\xBB\xBF# my copy\r\nsave_key = 我的钥匙 \r\n; note\r\nreserved_name_char=☆\r\n"
               "colour=blue\r\n");
  ProgramConfig config = ReadProgramConfig(folder.path());
  EXPECT_EQ(config.save_key_text, "我的钥匙");
  EXPECT_EQ(config.reserved_name_char, "☆");

  Game game;
  ApplyProgramConfig(game, config);
  EXPECT_EQ(game.save_key_text, "我的钥匙");
  EXPECT_EQ(game.reserved_name_char, "☆");
}

TEST(ProgramConfig, UnusableValuesKeepTheDefaults) {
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
