// tolvarn-cli act on a save in a folder of its own: each verb, the save it
// writes read back, and the usage errors that leave the save alone.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>
#include <sstream>

#include "cli/cli.h"
#include "cli/cmd_act.h"
#include "cli/program_folder.h"
#include "content_fixture.h"
#include "equipment/items.h"
#include "model/game.h"
#include "model/text.h"
#include "persistence/cipher.h"
#include "persistence/data_files.h"
#include "persistence/files.h"
#include "persistence/gbk.h"
#include "persistence/save.h"
#include "world/team.h"

namespace tolvarn::cli {
namespace {

namespace fs = std::filesystem;

// One class row and one skill row are enough for the folder to load. SetUp writes both as GBK text
// enciphered under the default key; with the skill file gone the load fails, as
// AFolderThatDoesNotLoadIsAnError shows.
constexpr char kClasses[] = "战士,120,20,8,5,95,5,60,,,,,,";
constexpr char kSkills[] = "无,0,0,单体,物理,0,0,,";

struct RunOutput {
  int code;
  std::string out, err;
};

// The seventeen fields of an item, by header.
std::vector<std::string> Item(std::string_view name, std::string_view attack, std::string_view luck,
                              std::string_view level = "") {
  // Built on a real item table, so the cells not set here hold what AppendRow gives them and the
  // whole row can be compared with one read back from a save.
  Table t = MakeItemTable();
  const int r = t.AppendRow();
  SetCell(t, r, "名称", std::string(name));
  SetCell(t, r, "攻击", std::string(attack));
  SetCell(t, r, "人品", std::string(luck));
  SetCell(t, r, "强化", std::string(level));
  return t.Row(r);
}

// Gives each test a folder of its own with the data files and a starting save. Act runs a command
// line on that folder within this process, and Saved loads the result from disk, so the checks see
// what was written and not what the command held in memory.
class ActTest : public ::testing::Test {
 protected:
  void SetUp() override {
    std::random_device rd;
    folder_ = fs::temp_directory_path() / ("tolvarn-act-" + std::to_string(rd()));
    fs::create_directories(folder_);
    // std::pair turns both arrays into const char*, so texts of different lengths fit into one
    // list.
    for (auto [name, text] : {std::pair{kClassDataFile, kClasses}, {kSkillDataFile, kSkills}})
      ASSERT_TRUE(WriteFileAtomic(GamePath(folder_, name),
                                  EncryptBytes(*Utf8ToGbk(text), kDefaultSaveKeyText)));
    tolvarn::testing::WriteShippedContentFile(folder_);
    // Two reserve characters, the second wearing a weapon; three items.
    Game game;
    // SaveGameNow is given no path, so the game must know its folder before it is saved.
    game.folder = folder_;
    // These become rows 0 and 1, while the command line counts from 1: "equip 2 1" is about 乙 and
    // the first item.
    for (const char* name : {"甲", "乙"}) {
      const int r = game.roster.AppendRow();
      SetCell(game.roster, r, "名称", name);
      SetCell(game.roster, r, "职业", "战士");
      SetCell(game.roster, r, "等级", "1");
      SetCell(game.roster, r, "技能等级", std::string(kFreshSkillLevels));
    }
    // A worn item is kept as one text in the character's 武器 cell. ItemSlotText makes it from a
    // table row, hence this table of a single row.
    Table worn = MakeItemTable();
    worn.SetRow(worn.AppendRow(), Item("武器", "3", "5。。35", "2"));
    SetCell(game.roster, 1, "武器", ItemSlotText(worn, 0));
    // The tests name items by line, so this order matters: 1 is 武器, 2 is 戒指, 3 is 项链.
    for (const auto& row : {Item("武器", "4", "70。。40"), Item("戒指", "", "10。。50"),
                            Item("项链", "", "20。。60")})
      game.items.SetRow(game.items.AppendRow(), row);
    // Pays for exactly three enhancements of the first item: 1 diamond, then 2 and 2 at level 1,
    // which takes 5 to 4, 2 and 0.
    SetInfoInt(game.info, kInfoDiamonds, 5);
    SetInfoInt(game.info, kInfoTutorial, 3);
    ASSERT_TRUE(SaveGameNow(game, 1));
    // The bytes as they are before the command runs; tests compare against them to show that the
    // save was left alone.
    saved_ = SaveBytes();
  }
  // gtest calls this even when an ASSERT in SetUp failed, so a half-made folder goes as well.
  void TearDown() override { fs::remove_all(folder_); }

