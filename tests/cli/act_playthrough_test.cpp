// A new game played from the command line alone: hire a recruit in the
// tavern, send it to the formation, win battles at the first location until
// it has a skill point, call it back and spend the point.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <regex>
#include <sstream>

#include "cli/cli.h"
#include "cli/program_folder.h"
#include "model/game.h"
#include "model/tables.h"
#include "persistence/content_tables.h"
#include "persistence/data_files.h"
#include "persistence/files.h"
#include "persistence/save.h"

namespace tolvarn::cli {
namespace {

namespace fs = std::filesystem;

struct RunOutput {
  int code;
  std::string out, err;
};

class ActPlaythroughTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    folder_ = fs::temp_directory_path() / ("tolvarn-play-" + std::to_string(rd()));
    fs::create_directories(folder_);
    // The shipped data files, and no save: a new game.
    for (std::string_view name : {kClassDataFile, kSkillDataFile, kContentDataFile})
      fs::copy_file(GamePath(TOLVARN_PROGRAM_DIR, name), GamePath(folder_, name));
  }
  void TearDown() override { fs::remove_all(folder_); }

  RunOutput Act(std::vector<std::string> words) {
    Args args = {"act", "--dir", Utf8OfPath(folder_)};
    args.insert(args.end(), words.begin(), words.end());
    std::ostringstream out, err;
    const int code = RunCli(args, out, err);
    return {code, out.str(), err.str()};
  }
  std::unique_ptr<Game> Saved() {
    auto game = std::make_unique<Game>();
    std::ostringstream err;
    EXPECT_TRUE(LoadProgramFolder(*game, folder_, err)) << err.str();
    return game;
  }

  fs::path folder_;
};

TEST_F(ActPlaythroughTest, FromTheTavernToASpentSkillPoint) {
  // Today's first recruit (the tavern's seed is 1 before any sign-in).
  RunOutput run = Act({"hire", "1"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "saved: Tolvarn.edb\n");
  std::unique_ptr<Game> g = Saved();
  ASSERT_EQ(g->roster.RowCount(), 1);
  const std::string name = ConstCharacterRow(g->roster, 0)["名称"];
  EXPECT_EQ(ConstCharacterRow(g->roster, 0)["等级"], "1");

  // To the front line's first place (team row 6).
  run = Act({"join", "1", "7"});
  ASSERT_EQ(run.code, 0) << run.err;
  g = Saved();
  EXPECT_EQ(g->roster.RowCount(), 0);
  EXPECT_EQ(ConstCharacterRow(g->battlefield, 6)["名称"], name);

  // Battles at the first location, each told as fight tells one, until the
  // recruit reaches level 5 and so its first skill point.
  const std::regex battle_line(
      R"(battle 1: (won|lost) enemies=\S+ exp=\d+ levels=(\d+)\+? drop=\S+ sweeps=\d+ actions=\d+\n)"
      R"(summary: location=1 battles=1 wins=[01] losses=[01] stalled=0 mean_sweeps=\S+ mean_actions=\S+\n)"
      R"(saved: Tolvarn\.edb\n)");
  int battles = 0, wins = 0, level = 1;
  bool levelled = false;
  while (level < 5 && battles < 300) {
    run = Act({"enter", "1", "--seed", std::to_string(1000 + battles)});
    ++battles;
    ASSERT_EQ(run.code, 0) << run.err;
    std::smatch m;
    ASSERT_TRUE(std::regex_match(run.out, m, battle_line)) << run.out;
    if (m[1] == "won") ++wins;
    levelled = levelled || run.out.find("+ drop=") != std::string::npos;
    level = std::stoi(m[2]);
  }
  EXPECT_EQ(level, 5) << battles << " battles";
  EXPECT_GT(wins, 0);
  EXPECT_TRUE(levelled);
  g = Saved();
  EXPECT_FALSE(g->battle_running);
  EXPECT_GE(InfoInt(g->info, kInfoStory), 1);  // the first location was won
  EXPECT_EQ(ConstCharacterRow(g->battlefield, 6)["等级"], "5");

  // Called back to the roster, where points are spent.
  run = Act({"leave", "7"});
  ASSERT_EQ(run.code, 0) << run.err;
  g = Saved();
  ASSERT_EQ(g->roster.RowCount(), 1);
  EXPECT_TRUE(ConstCharacterRow(g->battlefield, 6)["名称"].empty());

  run = Act({"--yes", "learn", "1", "1"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err, "是否要提升攻击等级? (yes)\n");
  EXPECT_EQ(run.out, "saved: Tolvarn.edb\n");
  g = Saved();
  EXPECT_EQ(ConstCharacterRow(g->roster, 0)["技能等级"], "1,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,");

  // That was the only point: a second one is not there and is not spent.
  const std::string before = BuildSaveText(*g);
  run = Act({"--yes", "learn", "1", "2"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(BuildSaveText(*Saved()), before);
}

}  // namespace
}  // namespace tolvarn::cli
