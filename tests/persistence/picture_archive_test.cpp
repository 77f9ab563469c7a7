#include "persistence/picture_archive.h"

#include <gtest/gtest.h>
#include <minizip/zip.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "battle/formulas.h"
#include "model/game.h"
#include "model/table.h"
#include "model/text.h"
#include "persistence/data_files.h"
#include "world/location_monsters.h"

namespace tolvarn {
namespace {
namespace fs = std::filesystem;

struct Entry {
  std::string name;
  std::string bytes;
  bool utf8_flag = true;
  bool stored = false;  // no compression, so a test can damage the bytes in place
};

void WriteZip(const fs::path& path, const std::vector<Entry>& entries) {
  zipFile zip = zipOpen64(path.c_str(), APPEND_STATUS_CREATE);
  ASSERT_NE(zip, nullptr);
  for (const Entry& e : entries) {
    zip_fileinfo info{};
    info.tmz_date.tm_year = 2024;
    info.tmz_date.tm_mon = 0;
    info.tmz_date.tm_mday = 1;
    const uLong flag = e.utf8_flag ? (1UL << 11) : 0;
    ASSERT_EQ(
        zipOpenNewFileInZip4(zip, e.name.c_str(), &info, nullptr, 0, nullptr, 0, nullptr,
                             e.stored ? 0 : Z_DEFLATED, e.stored ? 0 : Z_DEFAULT_COMPRESSION, 0,
                             -MAX_WBITS, DEF_MEM_LEVEL, Z_DEFAULT_STRATEGY, nullptr, 0, 0, flag),
        ZIP_OK);
    ASSERT_EQ(zipWriteInFileInZip(zip, e.bytes.data(), static_cast<unsigned>(e.bytes.size())),
              ZIP_OK);
    ASSERT_EQ(zipCloseFileInZip(zip), ZIP_OK);
  }
  ASSERT_EQ(zipClose(zip, nullptr), ZIP_OK);
}

std::string Slurp(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void Spit(const fs::path& path, const std::string& bytes) {
  std::ofstream(path, std::ios::binary) << bytes;
}

bool IsBoss(const std::string& name) {
  for (const char* boss : {"暗物质", "感染者", "死灵法师", "盖德", "尤勒"}) {
    if (name == boss) return true;
  }
  return false;
}

// Every file under root, relative to it, so a test sees anything written astray.
std::vector<std::string> FilesUnder(const fs::path& root) {
  std::vector<std::string> files;
  for (const auto& item : fs::recursive_directory_iterator(root)) {
    if (item.is_regular_file()) files.push_back(fs::relative(item.path(), root).string());
  }
  std::sort(files.begin(), files.end());
  return files;
}

// A sandbox root holding the program folder "game"; entries that climb out of
// "game" would land in the root, where the tests look for them.
class PictureArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    std::replace(name.begin(), name.end(), '/', '_');
    root_ =
        fs::temp_directory_path() / ("tolvarn_archive_" + std::to_string(::getpid()) + "_" + name);
    fs::remove_all(root_);
    game_ = root_ / "game";
    fs::create_directories(game_);
  }
  void TearDown() override { fs::remove_all(root_); }

  fs::path Archive() const { return game_ / std::string(kPictureArchive); }

