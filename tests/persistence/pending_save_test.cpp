/*
 * Runs ReadPendingSave against real files in a temporary folder and checks three things: the text
 * it hands on, the notice for the player, and what is left on disk. Sources are tried in order:
 * main save, backup, newest readable generation in backups/, then a new game. With normal access,
 * an unreadable main save or backup is renamed so that the next save cannot overwrite it, while
 * damaged generations stay where they are. Saves from an older version are also copied before they
 * are handed on. Expected notices are spelled out in full, with the generated file names inserted.
 */
#include <gtest/gtest.h>

#include "model/game.h"
#include "persistence/cipher.h"
#include "persistence/files.h"
#include "persistence/gbk.h"
#include "persistence/save.h"
#include "temp_folder.h"

namespace tolvarn {
namespace {

using testing::TempFolder;

constexpr std::string_view kKey = kDefaultSaveKeyText;

class PendingSaveTest : public ::testing::Test {
 protected:
  // Builds a file the way the reader undoes it: UTF-8 to GBK, then encryption. The text must fit
  // GBK, because the result is dereferenced unchecked.
  void WriteSave(std::string_view name, std::string_view utf8) {
    folder_.Write(name, EncryptBytes(*Utf8ToGbk(utf8), kKey));
  }
  // Names of the files the damaged save was moved to.
  std::vector<std::string> SetAside() {
    // Matches the main save's prefix only. A backup that was set aside has a different one and is
    // not counted here.
    std::vector<std::string> out;
    for (const std::string& name : folder_.Names())
      if (name.rfind("Tolvarn.edb.损坏-", 0) == 0) out.push_back(name);
    return out;
  }
  // GoogleTest makes a new fixture for each test, so every test starts with an empty folder.
  TempFolder folder_;
};

TEST_F(PendingSaveTest, NoSaveIsANewGameWithoutNotice) {
  // A missing save is the normal first start and needs no message, as long as there is no backup
  // either.
  PendingSave pending = ReadPendingSave(folder_.path(), kKey);
  EXPECT_EQ(pending.text, "");
  EXPECT_EQ(pending.notice, "");
}

TEST_F(PendingSaveTest, ReadsTheMainSaveAsUtf8) {
  WriteSave(kSaveFile, "阿福|1^^^");
  WriteSave(kBackupFile, "older^^^");
  // With both files readable the main save wins, and nothing is said about the backup.
  PendingSave pending = ReadPendingSave(folder_.path(), kKey);
  EXPECT_EQ(pending.text, "阿福|1^^^");
  EXPECT_EQ(pending.notice, "");
  EXPECT_TRUE(SetAside().empty());
}

TEST_F(PendingSaveTest, DamagedSaveFallsBackToTheBackupAndIsKept) {
  const std::string damaged = "not a save at all";
  folder_.Write(kSaveFile, damaged);
  WriteSave(kBackupFile, "备份^^^");
  PendingSave pending = ReadPendingSave(folder_.path(), kKey);
  EXPECT_EQ(pending.text, "备份^^^");
  std::vector<std::string> moved = SetAside();
  ASSERT_EQ(moved.size(), 1u);
  EXPECT_EQ(pending.notice,
            "存档“Tolvarn.edb”已损坏，无法读取，已改为读取备份存档“Tolvarn备份.edb”，"
            "最近一段时间的进度可能丢失。损坏的存档已改名为“" +
                moved[0] + "”保留。");
  // The file is moved, not copied: its old name has to be free, and its bytes must survive
  // unchanged under the new one.
  EXPECT_FALSE(std::filesystem::exists(folder_ / kSaveFile)) << "the next save cannot hit it";
  EXPECT_EQ(ReadWholeFile(folder_ / moved[0]), damaged);
}

TEST_F(PendingSaveTest, NeitherReadableStartsANewGameAndKeepsTheDamagedFile) {
  for (bool backup_exists : {false, true}) {
    // Each round needs its own folder, since the first one leaves a renamed file behind.
    TempFolder folder;
    // Encrypted properly but with another key, so a wrong key counts as damage just as garbage
    // does.
    folder.Write(kSaveFile, EncryptBytes("x", "别的钥匙"));
    if (backup_exists) folder.Write(kBackupFile, "garbage!");
    PendingSave pending = ReadPendingSave(folder.path(), kKey);
    EXPECT_EQ(pending.text, "");
    std::vector<std::string> names = folder.Names();
    ASSERT_EQ(names.size(), backup_exists ? 2u : 1u);
    // The main save's name comes first because "." sorts before the bytes of 备.
    const std::string& moved = names[0];
    EXPECT_EQ(moved.rfind("Tolvarn.edb.损坏-", 0), 0u) << moved;
    std::string expected =
        "存档“Tolvarn.edb”已损坏，无法读取，备份存档“Tolvarn备份.edb”也无法使用，"
        "游戏将作为新游戏开始。损坏的存档已改名为“" +
        moved + "”保留。";
    if (backup_exists) {
      // The damaged backup is set aside too, so no save overwrites it.
      const std::string& backup_moved = names[1];
      EXPECT_EQ(backup_moved.rfind("Tolvarn备份.edb.损坏-", 0), 0u) << backup_moved;
      EXPECT_EQ(ReadWholeFile(folder / backup_moved), "garbage!");
      // The opening of the notice is the same whether the backup is absent or damaged. Only a
      // backup that was really there adds a second sentence with its new name.
      expected += "损坏的存档已改名为“" + backup_moved + "”保留。";
    }
    EXPECT_EQ(pending.notice, expected);
  }
}

TEST_F(PendingSaveTest, TwoDamagedStartsKeepBothFiles) {
  folder_.Write(kSaveFile, "first damage");
  ReadPendingSave(folder_.path(), kKey);
  folder_.Write(kSaveFile, "second damage");
  // The second start comes right after the first, so the new name must differ even when hardly any
  // time has passed. Otherwise the first damaged file would be lost.
  ReadPendingSave(folder_.path(), kKey);
  std::vector<std::string> moved = SetAside();
  ASSERT_EQ(moved.size(), 2u);
  std::vector<std::string> contents = {*ReadWholeFile(folder_ / moved[0]),
                                       *ReadWholeFile(folder_ / moved[1])};
  // The order of the names need not be the order in which the files were damaged, so the contents
  // are sorted before comparing.
  std::sort(contents.begin(), contents.end());
  EXPECT_EQ(contents, (std::vector<std::string>{"first damage", "second damage"}));
}

TEST_F(PendingSaveTest, AnEmptyFileIsDamagedToo) {
  // An empty file is not the same as a missing one: it is treated as a damaged save, so the backup
  // is read.
  folder_.Write(kSaveFile, "");
  WriteSave(kBackupFile, "备份^^^");
  EXPECT_EQ(ReadPendingSave(folder_.path(), kKey).text, "备份^^^");
}

TEST_F(PendingSaveTest, BytesThatAreNoGbkLoadAsQuestionMarksAreToldAndKeptAside) {
  // "阿福" with its second character's trail byte damaged, and a lone 0xFF.
  const std::string plain = "\xb0\xa2\xb8\x7f|1\xff^^^";
  const std::string file = EncryptBytes(plain, kKey);
  folder_.Write(kSaveFile, file);

  PendingSave pending = ReadPendingSave(folder_.path(), kKey);

  // b0a2 is 阿. b8 cannot pair with 7f, so it becomes "?" and 7f stays as a character of its own;
  // ff becomes another "?". U+FFFD would not do here, because GBK has no code for it and the next
  // save could not be written.
  EXPECT_EQ(pending.text, "阿?\x7f|1?^^^");
  EXPECT_TRUE(FitsGbk(pending.text)) << "so the next save can write it";
  std::vector<std::string> copies = SetAside();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(pending.notice,
            "存档“Tolvarn.edb”有部分内容已损坏，无法识别的文字已用“?”代替，请检查佣兵和装备的名称。"
            "原文件已另存为“" +
                copies[0] + "”。");
  EXPECT_EQ(ReadWholeFile(folder_ / copies[0]), file);
  // This save decrypts and loads, so it is copied aside instead of renamed.
  EXPECT_EQ(ReadWholeFile(folder_ / kSaveFile), file) << "the original stays until the next save";
}

TEST_F(PendingSaveTest, AMissingSaveWithABackupLoadsTheBackupSoTheBackupSurvives) {
  WriteSave(kBackupFile, "备份|1^^^");
  PendingSave pending = ReadPendingSave(folder_.path(), kKey);
  EXPECT_EQ(pending.text, "备份|1^^^");
  EXPECT_EQ(pending.notice,
            "存档“Tolvarn.edb”不存在，已改为读取备份存档“Tolvarn备份.edb”，"
            "最近一段时间的进度可能丢失。");
  // The backup stays; the save is from before 1.3, so its upgrade copy is kept too.
  EXPECT_EQ(folder_.Names(),
            (std::vector<std::string>{std::string(kBackupFile), std::string(kBackupFolder)}));
}

TEST_F(PendingSaveTest, AMissingSaveWithADamagedBackupStartsNewAndKeepsTheBackup) {
  folder_.Write(kBackupFile, "garbage!");
  PendingSave pending = ReadPendingSave(folder_.path(), kKey);
  EXPECT_EQ(pending.text, "");
  std::vector<std::string> names = folder_.Names();
  // The damaged backup is the only file, and it is there under its new name alone.
  ASSERT_EQ(names.size(), 1u);
  EXPECT_EQ(names[0].rfind("Tolvarn备份.edb.损坏-", 0), 0u) << names[0];
  EXPECT_EQ(
      pending.notice,
      "存档“Tolvarn.edb”不存在，备份存档“Tolvarn备份.edb”已损坏，无法读取，游戏将作为新游戏开始。"
      "损坏的存档已改名为“" +
          names[0] + "”保留。");
}

TEST_F(PendingSaveTest, ReadOnlyMovesCopiesAndRemovesNothing) {
  // Each case would make a normal start act on the folder: rename the save, copy it aside, or fall
  // back to the backup.
  struct Case {
    const char* name;
    std::string main_file;  // "" for none
  };
  for (const Case& c : {Case{"Undecryptable", "not a save at all"},
                        Case{"NotGbk", EncryptBytes("\xff^^^", kKey)}, Case{"Missing", ""}}) {
    TempFolder folder;
    if (!c.main_file.empty()) folder.Write(kSaveFile, c.main_file);
    folder.Write(kBackupFile, EncryptBytes("backup^^^", kKey));
    // A leftover temporary file must stay as well when access is read-only.
    folder.Write("Tolvarn.edb.tmp-0123456789abcdef", "a leftover");
    const std::vector<std::string> before = folder.Names();
    PendingSave pending = ReadPendingSave(folder.path(), kKey, SaveAccess::kReadOnly);
    EXPECT_EQ(folder.Names(), before) << c.name;
    // The player is still told what is wrong, even though nothing is done about it.
    EXPECT_NE(pending.notice, "") << c.name;
    if (!c.main_file.empty()) {
      EXPECT_EQ(ReadWholeFile(folder / kSaveFile), c.main_file) << c.name;
    }
  }
}

TEST_F(PendingSaveTest, ASaveOverTheCapsIsDamaged) {
  // Written once for all rounds: a backup that reads well is never moved, so each round can fall
  // back to it.
  WriteSave(kBackupFile, "备份^^^");
  struct Case {
    const char* name;
    std::string file;
  };
  const std::string roster_lines(2 * (kMaxRosterLines + 1), '\n');
  const std::string item_lines(kMaxItemLines + 1, '\n');
  // One case for the file's size and one for each kind of line count. The last three decrypt
  // without trouble and are refused only for their number of lines. Their text is plain ASCII,
  // which is the same in GBK, so no conversion is needed.
  for (const Case& c : {Case{"Bytes", std::string(kMaxSaveBytes + 8, 'x')},
                        Case{"RosterLines", EncryptBytes(roster_lines + "^^^", kKey)},
                        Case{"TeamLines", EncryptBytes("^" + roster_lines + "^^", kKey)},
                        Case{"ItemLines", EncryptBytes("^^^" + item_lines, kKey)}}) {
    folder_.Write(kSaveFile, c.file);
    PendingSave pending = ReadPendingSave(folder_.path(), kKey);
    EXPECT_EQ(pending.text, "备份^^^") << c.name;
    EXPECT_FALSE(std::filesystem::exists(folder_ / kSaveFile)) << c.name;
  }
  // Exactly at both caps is still allowed; only more than that counts as damage.
  EXPECT_TRUE(SaveTextWithinBounds(std::string(kMaxRosterLines, '\n') + "^^^" +
                                   std::string(kMaxItemLines, '\n')));
}

// With the save and the backup both unreadable, the dated generations in backups/.
class GenerationFallbackTest : public PendingSaveTest {
 protected:
  // Creating the folder again is harmless, so a test can call this several times.
  void WriteGeneration(std::string_view name, std::string_view utf8) {
    std::filesystem::create_directories(folder_ / kBackupFolder);
    WriteSave(std::string(kBackupFolder) + "/" + std::string(name), utf8);
  }
  std::string Aside(std::string_view prefix) {
    for (const std::string& name : folder_.Names())
      if (name.starts_with(prefix)) return name;
    // A text no file can match, so a failed lookup shows up clearly in the notice comparison.
    return "<none>";
  }
  // Six empty info rows, then 13 in row 6. As a current save it triggers no upgrade copy, which
  // would otherwise add a file to backups/.
  static constexpr std::string_view kCurrent = "\r\n\r\n\r\n\r\n\r\n\r\n13\r\n";
};

TEST_F(GenerationFallbackTest, TheNewestGenerationThatReadsIsLoadedAndNamed) {
  folder_.Write(kSaveFile, "damaged save");
  folder_.Write(kBackupFile, "damaged backup");
  WriteGeneration("20270101-100000.edb", "最旧^^" + std::string(kCurrent) + "^");
  WriteGeneration("20270102-100000.edb", "较新^^" + std::string(kCurrent) + "^");
  // Newer than the two good ones, so it is tried first, reported and skipped. 20270102 then reads,
  // and 20270101 is never needed. The file ending in ".mine" is the newest by date but does not
  // have a generation's name, so the notice leaves it out.
  folder_.Write("backups/20270103-100000.edb", "damaged generation");
  folder_.Write("backups/20270104-100000.edb.mine", "the player's, no generation");

  PendingSave pending = ReadPendingSave(folder_.path(), kKey);

  EXPECT_EQ(pending.text, "较新^^" + std::string(kCurrent) + "^");
  const std::string main_aside = Aside("Tolvarn.edb.损坏-");
  const std::string backup_aside = Aside("Tolvarn备份.edb.损坏-");
  // The time in the notice comes from the file name: 20270102-100000 becomes 2027-01-02 10:00:00.
  EXPECT_EQ(pending.notice,
            "存档“Tolvarn.edb”已损坏，无法读取，备份存档“Tolvarn备份.edb”也无法使用，"
            "备份“backups/20270103-100000.edb”已损坏，已跳过；"
            "已改为读取2027-01-02 10:00:00的备份“backups/20270102-100000.edb”，这之后的进度已丢失。"
            "损坏的存档已改名为“" +
                main_aside + "”保留。损坏的存档已改名为“" + backup_aside + "”保留。");
  EXPECT_EQ(ReadWholeFile(folder_ / main_aside), "damaged save");
  EXPECT_EQ(ReadWholeFile(folder_ / backup_aside), "damaged backup");
  EXPECT_EQ(ReadWholeFile(folder_ / "backups/20270103-100000.edb"), "damaged generation")
      << "told and skipped, left as it is";
  EXPECT_FALSE(std::filesystem::exists(folder_ / kSaveFile));
  EXPECT_FALSE(std::filesystem::exists(folder_ / kBackupFile));
}

TEST_F(GenerationFallbackTest, AMissingSaveWithADamagedBackupLoadsAGenerationToo) {
  folder_.Write(kBackupFile, "damaged backup");
  WriteGeneration("20270102-100000.edb", "较新^^" + std::string(kCurrent) + "^");
  // A missing main save leads to the same search, but the notice opens differently and names only
  // the backup as set aside.
  PendingSave pending = ReadPendingSave(folder_.path(), kKey);
  EXPECT_EQ(pending.text, "较新^^" + std::string(kCurrent) + "^");
  EXPECT_EQ(pending.notice,
            "存档“Tolvarn.edb”不存在，备份存档“Tolvarn备份.edb”已损坏，无法读取，"
            "已改为读取2027-01-02 10:00:00的备份“backups/20270102-100000.edb”，这之后的进度已丢失。"
            "损坏的存档已改名为“" +
                Aside("Tolvarn备份.edb.损坏-") + "”保留。");
}

TEST_F(GenerationFallbackTest, WithEveryGenerationDamagedANewGameBegins) {
  folder_.Write(kSaveFile, "damaged save");
  // The files here are raw garbage, so WriteGeneration cannot be used and the folder has to be
  // made by hand.
  std::filesystem::create_directories(folder_ / kBackupFolder);
  folder_.Write("backups/20270101-100000.edb", "damaged");
  // A copy made before an upgrade counts as a generation too, and by its date it is tried before
  // the plain one.
  folder_.Write("backups/20270102-100000-升级前.edb", "damaged too");
  PendingSave pending = ReadPendingSave(folder_.path(), kKey);
  EXPECT_EQ(pending.text, "");
  EXPECT_EQ(pending.notice,
            "存档“Tolvarn.edb”已损坏，无法读取，备份存档“Tolvarn备份.edb”也无法使用，"
            "备份“backups/20270102-100000-升级前.edb”已损坏，已跳过；"
            "备份“backups/20270101-100000.edb”已损坏，已跳过；游戏将作为新游戏开始。"
            "损坏的存档已改名为“" +
                Aside("Tolvarn.edb.损坏-") + "”保留。");
}

TEST_F(GenerationFallbackTest, AReadableSaveOrBackupNeverLooksAtTheGenerations) {
  WriteGeneration("20270102-100000.edb", "generation^^" + std::string(kCurrent) + "^");
  WriteSave(kBackupFile, "backup^^" + std::string(kCurrent) + "^");
  // There is no main save yet, so the backup is used although a generation exists. Adding a main
  // save then takes precedence over both.
  EXPECT_EQ(ReadPendingSave(folder_.path(), kKey).text, "backup^^" + std::string(kCurrent) + "^");
  WriteSave(kSaveFile, "save^^" + std::string(kCurrent) + "^");
  EXPECT_EQ(ReadPendingSave(folder_.path(), kKey).text, "save^^" + std::string(kCurrent) + "^");
}

TEST_F(GenerationFallbackTest, ASaveFromAnOlderVersionIsCopiedBeforeItIsUpgraded) {
  const std::string old_info = "\r\n\r\n\r\n\r\n\r\n\r\n12\r\n";
  WriteSave(kSaveFile, "阿福|1^^" + old_info + "^");
  const std::string file = *ReadWholeFile(folder_ / kSaveFile);
  // An older copy of the same kind gives way: one is kept.
  WriteGeneration("20200101-000000-升级前.edb", "older^^^");
  PendingSave pending = ReadPendingSave(folder_.path(), kKey);
  // Still version 12: reading only makes the copy, and the upgrade itself happens later in
  // LoadGame.
  EXPECT_EQ(pending.text, "阿福|1^^" + old_info + "^");
  EXPECT_EQ(pending.notice, "");
  std::vector<std::string> copies;
  for (const auto& entry : std::filesystem::directory_iterator(folder_ / kBackupFolder))
    copies.push_back(Utf8OfPath(entry.path().filename()));
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_TRUE(copies[0].ends_with("-升级前.edb")) << copies[0];
  // The copy from 2020 must be gone and a new one in its place; a count of one alone would not
  // tell them apart.
  EXPECT_NE(copies[0], "20200101-000000-升级前.edb");
  // The copy holds the encrypted file byte for byte, not a save written again from the text.
  EXPECT_EQ(ReadWholeFile(folder_ / kBackupFolder / PathOfUtf8(copies[0])), file);
}

TEST_F(GenerationFallbackTest, ACurrentSaveOrAReadOnlyStartTakesNoUpgradeCopy) {
  WriteSave(kSaveFile, "阿福|1^^" + std::string(kCurrent) + "^");
  ReadPendingSave(folder_.path(), kKey);
  // This also prepares the second half: the folder must not exist yet, or the last check would
  // prove nothing.
  EXPECT_FALSE(std::filesystem::exists(folder_ / kBackupFolder));
  // Without a version this save counts as old, so only the read-only access prevents the copy.
  WriteSave(kSaveFile, "阿福|1^^^");
  ReadPendingSave(folder_.path(), kKey, SaveAccess::kReadOnly);
  EXPECT_FALSE(std::filesystem::exists(folder_ / kBackupFolder));
}

TEST_F(GenerationFallbackTest, AnUpgradeCopyThatCannotBeWrittenIsTold) {
  WriteSave(kSaveFile, "阿福|1^^^");
  // A plain file under the folder's name makes creating the folder fail. The save must load all
  // the same, with a warning to copy it by hand before the next save.
  folder_.Write(kBackupFolder, "a file where the folder goes");
  PendingSave pending = ReadPendingSave(folder_.path(), kKey);
  EXPECT_EQ(pending.text, "阿福|1^^^") << "never fatal";
  EXPECT_EQ(pending.notice,
            "存档来自旧版本，升级前的副本无法保存到“backups”（“backups”不是普通文件夹），"
            "请在下次保存之前自行备份“Tolvarn.edb”。");
}

}  // namespace
}  // namespace tolvarn
