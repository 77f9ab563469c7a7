// The picture archive the build ships against the game's content: every picture
// the map, the class table and the skills ask for by name is in it, and each is a
// PNG of the size the window expects.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <iterator>
#include <set>
#include <string>
#include <string_view>
#include <utility>

#include "model/content.h"
#include "model/game.h"
#include "model/table.h"
#include "model/text.h"
#include "persistence/data_files.h"
#include "persistence/files.h"
#include "persistence/picture_archive.h"
#include "test_platform.h"
#include "world/location_monsters.h"

namespace tolvarn {
namespace {
namespace fs = std::filesystem;

// Compares whole names, so a longer name that merely contains one of these is no boss.
bool IsBoss(const std::string& name) {
  for (const char* boss : {"暗物质", "感染者", "死灵法师", "盖德", "尤勒"}) {
    if (name == boss) return true;
  }
  return false;
}

// The shipped archive unpacked into a program folder of the test's own.
class ShippedArchiveTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process number and the test's name keep tests that run at the same time out of each
    // other's folders.
    std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
    // A slash, as in the names of parameterized tests, would otherwise split the folder name into
    // two levels.
    std::replace(name.begin(), name.end(), '/', '_');
    root_ = fs::temp_directory_path() /
            ("tolvarn_shipped_" + std::to_string(testing::ProcessId()) + "_" + name);
    // Process numbers come round again, so a run that was broken off may have left a folder of
    // this name.
    fs::remove_all(root_);
    game_ = root_ / "game";
    fs::create_directories(game_);
    const fs::path shipped = fs::path(TOLVARN_PROGRAM_DIR) / PathOfUtf8(kPictureArchive);
    // Skipping here keeps the test body from running; TearDown still runs and removes the folder.
    if (!fs::exists(shipped))
      GTEST_SKIP() << "no picture archive in this build (the window is off)";
    fs::copy_file(shipped, game_ / PathOfUtf8(kPictureArchive));
    // Without this a failed unpacking would show up as a long row of wrong sizes.
    ASSERT_GT(UnpackPictureArchive(game_).pictures, 0);
  }
  void TearDown() override { fs::remove_all(root_); }

  // Width and height from the PNG header, or {0, 0} when the file is no PNG.
  std::pair<int, int> PngSize(const std::string& name) const {
    // A missing picture reads as an empty string and so ends as {0, 0}, which matches no expected
    // size. The 24 bytes are the signature (8), the first chunk's length and type (8), the width
    // (4) and the height (4).
    const std::string bytes = ReadPicture(game_, name).value_or("");
    if (bytes.size() < 24 || bytes.compare(0, 8, std::string("\x89PNG\r\n\x1a\n", 8)) != 0)
      return {0, 0};
    // Big-endian: the bytes 0, 0, 3, 32 give 3 * 256 + 32 = 800. The cast matters where char is
    // signed, since a byte from 128 up would turn negative and spoil the bits above it.
    auto be32 = [&](std::size_t at) {
      int v = 0;
      for (std::size_t i = 0; i < 4; ++i) v = v << 8 | static_cast<unsigned char>(bytes[at + i]);
      return v;
    };
    return {be32(16), be32(20)};
  }

  fs::path root_;
  fs::path game_;
};

TEST_F(ShippedArchiveTest, HoldsTheBackgroundsAndTheFish) {
  EXPECT_EQ(PngSize("背景.png"), std::make_pair(800, 600));
  EXPECT_EQ(PngSize("战斗背景.png"), std::make_pair(785, 520));
  EXPECT_EQ(PngSize("彩蛋.png"), std::make_pair(200, 150));
}

// Used twice: for the names of the frames below, and to leave these classes out of the monsters.
const char* const kHeroClasses[] = {"圣骑士",   "牧师", "法师",  "战士",   "术士",     "萨满",
                                    "侠客",     "盗贼", "saber", "saberA", "八神疾风", "亚丝娜",
                                    "蕾米莉亚", "莉法", "奈叶",  "菲特",   "鸣人",     "小丑"};

TEST_F(ShippedArchiveTest, HoldsThreeFramesOfEveryClassInBothSexes) {
  for (const char* c : kHeroClasses) {
    for (const char* sex : {"男", "女"}) {
      for (int n = 1; n <= 3; ++n) {
        // Gives names such as "m/男法师左1"; 18 classes, two sexes and three frames make 108 pictures.
        const std::string name = std::string("m/") + sex + c + "左" + std::to_string(n);
        EXPECT_EQ(PngSize(name), std::make_pair(96, 96)) << name;
      }
    }
  }
}

TEST_F(ShippedArchiveTest, HoldsEveryMonsterOfTheMapAndTheClassTable) {
  Game game;
  // The data files come from the program folder, as the test's own folder holds only the archive
  // and its pictures.
  game.folder = TOLVARN_PROGRAM_DIR;
  LoadDataCompendium(game);
  std::set<std::string> monsters;
  for (int location = 1; location <= kLocationCount; ++location) {
    const LocationMonsters* lists = MonstersAt(game, location);
    ASSERT_NE(lists, nullptr);
    // The set drops monsters that live in several places, so each is checked once.
    for (std::string_view list : {lists->front, lists->middle, lists->back}) {
      for (const std::string& name : Split(list, ",")) {
        if (!name.empty()) monsters.insert(name);
      }
    }
  }
  const std::set<std::string> heroes(std::begin(kHeroClasses), std::end(kHeroClasses));
  for (int row = 0; row < game.classes.RowCount(); ++row) {
    // Heroes are skipped because their pictures carry the sex in the name and are checked in the
    // test above.
    const std::string& name = Cell(game.classes, row, "职业");
    if (!name.empty() && !heroes.count(name)) monsters.insert(name);
  }
  // Guards the loop below, which would pass without checking anything if the data had not been
  // loaded.
  EXPECT_GE(monsters.size(), 50u);
  for (const std::string& name : monsters) {
    // Leaders are drawn larger, bosses larger still.
    const int size = Holds(name, "首领") ? 120 : (IsBoss(name) ? 160 : 96);
    // Four pictures per monster: the plain name and the frames 1 to 3.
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
    // Effect frames count from 0, unlike those of classes and monsters: an effect of 3 frames
    // needs 0, 1 and 2.
    for (int n = 0; n < game.content.EffectFrames(effect); ++n) {
      const std::string name = "tx/" + effect + std::to_string(n);
      EXPECT_EQ(PngSize(name), std::make_pair(64, 64)) << name;
    }
  }
}

}  // namespace
}  // namespace tolvarn