  fs::path root_;
  fs::path game_;
};

TEST_F(PictureArchiveTest, UnpacksEveryPictureAndLeavesTheArchiveInPlace) {
  WriteZip(Archive(), {{"背景.png", "window"},
                       {"m/", ""},
                       {"m/女法师左1", std::string("\x89PNG\0\1", 6)},
                       {"tx/平砍0", "slash"},
                       {"tx\\暗影箭0", "bolt"}});
  const std::string archive_bytes = Slurp(Archive());

  EXPECT_EQ(UnpackPictureArchive(game_), 4);

  EXPECT_EQ(Slurp(game_ / "背景.png"), "window");
  EXPECT_EQ(Slurp(game_ / "m" / "女法师左1"), std::string("\x89PNG\0\1", 6));
  EXPECT_EQ(Slurp(game_ / "tx" / "平砍0"), "slash");
  EXPECT_EQ(Slurp(game_ / "tx" / "暗影箭0"), "bolt");  // a Windows packer's separator
  EXPECT_EQ(Slurp(Archive()), archive_bytes);
  EXPECT_FALSE(fs::exists(game_ / "数据种类1.zip"));
  EXPECT_EQ(FilesUnder(root_),
            (std::vector<std::string>{"game/m/女法师左1", "game/tx/平砍0", "game/tx/暗影箭0",
                                      "game/数据种类1.edb", "game/背景.png"}));
}

TEST_F(PictureArchiveTest, ReplacesAnOlderCopyAndLeavesAnEqualOneAlone) {
  fs::create_directories(game_ / "m");
  Spit(game_ / "m" / "史莱姆", "old");
  Spit(game_ / "m" / "哥布林", "same");
  const auto long_ago = fs::file_time_type::clock::now() - std::chrono::hours(24 * 365);
  fs::last_write_time(game_ / "m" / "哥布林", long_ago);
  WriteZip(Archive(), {{"m/史莱姆", "new"}, {"m/哥布林", "same"}});

  EXPECT_EQ(UnpackPictureArchive(game_), 2);

  EXPECT_EQ(Slurp(game_ / "m" / "史莱姆"), "new");
  EXPECT_EQ(Slurp(game_ / "m" / "哥布林"), "same");
  EXPECT_EQ(fs::last_write_time(game_ / "m" / "哥布林"), long_ago);
}

TEST_F(PictureArchiveTest, ReadsGbkNamesFromPackersWithoutTheUtf8Flag) {
  WriteZip(Archive(), {{"m/\xca\xb7\xc0\xb3\xc4\xb7", "slime", /*utf8_flag=*/false}});
  EXPECT_EQ(UnpackPictureArchive(game_), 1);
  EXPECT_EQ(Slurp(game_ / "m" / "史莱姆"), "slime");
}

TEST_F(PictureArchiveTest, ADamagedEntryIsSkippedAndKeepsTheOlderFile) {
  Spit(game_ / "彩蛋.png", "old fish");
  WriteZip(Archive(), {{"彩蛋.png", "FISHFISHFISH", true, /*stored=*/true}, {"ok", "fine"}});
  std::string bytes = Slurp(Archive());
  const auto at = bytes.find("FISHFISHFISH");
  ASSERT_NE(at, std::string::npos);
  bytes[at] = 'X';
  Spit(Archive(), bytes);

  EXPECT_EQ(UnpackPictureArchive(game_), 1);
  EXPECT_EQ(Slurp(game_ / "彩蛋.png"), "old fish");
  EXPECT_EQ(Slurp(game_ / "ok"), "fine");
}

TEST_F(PictureArchiveTest, MissingOrUnreadableArchiveGivesMinusOne) {
  EXPECT_EQ(UnpackPictureArchive(game_), -1);
  Spit(Archive(), "");
  EXPECT_EQ(UnpackPictureArchive(game_), -1);
  Spit(Archive(), std::string(5000, '\x5a'));
  EXPECT_EQ(UnpackPictureArchive(game_), -1);
  EXPECT_EQ(UnpackPictureArchive(root_ / "no such folder"), -1);
  EXPECT_EQ(FilesUnder(root_), (std::vector<std::string>{"game/数据种类1.edb"}));
}

TEST_F(PictureArchiveTest, AnEntryNamedLikeTheArchiveNeverOverwritesIt) {
  WriteZip(Archive(), {{std::string(kPictureArchive), "not a zip"}, {"a", "b"}});
  const std::string archive_bytes = Slurp(Archive());
  EXPECT_EQ(UnpackPictureArchive(game_), 1);
  EXPECT_EQ(Slurp(Archive()), archive_bytes);
}

TEST_F(PictureArchiveTest, NeverReplacesTheSaveTheSettingsOrTheData) {
  const std::vector<std::string> kept = {"Tolvarn.edb", "Tolvarn备份.edb", "游戏设置.edb",
                                         "数据大全.edb", "tolvarn.ini"};
  std::vector<Entry> entries;
  for (const std::string& name : kept) {
    Spit(game_ / name, "the player's own " + name);
    entries.push_back({name, "overwritten"});
    entries.push_back({"./" + name, "overwritten"});
  }
  entries.push_back({"m/Tolvarn.edb", "a picture may carry any name below a folder"});
  WriteZip(Archive(), entries);
  EXPECT_EQ(UnpackPictureArchive(game_), 1);
  for (const std::string& name : kept) EXPECT_EQ(Slurp(game_ / name), "the player's own " + name);
  EXPECT_EQ(Slurp(game_ / "m" / "Tolvarn.edb"), "a picture may carry any name below a folder");
}

TEST_F(PictureArchiveTest, ALinkInsideTheFolderCannotLeadOutside) {
  fs::create_directories(root_ / "outside");
  fs::create_directory_symlink(root_ / "outside", game_ / "link");
  WriteZip(Archive(), {{"link/x", "escaped"}});
  EXPECT_EQ(UnpackPictureArchive(game_), 0);
  EXPECT_FALSE(fs::exists(root_ / "outside" / "x"));
}

// Each hostile name sits beside one good entry: the good one is written, the
// hostile one nowhere (the sandbox root holds nothing new).
class HostileEntryTest : public PictureArchiveTest,
                         public ::testing::WithParamInterface<const char*> {};

TEST_P(HostileEntryTest, IsRefusedAndNothingLandsOutside) {
  std::string name = GetParam();
  if (name == "<absolute>") name = (root_ / "abs").string();
  WriteZip(Archive(), {{name, "evil"}, {"m/史莱姆", "slime"}});

  EXPECT_EQ(UnpackPictureArchive(game_), 1);

  EXPECT_EQ(FilesUnder(root_), (std::vector<std::string>{"game/m/史莱姆", "game/数据种类1.edb"}));
  EXPECT_FALSE(EntryTarget(game_, name).has_value());
}

INSTANTIATE_TEST_SUITE_P(Names, HostileEntryTest,
                         ::testing::Values("../evil", "<absolute>", "/abs", "a/../../x", "..\\evil",
                                           "a\\..\\..\\x", "\\abs", "C:/x", "c:evil", "m/../史莱姆",
                                           "./../z", "..", "/", ""));

TEST(EntryTargetTest, KeepsOrdinaryNamesInsideTheFolder) {
  const fs::path folder = fs::temp_directory_path();
  const fs::path real = fs::weakly_canonical(folder);
  EXPECT_EQ(EntryTarget(folder, "m/女法师左1"), real / "m" / "女法师左1");
  EXPECT_EQ(EntryTarget(folder, "./tx//平砍0"), real / "tx" / "平砍0");
  EXPECT_EQ(EntryTarget(folder, "a..b"), real / "a..b");
}

// The archive the build ships: every picture the game asks for by name is in
// it, and each is a PNG of the size the window expects.
class ShippedArchiveTest : public PictureArchiveTest {
 protected:
  void SetUp() override {
    PictureArchiveTest::SetUp();
    const fs::path shipped = fs::path(TOLVARN_PROGRAM_DIR) / std::string(kPictureArchive);
    if (!fs::exists(shipped))
      GTEST_SKIP() << "no picture archive in this build (the window is off)";
    fs::copy_file(shipped, Archive());
    ASSERT_GT(UnpackPictureArchive(game_), 0);
  }

