// The start-up load the window and tolvarn-cli share: which files it reads in
// which order, what it tells the player in the game's words, when the game must
// not start, and that a read-only start leaves the folder as it found it.
#include "world/open_game.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "data_totals.h"
#include "model/tables.h"
#include "persistence/battle_history_file.h"
#include "persistence/content_tables.h"
#include "persistence/data_files.h"
#include "persistence/files.h"
#include "persistence/save.h"
#include "persistence/settings.h"
#include "persistence/temp_folder.h"

namespace tolvarn {
namespace {

namespace fs = std::filesystem;
using testing::TempFolder;

// A folder as the game ships it: the data files and nothing of a player's.
class GameFolder : public TempFolder {
 public:
  // The data files are copied, so a case can damage or remove its own without touching those in
  // the program folder.
  GameFolder() {
    for (std::string_view name : {kClassDataFile, kSkillDataFile, kContentDataFile})
      fs::copy_file(GamePath(TOLVARN_PROGRAM_DIR, name), *this / name);
  }
  // A save of the current version (unless told), with the given diamonds.
  void Save(int mode, int64_t diamonds, int64_t version = kClientVersion,
            int64_t tutorial = 3) const {
    // Apart from the folder and these three values the saved game is a default one. The cases that
    // need a backup to fall back on save with mode 2, the others with mode 1.
    Game game;
    game.folder = path();
    SetInfoInt(game.info, kInfoDiamonds, diamonds);
    SetInfoInt(game.info, kInfoVersion, version);
    SetInfoInt(game.info, kInfoTutorial, tutorial);
    // A failed assertion leaves only this helper: the test is marked as failed but its caller goes
    // on.
    ASSERT_TRUE(SaveGameNow(game, mode));
  }
  // Also serves to create a file: the case without a readable save damages two saves that were
  // never written.
  void Damage(std::string_view name) const { Write(name, "not what the game wrote"); }
  void Remove(std::string_view name) const { fs::remove(*this / name); }
  // Every file under the folder with its bytes.
  std::map<std::string, std::string> Files() const {
    // Keys are paths relative to the folder, so two snapshots compare directly whatever order the
    // iterator takes. Folders get an entry too, which makes a newly created empty one show up as a
    // difference.
    std::map<std::string, std::string> files;
    for (const auto& entry : fs::recursive_directory_iterator(path()))
      files[Utf8OfPath(entry.path().lexically_relative(path()))] =
          entry.is_regular_file() ? ReadWholeFile(entry.path()).value_or("?") : "(folder)";
    return files;
  }
  // The name a damaged file was kept under ("file.损坏-<date>-<time>"), or "".
  std::string KeptAside(std::string_view file) const {
    // The date and time in the name are not known beforehand, so the file is found by its prefix;
    // rfind with position 0 tests only the start of the name.
    const std::string prefix = std::string(file) + ".损坏-";
    for (const std::string& name : Names())
      if (name.rfind(prefix, 0) == 0) return name;
    return std::string();
  }
  // The upgrade copies in backups/.
  int UpgradeCopies() const {
    int copies = 0;
    // With the error code a missing backups folder gives an empty iteration, so the count is 0
    // instead of an exception.
    std::error_code ec;
    for (const auto& entry : fs::directory_iterator(*this / kBackupFolder, ec))
      if (Utf8OfPath(entry.path().filename()).find(kUpgradeSuffix) != std::string::npos) ++copies;
    return copies;
  }
};

// A history file the game did not write: nothing of it reads.
void DamageHistory(const GameFolder& folder) { folder.Write(kHistoryFile, "damaged line\n"); }

// One start of the game: how the folder is prepared, the options, then what must come out. A case
// names only what differs from the defaults, but the defaults are checked as well: a case that
// gives no notice expects none.
struct OpenCase {
  const char* name = "";
  std::function<void(const GameFolder&)> prepare = {};
  SaveAccess access = SaveAccess::kMayMoveFiles;
  // The shipped check: 0 without it, else the expected total plus (offset - 1).
  int64_t shipped_offset = 0;
  // Empty when the game may start. When it is set, the new game flag, the diamonds and the other
  // loaded values are not compared.
  std::string fatal = {};
  // "{save}" and "{history}" stand for the names the damaged files were kept under.
  std::string save_notice = {};
  std::string history_notice = {};
  bool new_game = false;
  int64_t diamonds = 0;
  int64_t auto_battles = 0;
  // Goes with a save whose tutorial value is 99; the battle tick delay is then expected to be 1
  // instead of 120.
  bool privileged = false;
  // False does not demand a change, it only leaves the comparison out.
  bool folder_unchanged = false;  // every file as it was, none added
  int upgrade_copies = 0;
};

// Found by gtest through the type's namespace; without it a failing case would be printed as raw
// bytes.
void PrintTo(const OpenCase& c, std::ostream* os) { *os << c.name; }

// Call it after OpenGame, since the kept files get their dated names during the load. Without such
// a file the mark is replaced by nothing.
std::string Filled(std::string text, const GameFolder& folder) {
  for (auto [mark, file] : {std::pair{std::string("{save}"), kSaveFile},
                            std::pair{std::string("{history}"), kHistoryFile}}) {
    const std::size_t at = text.find(mark);
    if (at != std::string::npos) text.replace(at, mark.size(), folder.KeptAside(file));
  }
  return text;
}

// The shared start of two notices; each case adds what became of the damaged file. It must stay
// above kCases, whose initializers read it, because objects of one file are initialized in the
// order of their definitions.
const std::string kBackupLoaded =
    "存档“Tolvarn.edb”已损坏，无法读取，已改为读取备份存档“Tolvarn备份.edb”，"
    "最近一段时间的进度可能丢失。";

// Cases with the same preparation but another access come in pairs, so the difference in the
// result is due to the access alone.
const OpenCase kCases[] = {
    {.name = "NoSaveIsANewGameWithItsGift",
     .prepare = [](const GameFolder&) {},
     .new_game = true,
     .diamonds = 100,
     .folder_unchanged = true},
    {.name = "AGoodSaveLoadsAsItIs",
     .prepare = [](const GameFolder& f) { f.Save(1, 7); },
     .diamonds = 7,
     .folder_unchanged = true},
    {.name = "ADamagedSaveLoadsTheBackupAndIsKeptAside",
     .prepare =
         [](const GameFolder& f) {
           // Mode 2 leaves a backup with the same 5 diamonds. Once the main save is damaged, a
           // result of 5 can come only from that backup, as a new game would show 100.
           f.Save(2, 5);
           f.Damage(kSaveFile);
         },
     .save_notice = kBackupLoaded + "损坏的存档已改名为“{save}”保留。",
     .diamonds = 5},
    {.name = "ReadOnlyLeavesADamagedSaveWhereItIs",
     .prepare =
         [](const GameFolder& f) {
           f.Save(2, 5);
           f.Damage(kSaveFile);
         },
     .access = SaveAccess::kReadOnly,
     .save_notice = kBackupLoaded + "“Tolvarn.edb”未作改动。",
     .diamonds = 5,
     .folder_unchanged = true},
    {.name = "NoReadableSaveAtAllIsANewGameAndSaysSo",
     .prepare =
         [](const GameFolder& f) {
           // No backup can be read either, so the 100 diamonds are those of a new game.
           f.Damage(kSaveFile);
           f.Damage(kBackupFile);
         },
     .access = SaveAccess::kReadOnly,
     .save_notice = "存档“Tolvarn.edb”已损坏，无法读取，备份存档“Tolvarn备份.edb”也无法使用，"
                    "游戏将作为新游戏开始。“Tolvarn.edb”未作改动。“Tolvarn备份.edb”未作改动。",
     .new_game = true,
     .diamonds = 100,
     .folder_unchanged = true},
    {.name = "AnOlderSaveGetsItsGiftAndAnUpgradeCopy",
     .prepare = [](const GameFolder& f) { f.Save(1, 7, 12); },
     .diamonds = 7,
     .auto_battles = 500,
     .upgrade_copies = 1},
    {.name = "ReadOnlyMakesNoUpgradeCopy",
     .prepare = [](const GameFolder& f) { f.Save(1, 7, 12); },
     .access = SaveAccess::kReadOnly,
     .diamonds = 7,
     .auto_battles = 500,
     .folder_unchanged = true},
    {.name = "ASaveFromANewerVersionDoesNotStartAndReadsNoFurther",
     .prepare =
         [](const GameFolder& f) {
           // The damaged history is there as a witness: had the load gone on to read it, there
           // would be a history notice, and with this access the file would have been set aside.
           f.Save(1, 7, kClientVersion + 1);
           DamageHistory(f);
         },
     .fatal = std::string(kTooNewMessage),
     .folder_unchanged = true},
    {.name = "APrivilegedSaveSetsTheGamesValues",
     .prepare = [](const GameFolder& f) { f.Save(1, 7, kClientVersion, 99); },
     .diamonds = 7,
     .privileged = true,
     .folder_unchanged = true},
    {.name = "AMissingDataFileDoesNotStartAndTouchesNoSave",
     .prepare =
         [](const GameFolder& f) {
           // The damaged save is the witness here: this access allows renaming it, so an unchanged
           // folder shows that the load stopped at the data files before it came to the saves.
           f.Remove(kSkillDataFile);
           f.Save(2, 5);
           f.Damage(kSaveFile);
         },
     .fatal = std::string(kDataErrorMessage),
     .folder_unchanged = true},
    {.name = "ADamagedClassDataFileDoesNotStart",
     .prepare = [](const GameFolder& f) { f.Damage(kClassDataFile); },
     .fatal = std::string(kDataErrorMessage),
     .folder_unchanged = true},
    {.name = "ADamagedContentDataFileDoesNotStart",
     .prepare = [](const GameFolder& f) { f.Damage(kContentDataFile); },
     .fatal = std::string(kDataErrorMessage),
     .folder_unchanged = true},
    {.name = "TheShippedDataFilesPassTheShippedCheck",
     .prepare = [](const GameFolder& f) { f.Save(1, 7); },
     .shipped_offset = 1,
     .diamonds = 7,
     .folder_unchanged = true},
    {.name = "EditedDataFilesFailOnlyTheShippedCheck",
     .prepare = [](const GameFolder& f) { f.Save(1, 7); },
     .shipped_offset = 2,
     .fatal = std::string(kDataErrorMessage),
     .folder_unchanged = true},
    {.name = "ADamagedHistoryIsToldAndKeptAside",
     .prepare =
         [](const GameFolder& f) {
           // The good save keeps the save notice empty, so the history's damage is told on its own
           // and does not stop the load.
           f.Save(1, 7);
           DamageHistory(f);
         },
     .history_notice = "“战斗记录.txt”已损坏，无法读取，将重新开始记录。"
                       "原文件已另存为“{history}”。",
     .diamonds = 7},
    {.name = "ReadOnlyTellsADamagedHistoryAndKeepsNothing",
     .prepare = DamageHistory,
     .access = SaveAccess::kReadOnly,
     .history_notice = "“战斗记录.txt”已损坏，无法读取，将重新开始记录。",
     .new_game = true,
     .diamonds = 100,
     .folder_unchanged = true},
};

class OpenGameTest : public ::testing::TestWithParam<OpenCase> {};

TEST_P(OpenGameTest, LoadsInOrderAndTellsWhatHappened) {
  const OpenCase& c = GetParam();
  GameFolder folder;
  c.prepare(folder);
  // Taken after the preparation and before the load, so that only what OpenGame does can make a
  // difference.
  const std::map<std::string, std::string> before = folder.Files();
  OpenGameOptions options;
  options.access = c.access;
  // Offset 1 gives the exact total (total + 1 - 1) and must pass, offset 2 gives one more and must
  // fail. With 0 the option stays unset and no total is compared.
  if (c.shipped_offset != 0)
    options.shipped_data_total = ExpectedDataTotal() + c.shipped_offset - 1;
  Game game;
  const OpenedGame opened = OpenGame(game, {folder.path(), {}}, options);

  EXPECT_EQ(opened.fatal, c.fatal);
  EXPECT_EQ(opened.save_notice, Filled(c.save_notice, folder));
  EXPECT_EQ(opened.history_notice, Filled(c.history_notice, folder));
  // Holds for a fatal start too, as do the notices and the folder checks around it; that is why
  // they stand before the return.
  EXPECT_EQ(game.folder, folder.path());
  if (c.folder_unchanged) {
    EXPECT_EQ(folder.Files(), before);
  }
  EXPECT_EQ(folder.UpgradeCopies(), c.upgrade_copies);
  if (!c.fatal.empty()) return;
  EXPECT_EQ(opened.new_game, c.new_game);
  EXPECT_EQ(opened.privileged, c.privileged);
  EXPECT_EQ(InfoInt(game.info, kInfoDiamonds), c.diamonds);
  EXPECT_EQ(InfoInt(game.info, kInfoAutoBattles), c.auto_battles);
  // Also true of the save written as version 12: loading brings it up to the current version.
  EXPECT_EQ(InfoInt(game.info, kInfoVersion), kClientVersion);
  EXPECT_EQ(game.battle_tick_delay, c.privileged ? 1 : 120);
  EXPECT_GT(game.classes.RowCount(), 0) << "the data files were read";
  // The gift is counted in the history's statistics, which were read first.
  EXPECT_EQ(game.history.changed, c.new_game || !c.history_notice.empty());
}

// The case's name becomes part of the test's name, so it must be unique and hold only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Cases, OpenGameTest, ::testing::ValuesIn(kCases),
                         [](const ::testing::TestParamInfo<OpenCase>& info) {
                           return std::string(info.param.name);
                         });

// Follows the settings text and the guard through one load that has to move the damaged main save
// away. The guard must describe the folder as it is after that move, not as it was found.
TEST(OpenGameSettingsTest, ReadsTheSettingsAndRemembersTheSaveFilesAsItLeftThem) {
  GameFolder folder;
  {
    GameSettings settings;
    settings.auto_continue = true;
    settings.boss_key_index = 3;
    ASSERT_TRUE(WriteSettings(folder.path(), kDefaultSaveKeyText, settings));
  }
  folder.Save(2, 5);
  folder.Damage(kSaveFile);  // moved aside by the load: the guard sees no main save
  Game game;
  const OpenedGame opened = OpenGame(game, {folder.path(), {}});
  ASSERT_EQ(opened.fatal, "");
  const GameSettings read = ParseSettingsText(opened.settings_text);
  EXPECT_TRUE(read.auto_continue);
  EXPECT_EQ(read.boss_key_index, 3);
  ASSERT_TRUE(opened.guard);
  // First the backup as the load left it, then the same file overwritten: the guard must tell the
  // two apart.
  EXPECT_TRUE(opened.guard->Unchanged(folder / kBackupFile));
  folder.Write(kBackupFile, "another program's file");
  EXPECT_FALSE(opened.guard->Unchanged(folder / kBackupFile));
  // A main save written since by someone else: the start never saw one there.
  folder.Write(kSaveFile, "another program's file");
  EXPECT_TRUE(opened.guard->Unchanged(folder / kSaveFile));
}

// The history's notice is set first on purpose: the order must come from Notices, not from the
// assignments. Empty notices are left out, hence the empty list at the start.
TEST(OpenGameNoticesTest, TheSavesNoticeComesBeforeTheHistorys) {
  OpenedGame opened;
  EXPECT_EQ(opened.Notices(), std::vector<std::string>{});
  opened.history_notice = "history";
  opened.save_notice = "save";
  EXPECT_EQ(opened.Notices(), (std::vector<std::string>{"save", "history"}));
}

}  // namespace
}  // namespace tolvarn
