// tolvarn-cli export and import: a save carried to a fresh folder is the same
// game there; a file that is no save is refused with the reason and changes
// nothing; the game an import replaces is kept in backups/.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>

#include "cli/cli.h"
#include "content_fixture.h"
#include "model/game.h"
#include "model/tables.h"
#include "persistence/cipher.h"
#include "persistence/data_files.h"
#include "persistence/files.h"
#include "persistence/gbk.h"
#include "persistence/save.h"

namespace tolvarn::cli {
namespace {
namespace fs = std::filesystem;

// The smallest tables both folders load with; SetUp enciphers them under the default key.
constexpr char kClasses[] = "战士,120,20,8,5,95,5,60,,,,,,";
constexpr char kSkills[] = "无,0,0,单体,物理,0,0,,";

struct Ran {
  int code;
  std::string out, err;
};

Ran RunCommand(const Args& args) {
  std::ostringstream out, err;
  const int code = RunCli(args, out, err);
  return {code, out.str(), err.str()};
}

// Keeps two program folders under one root: Home has a saved game, Fresh has the data files and no
// save. Exported files lie beside them in the root, so removing the root clears everything.
class CliCarryTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    root_ = fs::temp_directory_path() / ("tolvarn-cli-carry-" + std::to_string(rd()));
    // Both folders need the data files, since the game is loaded in the one a command names. The
    // save is written further down, and to Home alone.
    for (const fs::path& f : {Home(), Fresh()}) {
      fs::create_directories(f);
      for (auto [name, text] : {std::pair{kClassDataFile, kClasses}, {kSkillDataFile, kSkills}})
        ASSERT_TRUE(WriteFileAtomic(GamePath(f, name),
                                    EncryptBytes(*Utf8ToGbk(text), kDefaultSaveKeyText)));
      tolvarn::testing::WriteShippedContentFile(f);
    }
    Game game;
    game.folder = Home();
    SetInfoInt(game.info, kInfoDiamonds, 321);
    SetInfoInt(game.info, kInfoTutorial, 3);
    SetInfoInt(game.info, kInfoVersion, kClientVersion);  // no upgrade on reading it
    // A name that the tests look for in the decoded text. Being Chinese, it also shows that text
    // outside ASCII survives the trip.
    SetCell(game.battlefield, 4, "名称", "阿强");
    SetCell(game.battlefield, 4, "职业", "战士");
    ASSERT_TRUE(SaveGameNow(game, 1));
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path Home() const { return root_ / "home"; }
  fs::path Fresh() const { return root_ / "fresh"; }
  // The names are UTF-8, such as 坏了.edb; on Windows a path made straight from a std::string would
  // read them in the system's code page.
  fs::path File(const std::string& name) const { return root_ / PathOfUtf8(name); }
  std::string Save(const fs::path& folder) const {
    return ReadWholeFile(GamePath(folder, kSaveFile)).value_or("");
  }
  // Lists the file names in the backup folder, in no particular order. If the folder does not
  // exist, the iterator's constructor sets ec, the loop does not start and the list is empty.
  std::vector<std::string> Generations(const fs::path& folder) const {
    std::vector<std::string> names;
    std::error_code ec;
    for (auto it = fs::directory_iterator(folder / kBackupFolder, ec);
         !ec && it != fs::directory_iterator(); it.increment(ec))
      names.push_back(Utf8OfPath(it->path().filename()));
    return names;
  }

  fs::path root_;
};

// Fresh has no save file, yet the import still keeps one backup there before it writes: the kept
// file's name ends in -导入前.edb and is printed ahead of the "saved:" line.
TEST_F(CliCarryTest, AnExportImportedIntoAFreshFolderIsTheSameGame) {
  const std::string home_save = Save(Home());
  Ran exported =
      RunCommand({"export", Utf8OfPath(File("carried.edb")), "--dir", Utf8OfPath(Home())});
  ASSERT_EQ(exported.code, 0) << exported.err;
  EXPECT_EQ(exported.out, "exported: " + Utf8OfPath(File("carried.edb")) + "\n");
  EXPECT_EQ(Save(Home()), home_save) << "an export changes nothing of the folder";

  Ran imported =
      RunCommand({"import", Utf8OfPath(File("carried.edb")), "--dir", Utf8OfPath(Fresh())});
  ASSERT_EQ(imported.code, 0) << imported.err;
  const std::vector<std::string> kept = Generations(Fresh());
  ASSERT_EQ(kept.size(), 1u);
  EXPECT_TRUE(kept[0].ends_with("-导入前.edb")) << kept[0];
  EXPECT_EQ(imported.out, "kept: backups/" + kept[0] + "\nsaved: Tolvarn.edb\n");
  // The same game: the saves decode to the same text.
  Ran here = RunCommand({"decode", GamePath(Home(), kSaveFile).string()});
  // The decoded texts are compared, not the files' bytes, so the check is about the game's
  // contents.
  Ran there = RunCommand({"decode", GamePath(Fresh(), kSaveFile).string()});
  ASSERT_EQ(there.code, 0) << there.err;
  EXPECT_EQ(there.out, here.out);
  // Equal texts could both be empty; finding the name rules that out.
  EXPECT_NE(there.out.find("阿强"), std::string::npos);
}

// The message names the file without its folder. The empty backup list shows that the file is
// judged before anything is kept, so a refused import leaves no trace in the folder.
TEST_F(CliCarryTest, AFileThatIsNoSaveIsRefusedWithTheReason) {
  ASSERT_TRUE(WriteFileAtomic(File("坏了.edb"), "this is no save of the game"));
  const std::string before = Save(Home());
  Ran imported = RunCommand({"import", Utf8OfPath(File("坏了.edb")), "--dir", Utf8OfPath(Home())});
  EXPECT_EQ(imported.code, 1);
  EXPECT_EQ(imported.err, "无法导入“坏了.edb”：存档已损坏，无法读取（或不是本游戏的存档）。\n");
  EXPECT_EQ(imported.out, "");
  EXPECT_EQ(Save(Home()), before);
  EXPECT_TRUE(Generations(Home()).empty());
}

TEST_F(CliCarryTest, UsageAndFoldersAreChecked) {
  // Usage errors: 2, with the reason.
  EXPECT_EQ(RunCommand({"import", "--dir", Utf8OfPath(Home())}).code, 2);
  EXPECT_EQ(RunCommand({"export", "a", "b", "--dir", Utf8OfPath(Home())}).code, 2);
  Ran unknown = RunCommand({"export", "a", "--dir", Utf8OfPath(Home()), "--yes"});
  EXPECT_EQ(unknown.code, 2);
  EXPECT_EQ(unknown.err.substr(0, unknown.err.find('\n')), "export: unknown option --yes");
  // The line itself is well formed, so this is 1 and not 2. The reason is about the folder,
  // although no x.edb was made either.
  Ran missing = RunCommand({"import", "x.edb", "--dir", Utf8OfPath(root_ / "nowhere")});
  EXPECT_EQ(missing.code, 1);
  EXPECT_EQ(missing.err, "import: no such folder: " + Utf8OfPath(root_ / "nowhere") + "\n");
  // An export onto the folder's own save is refused.
  Ran own =
      RunCommand({"export", GamePath(Home(), kSaveFile).string(), "--dir", Utf8OfPath(Home())});
  // Exporting onto the live save is a failure of a good line, hence 1, and the reason is in the
  // game's language.
  EXPECT_EQ(own.code, 1);
  EXPECT_NE(own.err.find("这是游戏自己的存档文件"), std::string::npos) << own.err;
}

}  // namespace
}  // namespace tolvarn::cli
