#include "persistence/game_folders.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "persistence/data_files.h"
#include "persistence/files.h"
#include "test_platform.h"

namespace tolvarn {
namespace {
namespace fs = std::filesystem;

// An install prefix in a scratch folder: prefix/bin, prefix/share/tolvarn, a
// --dir folder and the user's data folder; each may be given data files.
class GameFoldersTest : public ::testing::Test {
 protected:
  void SetUp() override {
    root_ = fs::temp_directory_path() / ("tolvarn_folders_" + std::to_string(testing::ProcessId()));
    fs::remove_all(root_);
    for (const fs::path& p : {bin(), share(), dir()}) fs::create_directories(p);
  }
  void TearDown() override {
    fs::permissions(bin(), fs::perms::owner_all, fs::perm_options::add);
    fs::remove_all(root_);
  }
  fs::path bin() const { return root_ / "prefix" / "bin"; }
  fs::path share() const { return root_ / "prefix" / "share" / "tolvarn"; }
  fs::path dir() const { return root_ / "elsewhere"; }
  fs::path user() const { return root_ / "data" / "Tolvarn"; }
  static void GiveData(const fs::path& folder, std::string_view name = kClassDataFile) {
    std::ofstream(folder / PathOfUtf8(name)) << "x";
  }

  fs::path root_;
};

TEST_F(GameFoldersTest, ShareFolderLiesBesideBin) {
  EXPECT_EQ(InstalledShareFolder(bin()), share());
}

TEST_F(GameFoldersTest, EitherDataFileMakesAGameFolder) {
  EXPECT_FALSE(HoldsDataFiles(dir()));
  GiveData(dir(), kSkillDataFile);
  EXPECT_TRUE(HoldsDataFiles(dir()));
}

TEST_F(GameFoldersTest, WritableProgramFolderWithDataIsPortable) {
  GiveData(bin());
  GiveData(share());
  GameFolders f = ChooseGameFolders(bin(), {}, user());
  EXPECT_EQ(f.folder, bin());
  EXPECT_EQ(f.read_only, bin());
}

TEST_F(GameFoldersTest, InstalledGameKeepsThePlayersFilesInTheUserFolder) {
  GiveData(share());
  GameFolders f = ChooseGameFolders(bin(), {}, user());
  EXPECT_EQ(f.folder, user());
  EXPECT_EQ(f.read_only, share());
}

TEST_F(GameFoldersTest, ReadOnlyProgramFolderWithDataReadsItAndSavesForTheUser) {
  if (!testing::PermissionsKeepUsOut()) GTEST_SKIP() << "root (or Windows) writes into any folder";
  GiveData(bin());
  fs::permissions(bin(), fs::perms::owner_write, fs::perm_options::remove);
  GameFolders f = ChooseGameFolders(bin(), {}, user());
  EXPECT_EQ(f.folder, user());
  EXPECT_EQ(f.read_only, bin());
}

TEST_F(GameFoldersTest, NoDataAnywhereStaysInTheProgramFolderToTellThePlayer) {
  GameFolders f = ChooseGameFolders(bin(), {}, user());
  EXPECT_EQ(f.folder, bin());
  EXPECT_EQ(f.read_only, bin());
}

TEST_F(GameFoldersTest, NamedFolderAlwaysKeepsThePlayersFiles) {
  enum Reads { kDir, kShare, kBin };
  struct Case {
    const char* name;
    bool dir_data, share_data, bin_data;
    Reads reads;
  };
  for (const Case& c : std::vector<Case>{{"own data wins", true, true, true, kDir},
                                         {"installed data", false, true, true, kShare},
                                         // A second player's empty folder beside a portable game.
                                         {"the portable game's data", false, false, true, kBin},
                                         {"no data at all", false, false, false, kDir}}) {
    SCOPED_TRACE(c.name);
    for (const fs::path& p : {dir(), share(), bin()}) {
      fs::remove_all(p);
      fs::create_directories(p);
    }
    if (c.dir_data) GiveData(dir());
    if (c.share_data) GiveData(share());
    if (c.bin_data) GiveData(bin());
    GameFolders f = ChooseGameFolders(bin(), dir(), user());
    EXPECT_EQ(f.folder, dir());
    EXPECT_EQ(f.read_only, c.reads == kDir ? dir() : c.reads == kShare ? share() : bin());
  }
}

TEST_F(GameFoldersTest, AWindowsStartLocksThePlayersFolderOrSaysWhyNot) {
  // A missing --dir folder is refused and not created.
  OpenedFolders missing = OpenGameFolders(bin(), dir() / "gone", user());
  EXPECT_EQ(missing.refusal, MissingFolderMessage(dir() / "gone"));
  EXPECT_FALSE(fs::exists(dir() / "gone"));
  EXPECT_FALSE(missing.lock.held());

  // The first window holds the folder; a second one is refused.
  OpenedFolders first = OpenGameFolders(bin(), dir(), user());
  EXPECT_EQ(first.refusal, "");
  EXPECT_TRUE(first.lock.held());
  OpenedFolders second = OpenGameFolders(bin(), dir(), user());
  EXPECT_EQ(second.refusal, kFolderInUseMessage);
  EXPECT_FALSE(second.lock.held());
  EXPECT_FALSE(fs::exists(user()));  // a --dir start makes no user data folder
  first.lock.Release();
  EXPECT_EQ(OpenGameFolders(bin(), dir(), user()).refusal, "");

  // An installed game's first start makes its user data folder, and locks it.
  GiveData(share());
  OpenedFolders installed = OpenGameFolders(bin(), {}, user());
  EXPECT_EQ(installed.refusal, "");
  EXPECT_EQ(installed.folders.folder, user());
  EXPECT_TRUE(fs::is_directory(user()));
  EXPECT_TRUE(installed.lock.held());
  // Without any home there is nowhere to keep the player's files.
  EXPECT_EQ(OpenGameFolders(bin(), {}, {}).refusal, kNoHomeMessage);
}

// Only an installed game's pictures go to the user's cache folder, made then;
// a portable game and a named folder keep theirs with the player's files.
TEST_F(GameFoldersTest, OnlyAnInstalledGameUnpacksIntoTheCacheFolder) {
  const fs::path cache = root_ / "cache" / "Tolvarn";
  GiveData(share());
  OpenedFolders installed = OpenGameFolders(bin(), {}, user(), cache);
  EXPECT_EQ(installed.picture_cache, cache);
  EXPECT_TRUE(fs::is_directory(cache));
  installed.lock.Release();

  OpenedFolders named = OpenGameFolders(bin(), dir(), user(), cache);
  EXPECT_EQ(named.picture_cache, dir());
  named.lock.Release();

  // A cache folder that cannot be made (a file stands there) leaves the
  // pictures with the player's files.
  const fs::path blocked = root_ / "blocked";
  std::ofstream(blocked) << "x";
  OpenedFolders no_cache = OpenGameFolders(bin(), {}, user(), blocked / "Tolvarn");
  EXPECT_EQ(no_cache.picture_cache, user());
  no_cache.lock.Release();

  fs::remove_all(share());
  fs::create_directories(share());
  GiveData(bin());
  OpenedFolders portable = OpenGameFolders(bin(), {}, user(), cache);
  EXPECT_EQ(portable.folders.folder, bin());
  EXPECT_EQ(portable.picture_cache, bin());
}

}  // namespace
}  // namespace tolvarn