  // Width and height from the PNG header, or {0, 0} when the file is no PNG.
  std::pair<int, int> PngSize(const std::string& name) const {
    const std::string bytes = Slurp(game_ / name);
    if (bytes.size() < 24 || bytes.compare(0, 8, std::string("\x89PNG\r\n\x1a\n", 8)) != 0)
      return {0, 0};
    auto be32 = [&](std::size_t at) {
      int v = 0;
      for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
      return v;
    };
    return {be32(16), be32(20)};
  }
};

TEST_F(ShippedArchiveTest, HoldsTheBackgroundsAndTheFish) {
  EXPECT_EQ(PngSize("背景.png"), std::make_pair(800, 600));
  EXPECT_EQ(PngSize("战斗背景.png"), std::make_pair(785, 520));
  EXPECT_EQ(PngSize("彩蛋.png"), std::make_pair(200, 150));
}

const char* const kHeroClasses[] = {"圣骑士",   "牧师", "法师",  "战士",   "术士",     "萨满",
                                    "侠客",     "盗贼", "saber", "saberA", "八神疾风", "亚丝娜",
                                    "蕾米莉亚", "莉法", "奈叶",  "菲特",   "鸣人",     "小丑"};

TEST_F(ShippedArchiveTest, HoldsThreeFramesOfEveryClassInBothSexes) {
  for (const char* c : kHeroClasses) {
    for (const char* sex : {"男", "女"}) {
      for (int n = 1; n <= 3; ++n) {
        const std::string name = std::string("m/") + sex + c + "左" + std::to_string(n);
        EXPECT_EQ(PngSize(name), std::make_pair(96, 96)) << name;
      }
    }
  }
}

TEST_F(ShippedArchiveTest, HoldsEveryMonsterOfTheMapAndTheClassTable) {
  std::set<std::string> monsters;
  for (int location = 1; location <= kLocationCount; ++location) {
    const LocationMonsters* lists = MonstersAt(location);
    ASSERT_NE(lists, nullptr);
    for (std::string_view list : {lists->front, lists->middle, lists->back}) {
      for (const std::string& name : Split(list, ",")) {
        if (!name.empty()) monsters.insert(name);
      }
    }
  }
  Game game;
  game.folder = TOLVARN_PROGRAM_DIR;
  LoadDataCompendium(game);
  const std::set<std::string> heroes(std::begin(kHeroClasses), std::end(kHeroClasses));
  for (int row = 0; row < game.classes.RowCount(); ++row) {
    const std::string& name = Cell(game.classes, row, "职业");
    if (!name.empty() && !heroes.count(name)) monsters.insert(name);
  }
  EXPECT_GE(monsters.size(), 50u);
  for (const std::string& name : monsters) {
    // Leaders are drawn larger, bosses larger still.
    const int size = Holds(name, "首领") ? 120 : (IsBoss(name) ? 160 : 96);
    for (const std::string& frame : {name, name + "1", name + "2", name + "3"}) {
      EXPECT_EQ(PngSize("m/" + frame), std::make_pair(size, size)) << frame;
    }
  }
}

TEST_F(ShippedArchiveTest, HoldsEveryFrameOfEveryEffectTheSkillsUse) {
  Game game;
  game.folder = TOLVARN_PROGRAM_DIR;
  LoadDataCompendium(game);
  std::set<std::string> effects = {"平砍"};  // the basic attack's
  for (int row = 0; row < game.skills.RowCount(); ++row) {
    const std::string& effect = Cell(game.skills, row, "技能特效");
    if (!effect.empty()) effects.insert(effect);
  }
  EXPECT_GT(effects.size(), 8u);
  for (const std::string& effect : effects) {
    for (int n = 0; n < EffectFrames(effect); ++n) {
      const std::string name = "tx/" + effect + std::to_string(n);
      EXPECT_EQ(PngSize(name), std::make_pair(64, 64)) << name;
    }
  }
}

}  // namespace
}  // namespace tolvarn
