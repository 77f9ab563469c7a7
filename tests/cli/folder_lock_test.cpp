// tolvarn-cli beside a running game: the commands that write take the
// folder's lock and refuse, changing nothing, while a window (or another
// command) holds it; the commands that only read work beside it.
#include "persistence/folder_lock.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>

#include "cli/cli.h"
#include "content_fixture.h"
#include "model/game.h"
#include "model/tables.h"
#include "persistence/cipher.h"
#include "persistence/content_tables.h"
#include "persistence/data_files.h"
#include "persistence/files.h"
#include "persistence/gbk.h"
#include "persistence/save.h"

namespace tolvarn::cli {
namespace {
namespace fs = std::filesystem;

// One class and one skill are enough for the data to load, as no command here fights a battle.
constexpr char kClasses[] = "战士,120,20,8,5,95,5,60,,,,,,";
constexpr char kSkills[] = "无,0,0,单体,物理,0,0,,";

// One command line with its expected behaviour. The writes flag decides whether the command must
// be refused while the lock is held.
struct LockCase {
  const char* name;
  std::vector<std::string> args;  // "DIR" stands for the folder
  bool writes;
};

// Lets GoogleTest print a case by its name in failure messages instead of dumping its bytes.
std::ostream& operator<<(std::ostream& os, const LockCase& c) { return os << c.name; }

// A game folder named with bytes that are no text, with data files and a
// save of 5 diamonds.
class CliFolderLockTest : public ::testing::TestWithParam<LockCase> {
 protected:
  void SetUp() override {
    std::random_device rd;
    // Only the inner folder has the odd name. Its parent has a plain one and holds the side files,
    // which keeps them outside the locked folder.
    folder_ = fs::temp_directory_path() / ("tolvarn-cli-lock-" + std::to_string(rd())) / "\xff\xfe";
    fs::create_directories(folder_);
    for (auto [name, text] : {std::pair{kClassDataFile, kClasses}, {kSkillDataFile, kSkills}})
      ASSERT_TRUE(WriteFileAtomic(GamePath(folder_, name),
                                  EncryptBytes(*Utf8ToGbk(text), kDefaultSaveKeyText)));
    tolvarn::testing::WriteShippedContentFile(folder_);
    Game game;
    game.folder = folder_;
    SetInfoInt(game.info, kInfoDiamonds, 5);
    SetInfoInt(game.info, kInfoTutorial, 3);
    ASSERT_TRUE(SaveGameNow(game, 1));
    // Taken right after saving, as the reference for telling whether a command touched the save.
    saved_ = SaveBytes();
    // Input for encode: plain text, unlike carried.edb, which is a copy of the encrypted save for
    // import.
    ASSERT_TRUE(WriteFileAtomic(folder_.parent_path() / "plain.txt", "^\r\n^5\r\n^"));
    ASSERT_TRUE(WriteFileAtomic(folder_.parent_path() / "carried.edb", saved_));
  }
  // Removing the parent takes the game folder and the side files with it.
  void TearDown() override { fs::remove_all(folder_.parent_path()); }

  std::string SaveBytes() const { return ReadWholeFile(GamePath(folder_, kSaveFile)).value_or(""); }
  // Swaps placeholders for real paths when the whole argument matches, and passes anything else
  // through as it is. Paths in the game folder go through Utf8OfPath because of the odd bytes in
  // its name.
  int Run(const LockCase& c, std::string& err) {
    Args args;
    for (const std::string& a : c.args)
      args.push_back(a == "DIR"       ? Utf8OfPath(folder_)
                     : a == "SAVE"    ? Utf8OfPath(GamePath(folder_, kSaveFile))
                     : a == "PLAIN"   ? (folder_.parent_path() / "plain.txt").string()
                     : a == "CARRIED" ? (folder_.parent_path() / "carried.edb").string()
                     : a == "OUT"     ? (folder_.parent_path() / "out.edb").string()
                                      : a);
    std::ostringstream out, errors;
    const int code = RunCli(args, out, errors);
    err = errors.str();
    return code;
  }

  fs::path folder_;
  std::string saved_;
};

TEST_P(CliFolderLockTest, BesideAHeldLock) {
  const LockCase& c = GetParam();
  // The lock lives as long as this variable, so it is held while the command runs. The command
  // runs in the same process, so the lock must also shut out a second holder there.
  FolderLock window = FolderLock::TryLock(folder_);  // the game window
  ASSERT_TRUE(window.held());
  std::string err;
  const int code = Run(c, err);
  if (c.writes) {
    EXPECT_EQ(code, 1);
    EXPECT_NE(err.find("is in use by a running game window or another tolvarn-cli command"),
              std::string::npos)
        << err;
    EXPECT_NE(err.find(".tolvarn.lock"), std::string::npos) << err;
    EXPECT_EQ(SaveBytes(), saved_);
  } else {
    EXPECT_EQ(code, 0) << err;
    EXPECT_EQ(SaveBytes(), saved_);
  }
  // Still busy afterwards: neither a refused writer nor a reader may release a lock it does not
  // own.
  EXPECT_EQ(FolderLock::TryLock(folder_).state(), FolderLock::State::kBusy);
}

TEST_P(CliFolderLockTest, OnAFreeFolderAndLettingItGo) {
  const LockCase& c = GetParam();
  std::string err;
  EXPECT_EQ(Run(c, err), 0) << err;
  // The name is wrapped in a std::string because == on two C strings would compare pointers. Only
  // the purchase is required to change the save's bytes.
  if (std::string(c.name) == "act_buy") {
    EXPECT_NE(SaveBytes(), saved_);
  }
  // Whatever ran, the folder is free again for the game.
  EXPECT_TRUE(FolderLock::TryLock(folder_).held());
}

// The fight cases ask for zero battles, so location 0 and a save without a team still exit with 0;
// what is tested is the lock, not the fighting. The last argument names each test after its case,
// so names must be unique and use underscores instead of dashes or spaces.
INSTANTIATE_TEST_SUITE_P(
    Commands, CliFolderLockTest,
    ::testing::Values(LockCase{"act_buy", {"act", "--dir", "DIR", "--yes", "buy", "1"}, true},
                      LockCase{
                          "fight_save",
                          {"fight", "--dir", "DIR", "--location", "0", "--battles", "0", "--save"},
                          true},
                      LockCase{"encode_over_the_save", {"encode", "PLAIN", "SAVE"}, true},
                      LockCase{"import", {"import", "CARRIED", "--dir", "DIR"}, true},
                      LockCase{"decode", {"decode", "SAVE"}, false},
                      LockCase{"export", {"export", "OUT", "--dir", "DIR"}, false},
                      LockCase{"hire_list", {"hire-list", "--dir", "DIR"}, false},
                      LockCase{"fight_without_save",
                               {"fight", "--dir", "DIR", "--location", "0", "--battles", "0"},
                               false}),
    [](const ::testing::TestParamInfo<LockCase>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace tolvarn::cli
