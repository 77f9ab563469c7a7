// Saves a player carries: export, and import with its checks, the generation
// kept of the game it replaces, and the replaced game.
#include "persistence/save_transfer.h"

#include <gtest/gtest.h>

#include "model/text.h"
#include "persistence/cipher.h"
#include "persistence/files.h"
#include "persistence/gbk.h"
#include "sample_game.h"
#include "temp_folder.h"

namespace tolvarn {
namespace {

using testing::TempFolder;

// Passed as the time of an import instead of the clock, so tests decide whether two imports fall
// in the same second.
constexpr std::time_t kWhen = 1798000000;  // an afternoon in 2026

// A game in its own folder, with a small team, items and counters.
struct FolderGame {
  // The leader's name and the copper count make two games tell apart in their save text. One team
  // member, one reserve character and one item put something in each block of the save.
  explicit FolderGame(const std::string& leader, int copper) {
    game.folder = folder.path();
    testing::AddClasses(game);
    testing::SetCharacter(game.battlefield, 0, leader, "战士", "男", 12, 3);
    testing::SetCharacter(game.roster, game.roster.AppendRow(), leader + "的徒弟", "法师", "女", 5,
                          1);
    testing::AddItem(game.items, "长剑", 9);
    SetInfoInt(game.info, kInfoCopper, copper);
    SetInfoInt(game.info, kInfoTutorial, 3);
    // The current version keeps an import from upgrading the save, so its text can be compared
    // with the original unchanged.
    SetInfoInt(game.info, kInfoVersion, kClientVersion);
  }
  TempFolder folder;
  Game game;
};

std::vector<std::string> Generations(const TempFolder& folder) {
  std::vector<std::string> names;
  std::error_code ec;
  // Both opening and advancing report through ec, so a missing backups folder ends the loop at
  // once and yields an empty list.
  for (auto it = std::filesystem::directory_iterator(folder / kBackupFolder, ec);
       !ec && it != std::filesystem::directory_iterator(); it.increment(ec))
    names.push_back(Utf8OfPath(it->path().filename()));
  // Sorted, so the first name is the earliest copy.
  std::sort(names.begin(), names.end());
  return names;
}

// The text of a save file; "" when it does not read.
std::string PlainOf(const std::filesystem::path& path) {
  std::optional<std::string> bytes = ReadWholeFile(path);
  if (!bytes) return "";
  return GbkToUtf8(DecryptBytes(*bytes, kDefaultSaveKeyText));
}

// Follows the whole trip: export, check, apply, save. CheckImportedSave reads the file and returns
// either its text or a refusal; ApplyImport then keeps the old progress and replaces the game.
TEST(SaveTransferTest, AnExportImportedIntoAFreshFolderIsTheSameGame) {
  FolderGame home("阿强", 4321);
  TempFolder carried;
  const std::filesystem::path file = carried / "带走的存档.edb";
  ASSERT_TRUE(ExportSave(home.game, file));
  EXPECT_EQ(ExportedMessage(file), "存档已导出到“" + Utf8OfPath(file) + "”。");

  // A fresh folder: a new game, never saved.
  TempFolder fresh;
  Game other;
  other.folder = fresh.path();
  // The class table is not part of the save text, so the receiving game has to bring its own.
  testing::AddClasses(other);
  CheckedImport checked = CheckImportedSave(other, file);
  ASSERT_EQ(checked.refusal, "");
  EXPECT_EQ(checked.name, "带走的存档.edb");
  ImportResult imported = ApplyImport(other, checked, kWhen);
  ASSERT_EQ(imported.refusal, "");
  EXPECT_FALSE(imported.loaded.too_new);
  EXPECT_EQ(BuildSaveText(other), BuildSaveText(home.game));
  EXPECT_EQ(InfoInt(other.info, kInfoCopper), 4321);
  EXPECT_EQ(Cell(other.battlefield, 0, "名称"), "阿强");
  EXPECT_EQ(ImportedMessage(checked, imported),
            "已导入“带走的存档.edb”。导入前的进度已保存为“" + imported.kept + "”。");
  // Saved, it is the exported save byte for byte.
  ASSERT_TRUE(SaveGameNow(other, 1));
  // Equal bytes are possible because both files hold the same text under the same key and the
  // cipher adds nothing random.
  EXPECT_EQ(ReadWholeFile(fresh / kSaveFile), ReadWholeFile(file));
}

TEST(SaveTransferTest, TheReplacedGameIsKeptAsAGenerationThatAStartCanRead) {
  FolderGame here("李白", 100);
  FolderGame there("安娜", 999);
  // Taken before the first import, since ApplyImport changes the game in place.
  const std::string before = BuildSaveText(here.game);
  const std::filesystem::path file = there.folder / "安娜.edb";
  ASSERT_TRUE(ExportSave(there.game, file));
  // Two imports in one second: the second never replaces the first's generation.
  ImportResult first = ApplyImport(here.game, CheckImportedSave(here.game, file), kWhen);
  ASSERT_EQ(first.refusal, "");
  // By now the game is already 安娜's, so the second copy holds her progress and the first holds
  // 李白's. Both have the same time, and the later one must still get a name that sorts after the
  // first.
  ImportResult second = ApplyImport(here.game, CheckImportedSave(here.game, file), kWhen);
  ASSERT_EQ(second.refusal, "");
  EXPECT_NE(first.kept, second.kept);
  std::vector<std::string> names = Generations(here.folder);
  ASSERT_EQ(names.size(), 2u);
  EXPECT_EQ(first.kept, "backups/" + names[0]);
  EXPECT_TRUE(names[0].ends_with("-导入前.edb")) << names[0];
  EXPECT_EQ(PlainOf(here.folder / first.kept), before);
  EXPECT_EQ(PlainOf(here.folder / second.kept), BuildSaveText(there.game));
  // The game is the imported one; nothing was written in place of the save yet.
  EXPECT_EQ(BuildSaveText(here.game), BuildSaveText(there.game));
  EXPECT_FALSE(std::filesystem::exists(here.folder / kSaveFile));
  // With the save damaged and no backup, a start reads the newest generation.
  here.folder.Write(kSaveFile, "damaged");
  PendingSave pending = ReadPendingSave(here.folder.path(), kDefaultSaveKeyText);
  // Both copies could be read, but the newest one wins, which is the one with 安娜's game.
  EXPECT_EQ(pending.text, BuildSaveText(there.game));
}

TEST(SaveTransferTest, OnlyTheNewestImportGenerationsAreKept) {
  FolderGame here("李白", 100);
  const std::filesystem::path file = here.folder / "别处.edb";
  ASSERT_TRUE(ExportSave(here.game, file));
  // Imports 100 seconds apart get distinct names, two more than are kept. The imported file lies
  // beside the backups folder and not in it, so it does not count.
  for (int i = 0; i < kKeptImportCopies + 2; ++i)
    ASSERT_EQ(ApplyImport(here.game, CheckImportedSave(here.game, file), kWhen + 100 * i).refusal,
              "");
  EXPECT_EQ(Generations(here.folder).size(), static_cast<std::size_t>(kKeptImportCopies))
      << ::testing::PrintToString(Generations(here.folder));
}

// A file that must be refused, and the end of the reason the player reads.
struct RefusedCase {
  const char* name;
  // A function and not a string, so the bytes are made when the test runs and not while the cases
  // are registered.
  std::function<std::string()> bytes;
  const char* reason;
};
// Lets GoogleTest show the case's name in a failure instead of a dump of the struct.
void PrintTo(const RefusedCase& c, std::ostream* os) { *os << c.name; }

// Makes a well-formed file around any text, so that a case fails for what the text says. The text
// must fit GBK, because the result of the conversion is used without a check.
std::string Enciphered(std::string_view utf8) {
  return EncryptBytes(*Utf8ToGbk(utf8), kDefaultSaveKeyText);
}

class RefusedImportTest : public ::testing::TestWithParam<RefusedCase> {};

// Both the game in memory and its save on disk are recorded first, because a refusal must leave
// the two alone and must not create a copy in the backups folder.
TEST_P(RefusedImportTest, IsRefusedWithItsReasonAndChangesNothing) {
  FolderGame here("李白", 100);
  ASSERT_TRUE(SaveGameNow(here.game, 1));
  const std::string save_before = *ReadWholeFile(here.folder / kSaveFile);
  const std::string game_before = BuildSaveText(here.game);
  TempFolder elsewhere;
  const std::filesystem::path file = elsewhere / "拿来的.edb";
  elsewhere.Write("拿来的.edb", GetParam().bytes());
  CheckedImport checked = CheckImportedSave(here.game, file);
  EXPECT_EQ(checked.refusal, std::string("无法导入“拿来的.edb”：") + GetParam().reason);
  EXPECT_EQ(checked.text, "");
  // An apply of a refused check refuses too.
  ImportResult result = ApplyImport(here.game, checked, kWhen);
  EXPECT_EQ(result.refusal, checked.refusal);
  EXPECT_EQ(BuildSaveText(here.game), game_before);
  EXPECT_EQ(*ReadWholeFile(here.folder / kSaveFile), save_before);
  EXPECT_TRUE(Generations(here.folder).empty());
}

std::string OverTheLineCap() {
  // Three carets leave reserve, team and info empty, so the lines that follow belong to the item
  // block. The loop includes the cap and so makes one line too many.
  std::string text = "^^^";
  for (int i = 0; i <= kMaxItemLines; ++i) text += "x|\r\n";
  return Enciphered(text);
}

// Damaged, OtherKey and Empty share one reason, since none of them deciphers. NotGbk does
// decipher, but 0x20 cannot follow the lead byte 0x81. TooNew puts 99 on the seventh info line,
// which holds the version.
INSTANTIATE_TEST_SUITE_P(
    Files, RefusedImportTest,
    ::testing::Values(
        RefusedCase{"Damaged", [] { return std::string("not a save at all, not at all"); },
                    "存档已损坏，无法读取（或不是本游戏的存档）。"},
        RefusedCase{"OtherKey", [] { return EncryptBytes("阿福|1^^^", "别的钥匙"); },
                    "存档已损坏，无法读取（或不是本游戏的存档）。"},
        RefusedCase{"Empty", [] { return std::string(); },
                    "存档已损坏，无法读取（或不是本游戏的存档）。"},
        RefusedCase{"NotGbk",
                    [] { return EncryptBytes(std::string("\x81\x20|1^^^"), kDefaultSaveKeyText); },
                    "存档有部分内容已损坏，无法识别其中的文字。"},
        RefusedCase{"TooNew", [] { return Enciphered("^^0\r\n0\r\n0\r\n0\r\n0\r\n0\r\n99\r\n^"); },
                    "游戏端版本过低，读取存档失败。请更新游戏客户端！"},
        RefusedCase{"OverTheSizeCap", [] { return std::string(kMaxSaveBytes + 8, 'x'); },
                    "存档过大，超过了读取上限。"},
        RefusedCase{"OverTheLineCap", OverTheLineCap, "存档过大，超过了读取上限。"}),
    [](const ::testing::TestParamInfo<RefusedCase>& info) { return info.param.name; });

TEST(SaveTransferTest, AMissingFileIsRefused) {
  FolderGame here("李白", 100);
  CheckedImport checked = CheckImportedSave(here.game, here.folder / "没有这个.edb");
  EXPECT_EQ(checked.refusal, "无法导入“没有这个.edb”：文件不存在或无法读取。");
}

// The old progress has to be stored before the game is replaced, so if that fails the import stops
// and the game stays as it was. The first half fails on the folder, the second on the writer.
TEST(SaveTransferTest, NothingChangesWhenTheGenerationCannotBeWritten) {
  FolderGame here("李白", 100);
  FolderGame there("安娜", 999);
  const std::filesystem::path file = there.folder / "安娜.edb";
  ASSERT_TRUE(ExportSave(there.game, file));
  const std::string before = BuildSaveText(here.game);
  // A file where the backups folder belongs.
  here.folder.Write(kBackupFolder, "not a folder");
  ImportResult result = ApplyImport(here.game, CheckImportedSave(here.game, file), kWhen);
  EXPECT_EQ(
      result.refusal,
      "无法导入“安娜.edb”：当前的进度无法保存到“backups”（“backups”不是普通文件夹），未导入。");
  EXPECT_EQ(BuildSaveText(here.game), before);
  // And through a writer that fails (the window's, on a full disk).
  std::filesystem::remove(here.folder / kBackupFolder);
  // The last argument does the writing of the copy, and the reason it returns ends up in the
  // brackets of the message.
  result = ApplyImport(here.game, CheckImportedSave(here.game, file), kWhen,
                       [](const BuiltSave&) { return WriteFailed("磁盘空间不足"); });
  EXPECT_EQ(result.refusal,
            "无法导入“安娜.edb”：当前的进度无法保存到“backups”（磁盘空间不足），未导入。");
  EXPECT_EQ(BuildSaveText(here.game), before);
}

TEST(SaveTransferTest, AnImportDuringABattleIsRefused) {
  FolderGame here("李白", 100);
  const std::filesystem::path file = here.folder / "x.edb";
  ASSERT_TRUE(ExportSave(here.game, file));
  here.game.battle_running = true;
  // The file itself is fine, so the refusal can come only from the running battle.
  EXPECT_EQ(ApplyImport(here.game, CheckImportedSave(here.game, file), kWhen).refusal,
            "无法导入“x.edb”：战斗中不能导入存档。");
}

TEST(SaveTransferTest, TheImportedGameStartsAsAtAStart) {
  // A privileged game imported over a plain one, and back: the pace follows the save.
  FolderGame plain("李白", 100);
  FolderGame privileged("安娜", 5);
  // A tutorial value of 99 makes the loaded game privileged, which shows in a battle delay of 1
  // instead of 120.
  SetInfoInt(privileged.game.info, kInfoTutorial, 99);
  const std::filesystem::path file = privileged.folder / "p.edb";
  ASSERT_TRUE(ExportSave(privileged.game, file));
  // A location other than 0, so that the reset by the import can be seen.
  plain.game.current_location = 4;
  ImportResult result = ApplyImport(plain.game, CheckImportedSave(plain.game, file), kWhen);
  ASSERT_EQ(result.refusal, "");
  EXPECT_TRUE(result.loaded.privileged);
  EXPECT_EQ(plain.game.battle_tick_delay, 1);
  EXPECT_EQ(plain.game.current_location, 0);
  const std::filesystem::path back = plain.folder / "plain.edb";
  // A fresh plain game is needed for the way back, because plain.game now holds the privileged
  // one. Importing it must also switch the mode off and restore the delay and the drop chance.
  FolderGame again("李白", 100);
  ASSERT_TRUE(ExportSave(again.game, back));
  result = ApplyImport(plain.game, CheckImportedSave(plain.game, back), kWhen + 1);
  ASSERT_EQ(result.refusal, "");
  EXPECT_FALSE(plain.game.privileged_mode);
  EXPECT_EQ(plain.game.battle_tick_delay, 120);
  EXPECT_EQ(plain.game.drop_chance, 5);
  // Each of these games has one reserve character, so a load that appended without clearing would
  // give more than one.
  EXPECT_EQ(plain.game.roster.RowCount(), 1);  // not the two games' rosters together
}

TEST(SaveTransferTest, AnOldSaveIsUpgradedAsAtAStart) {
  FolderGame here("李白", 100);
  FolderGame old("安娜", 5);
  SetInfoInt(old.game.info, kInfoVersion, 12);
  // With version 12 the upgrade adds 500 auto battles, so 7 becomes 507, and the version is raised
  // to the current one.
  SetInfoInt(old.game.info, kInfoAutoBattles, 7);
  const std::filesystem::path file = old.folder / "old.edb";
  ASSERT_TRUE(ExportSave(old.game, file));
  ASSERT_EQ(ApplyImport(here.game, CheckImportedSave(here.game, file), kWhen).refusal, "");
  EXPECT_EQ(InfoInt(here.game.info, kInfoAutoBattles), 507);
  EXPECT_EQ(InfoInt(here.game.info, kInfoVersion), kClientVersion);
}

TEST(SaveTransferTest, ASaveOfAGameWithAnotherKeyIsRead) {
  FolderGame here("李白", 100);
  // The receiving game has a different key from the one the file was made with, so the check
  // cannot rely on the game's own key alone.
  here.game.save_key_text = "别的钥匙";
  FolderGame there("安娜", 5);  // the built-in key
  const std::filesystem::path file = there.folder / "a.edb";
  ASSERT_TRUE(ExportSave(there.game, file));
  EXPECT_EQ(CheckImportedSave(here.game, file).refusal, "");
}

TEST(SaveTransferTest, AnExportNeverLandsOnTheGamesOwnSaves) {
  FolderGame here("李白", 100);
  ASSERT_TRUE(SaveGameNow(here.game, 1));
  const std::string before = *ReadWholeFile(here.folder / kSaveFile);
  // The game now differs from its saved file, so an export that got through to the main save would
  // show in the bytes.
  SetInfoInt(here.game.info, kInfoCopper, 5);
  for (std::string_view own : {kSaveFile, kBackupFile, kManualSaveFile}) {
    WriteResult written = ExportSave(here.game, here.folder / own);
    EXPECT_FALSE(written) << own;
    EXPECT_EQ(written.reason, "这是游戏自己的存档文件，请另选一个文件");
  }
  EXPECT_EQ(*ReadWholeFile(here.folder / kSaveFile), before);
  EXPECT_FALSE(std::filesystem::exists(here.folder / kBackupFile));
  // A failed write says why.
  WriteResult written = ExportSave(here.game, here.folder.path());
  EXPECT_FALSE(written);
  EXPECT_EQ(ExportFailedMessage("x.edb", written.reason),
            "存档未能导出到“x.edb”：" + written.reason + "。");
}

}  // namespace
}  // namespace tolvarn