  // The folder option goes in front, so the words may hold --yes before or after the action. Empty
  // words leave a line with options and no action, which is the first usage case.
  RunOutput Act(std::vector<std::string> words) {
    Args args = {"act", "--dir", Utf8OfPath(folder_)};
    args.insert(args.end(), words.begin(), words.end());
    std::ostringstream out, err;
    int code = RunCli(args, out, err);
    return {code, out.str(), err.str()};
  }
  std::string SaveBytes() { return ReadWholeFile(GamePath(folder_, kSaveFile)).value_or(""); }
  // The save as the game reads it back.
  std::unique_ptr<Game> Saved() {
    auto game = std::make_unique<Game>();
    std::ostringstream err;
    // ASSERT_TRUE would return without a value, which a function returning a pointer cannot do. A
    // failed load is therefore recorded and the game handed back as it stands.
    EXPECT_TRUE(LoadProgramFolder(*game, folder_, err)) << err.str();
    return game;
  }

  fs::path folder_;
  std::string saved_;
};

// The item put on leaves the list, the lines below it move up, and the weapon taken off goes to
// the end: 武器, 戒指, 项链 becomes 戒指, 项链, 武器, where the last is the old weapon with attack 3 and level
// 2.
TEST_F(ActTest, EquipMovesTheSeventeenFieldsBothWays) {
  RunOutput run = Act({"equip", "2", "1"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.out, "saved: Tolvarn.edb\n");
  EXPECT_EQ(run.err, "");
  auto g = Saved();
  // The expected cell is made by ItemSlotText from a whole row, so a lost or swapped field shows
  // up, not just a wrong name.
  Table fresh = MakeItemTable();
  fresh.SetRow(fresh.AppendRow(), Item("武器", "4", "70。。40"));
  EXPECT_EQ(Cell(g->roster, 1, "武器"), ItemSlotText(fresh, 0));
  EXPECT_EQ(ItemListLines(*g), (std::vector<std::string>{"戒指", "项链", "武器"}));
  EXPECT_EQ(g->items.Row(2), Item("武器", "3", "5。。35", "2"));
}

TEST_F(ActTest, UnequipBringsEverythingBack) {
  RunOutput run = Act({"unequip", "2"});
  ASSERT_EQ(run.code, 0) << run.err;
  auto g = Saved();
  EXPECT_EQ(Cell(g->roster, 1, "武器"), "");
  ASSERT_EQ(g->items.RowCount(), 4);
  EXPECT_EQ(g->items.Row(3), Item("武器", "3", "5。。35", "2"));
}

// The first try succeeds: attack 4 to 5, luck 70 back to 0, level 1, diamonds 5 to 4. The second
// fails but is charged all the same, 4 to 2, and raises the luck from 0 to 37 while attack and
// level stay.
TEST_F(ActTest, EnhanceWithYesChargesAndFollowsTheLuck) {
  RunOutput run = Act({"enhance", "--yes", "1"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err, "是否消耗1钻强化武器? (yes)\n强化成功！\n");
  auto g = Saved();
  EXPECT_EQ(g->items.Row(0), Item("武器", "5", "0。。40", "1"));
  EXPECT_EQ(InfoInt(g->info, kInfoDiamonds), 4);

  // Level 1 now: 2 diamonds, gain 38, luck 37.
  run = Act({"--yes", "enhance", "1"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err, "是否消耗2钻强化武器? (yes)\n强化失败！\n");
  g = Saved();
  EXPECT_EQ(g->items.Row(0), Item("武器", "5", "37。。38", "1"));
  EXPECT_EQ(InfoInt(g->info, kInfoDiamonds), 2);
}

TEST_F(ActTest, DiscardWithYesRemovesTheLine) {
  RunOutput run = Act({"discard", "2", "--yes"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(run.err, "确定丢弃戒指吗? (yes)\n");
  EXPECT_EQ(ItemListLines(*Saved()), (std::vector<std::string>{"武器", "项链"}));
}

// Declining a question or having nothing to do is no error: the code is 0, but no "saved:" line is
// printed and the bytes stay as they were.
TEST_F(ActTest, WhatChangesNothingWritesNothing) {
  struct Case {
    std::vector<std::string> words;
    std::string err;
  };
  const Case cases[] = {
      // Without --yes every question is answered no.
      {{"enhance", "1"}, "是否消耗1钻强化武器? (no)\n"},
      {{"discard", "3"}, "确定丢弃项链吗? (no)\n"},
      // Nothing worn: nothing moves, nothing is said.
      {{"unequip", "1"}, ""},
  };
  for (const Case& c : cases) {
    // Each case needs at least two words, since both are read here.
    SCOPED_TRACE(c.words[0] + " " + c.words[1]);
    RunOutput run = Act(c.words);
    EXPECT_EQ(run.code, 0);
    EXPECT_EQ(run.err, c.err);
    EXPECT_EQ(run.out, "");
    EXPECT_EQ(SaveBytes(), saved_);
  }
}

TEST_F(ActTest, TooFewDiamondsIsRefusedWithTheGamesText) {
  ASSERT_EQ(Act({"enhance", "--yes", "1"}).code, 0);  // 4 diamonds left
  ASSERT_EQ(Act({"enhance", "--yes", "1"}).code, 0);  // 2 left, level 1
  ASSERT_EQ(Act({"enhance", "--yes", "1"}).code, 0);  // 0 left
  // Taken after the three paid tries, because saved_ no longer matches the file by then.
  const std::string before = SaveBytes();
  RunOutput run = Act({"enhance", "--yes", "1"});
  EXPECT_EQ(run.code, 0);
  EXPECT_EQ(run.err, "是否消耗2钻强化武器? (yes)\n所持钻不足\n");
  EXPECT_EQ(run.out, "");
  EXPECT_EQ(SaveBytes(), before);
}

// The limits in these cases come from SetUp, with its three items and two characters; adding to
// either there would turn "enhance 4" or "equip 3 1" into a good line.
TEST_F(ActTest, UsageErrorsExitTwoAndLeaveTheSave) {
  const std::vector<std::vector<std::string>> cases = {
      {},                         // no action
      {"polish", "1"},            // no such action
      {"equip", "1"},             // an argument missing
      {"enhance", "1", "2"},      // one too many
      {"enhance", "0"},           // lines count from 1
      {"enhance", "4"},           // past the item list
      {"equip", "3", "1"},        // past the character list
      {"discard", "x"},           // no number
      {"discard", "1", "--yse"},  // no such option
      {"discard", "1", "--input"},
      {"hire", "9"},                  // the tavern has eight lines
      {"join", "1"},                  // no place
      {"join", "1", "10"},            // nine places
      {"join", "3", "1"},             // past the character list
      {"leave", "1"},                 // nobody stands there
      {"learn", "1", "11"},           // ten entries
      {"learn", "1", "0"},            // entries count from 1
      {"reset", "3"},                 // past the character list
      {"dismiss"},                    // no character
      {"rename", "1", "2"},           // one too many
      {"switch-picture", "x"},        // no number
      {"enter", "2"},                 // a new game lists only 地点1
      {"--seed", "x", "enter", "1"},  // no seed
  };
  for (const auto& words : cases) {
    // The first case has no words, so words[0] may not be read without the check.
    SCOPED_TRACE(words.empty() ? "(none)" : words[0]);
    RunOutput run = Act(words);
    EXPECT_EQ(run.code, 2);
    EXPECT_NE(run.err.find("usage: tolvarn-cli act"), std::string::npos) << run.err;
    EXPECT_EQ(SaveBytes(), saved_);
  }
  // Only the first line is compared, as the usage text follows the reason.
  RunOutput past = Act({"enhance", "4"});
  EXPECT_EQ(past.err.substr(0, past.err.find('\n')), "act: the item list has no line 4 (it has 3)");
}

// Help needs no --dir, though any action does. The loop runs over AllVerbs, so a new action is
// checked without a change here.
TEST_F(ActTest, HelpListsEveryActionAndIsNoError) {
  std::ostringstream out, err;
  EXPECT_EQ(RunCli({"act", "--help"}, out, err), 0);
  for (const Verb& verb : AllVerbs())
    EXPECT_NE(out.str().find("  " + VerbUsage(verb) + "\n"), std::string::npos) << verb.name;
  // Written out by hand because the loop takes its expected text from VerbUsage and would follow a
  // change of its format.
  EXPECT_NE(out.str().find("  join CHARACTER PLACE\n"), std::string::npos);
  EXPECT_EQ(err.str(), "");
}

// Both refusals count as usage errors and must leave the save of the first join untouched. A
// character called back is appended to the list, so 甲, once first, ends up after 乙.
TEST_F(ActTest, ATakenPlaceIsNoJoinAndAnEmptyOneNoLeave) {
  RunOutput run = Act({"join", "1", "4"});
  ASSERT_EQ(run.code, 0) << run.err;
  const std::string saved = SaveBytes();
  run = Act({"join", "1", "4"});  // 乙 is now line 1, 甲 stands on place 4
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.err.substr(0, run.err.find('\n')),
            "act: formation place 4 is taken by 甲 (leave it first)");
  run = Act({"leave", "5"});
  EXPECT_EQ(run.code, 2);
  EXPECT_EQ(run.err.substr(0, run.err.find('\n')), "act: formation place 5 is empty");
  EXPECT_EQ(SaveBytes(), saved);
  run = Act({"leave", "4"});
  ASSERT_EQ(run.code, 0) << run.err;
  EXPECT_EQ(CharacterListLines(*Saved(), false), (std::vector<std::string>{"乙", "甲"}));
}

// A well-formed line whose folder is missing or incomplete gives 1; a line without the required
// --dir gives 2.
TEST_F(ActTest, AFolderThatDoesNotLoadIsAnError) {
  std::ostringstream out, err;
  EXPECT_EQ(RunCli({"act", "--dir", Utf8OfPath(folder_ / "none"), "enhance", "1"}, out, err), 1);
  fs::remove(GamePath(folder_, kSkillDataFile));
  EXPECT_EQ(Act({"enhance", "1"}).code, 1);
  EXPECT_EQ(RunCli({"act", "enhance", "1"}, out, err), 2);  // no --dir: a usage error
}

}  // namespace
}  // namespace tolvarn::cli
