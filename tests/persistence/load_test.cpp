/*
 * Feeds hand-built save texts to LoadGame and reads the resulting Game back cell by cell. A save
 * text is four blocks split by "^": roster, team, info and items, with lines ended by "\r\n" and
 * fields split by "|". A test that wants a later block puts the empty ones before it as bare "^"
 * signs. Round trips go through TextOf, which writes a loaded game out again. Parameterised cases
 * cover the version rule and the numeric ranges; the others cover line shapes, surplus lines and
 * row caps.
 */
#include <gtest/gtest.h>

#include "model/text.h"
#include "persistence/save.h"
#include "sample_game.h"

namespace tolvarn {
namespace {

std::string TextOf(const Game& game) { return BuildSaveText(game); }

// The info block of a save whose rows 0-11 hold these values (the rest empty).
std::string InfoBlock(std::vector<std::string> values) {
  // Pads with empty strings up to the table's size; a longer list would be cut. The position in
  // the list is therefore the row number.
  values.resize(kInfoRows);
  std::string block;
  for (const std::string& v : values) block += v + "\r\n";
  return block;
}

class LoadTest : public ::testing::Test {
 protected:
  // LoadGame takes base stats from the class table of the game it loads into, so the table has to
  // be there before the load.
  LoadTest() { testing::AddClasses(game_); }
  Game game_;
};

TEST_F(LoadTest, AFullGameComesBackAsItWasSaved) {
  Game saved;
  testing::FillGame(saved, 26, 30);
  LoadResult result = LoadGame(game_, TextOf(saved));
  EXPECT_FALSE(result.new_game);
  EXPECT_FALSE(result.too_new);
  // Comparing the written texts covers every block at once; the checks below name the part that
  // differs when this one fails.
  EXPECT_EQ(TextOf(game_), TextOf(saved));
  EXPECT_EQ(game_.roster.RowCount(), 26);
  EXPECT_EQ(game_.items, saved.items);
  EXPECT_EQ(game_.info, saved.info);
  EXPECT_EQ(InfoText(game_.info, kInfoAutoBattles), "30") << "a current save gets no gift";
}

TEST_F(LoadTest, BaseStatsComeFromTheClassTable) {
  Game saved;
  testing::SetCharacter(saved.roster, saved.roster.AppendRow(), "阿福", "法师", "男", 3, 0);
  SetCell(saved.roster, 0, "血量", "1");  // a stale copy is never trusted
  testing::SetCharacter(saved.battlefield, 2, "老王", "战士", "男", 3, 0);
  LoadGame(game_, TextOf(saved));
  // 180 is the 法师 value from the class table and replaces the stored "1". The 战士 in the
  // battlefield gets 300 by the same rule, so both tables are refreshed.
  EXPECT_EQ(Cell(game_.roster, 0, "血量"), "180");
  EXPECT_EQ(Cell(game_.battlefield, 2, "血量"), "300");
  EXPECT_EQ(Cell(game_.battlefield, 2, "速度"), "20");
}

TEST_F(LoadTest, NewGameRecordsItsVersionAtOnce) {
  LoadResult result = LoadGame(game_, "");
  EXPECT_TRUE(result.new_game);
  // The version is set during the load itself, not at the first save. Without it, the text written
  // from this game would have an empty version row and earn 500 battles on its next load.
  EXPECT_EQ(InfoText(game_.info, kInfoVersion), "13");
  EXPECT_EQ(InfoText(game_.info, kInfoAutoBattles), "") << "no gift for a new game";
  EXPECT_EQ(game_.roster.RowCount(), 0);
  EXPECT_EQ(game_.items.RowCount(), 0);

  // Its second start must not take it for a save from before 1.3.
  Game second;
  LoadGame(second, TextOf(game_));
  EXPECT_EQ(InfoText(second.info, kInfoAutoBattles), "");
}

// One save differing only in two info rows: battles_before goes into row 5 and version into row 6.
// The *_after fields are what those rows read once LoadGame returns.
struct VersionCase {
  const char* name;
  const char* version;
  const char* battles_before;
  const char* battles_after;
  bool too_new;
  const char* version_after;
};

class VersionTest : public ::testing::TestWithParam<VersionCase> {};

TEST_P(VersionTest, OldSavesGetTheGiftAndNewerOnesAreRefused) {
  const VersionCase& c = GetParam();
  Game game;
  // Two bare "^" signs skip roster and team, so the list becomes the info block. The final "^"
  // opens an empty item block.
  LoadResult result =
      LoadGame(game, "^^" + InfoBlock({"5", "0", "0", "0", "", c.battles_before, c.version}) + "^");
  EXPECT_EQ(result.too_new, c.too_new);
  EXPECT_EQ(InfoText(game.info, kInfoAutoBattles), c.battles_after);
  EXPECT_EQ(InfoText(game.info, kInfoVersion), c.version_after);
}

// Below 13 the count grows by 500: 7 becomes 507, and an empty or unreadable count starts from 0.
// An empty or unreadable version counts as old too. Full-width digits are read as numbers, so "１３"
// gets no gift but is stored again as plain "13". Version 14 is refused with both rows left as
// they were.
INSTANTIATE_TEST_SUITE_P(Versions, VersionTest,
                         ::testing::Values(VersionCase{"Version12", "12", "7", "507", false, "13"},
                                           VersionCase{"NoVersion", "", "", "500", false, "13"},
                                           VersionCase{"Version13", "13", "7", "7", false, "13"},
                                           VersionCase{"FullWidth13", "１３", "7", "7", false,
                                                       "13"},
                                           VersionCase{"Version14", "14", "7", "7", true, "14"},
                                           VersionCase{"Garbage", "abc", "x", "500", false, "13"},
                                           // The gift stops at the counter's bound, so the save
                                           // loads back to the same number.
                                           VersionCase{"HugeBattles", "0", "9223372036854775807",
                                                       "1000000000000000", false, "13"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadTest, Version12SaveIsRewrittenAs13) {
  Game saved;
  SetInfo(saved.info, kInfoVersion, "12");
  LoadGame(game_, TextOf(saved));
  std::string text = TextOf(game_);
  // Block 2 is info, and its lines follow the row numbers: 6 is the version, 5 the automatic
  // battles.
  EXPECT_EQ(Split(Split(text, "^")[2], "\r\n")[6], "13");
  EXPECT_EQ(Split(Split(text, "^")[2], "\r\n")[5], "500");
}

// The number of fields decides how much of a line is used: under 7 nothing, from 7 the character's
// record, from 14 the equipment as well, and a 15th field fills 项链. Anything after that is
// ignored.
TEST_F(LoadTest, CharacterLinesByFieldCount) {
  const std::string seven = "甲|2|战士|男|1,1,1,1,1,1,1|0|5";
  const std::string fourteen = "乙|3|法师|女|a|b|6|w|c|h|b|s|y|r";
  const std::string fifteen_plus = fourteen + "|n|extra|more";
  const std::string short_line = "丙|4|战士";
  // The last "\r\n" only ends the empty line before it, so the block holds five lines, not six.
  LoadGame(game_,
           seven + "\r\n" + fourteen + "\r\n" + fifteen_plus + "\r\n" + short_line + "\r\n\r\n");
  ASSERT_EQ(game_.roster.RowCount(), 5) << "an empty line still makes a row";
  EXPECT_EQ(Cell(game_.roster, 0, "经验"), "5");
  for (std::string_view slot : kSlotColumns) EXPECT_EQ(Cell(game_.roster, 0, slot), "");
  EXPECT_EQ(Cell(game_.roster, 1, "戒指"), "r");
  EXPECT_EQ(Cell(game_.roster, 1, "项链"), "") << "a missing 15th field leaves 项链 empty";
  EXPECT_EQ(Cell(game_.roster, 2, "项链"), "n");
  EXPECT_EQ(Cell(game_.roster, 2, "武器"), "w");
  // Even the name 丙 is dropped. The row is still added, with all 22 cells empty.
  EXPECT_EQ(game_.roster.Row(3), std::vector<std::string>(22, "")) << "fewer than 7 fields";
  EXPECT_EQ(Cell(game_.roster, 4, "名称"), "");
}

// One field short of the 14 that equipment needs: the "w" is present in the line, yet 武器 stays
// empty.
TEST_F(LoadTest, ThirteenFieldsFillOnlyTheRecord) {
  LoadGame(game_, "甲|2|战士|男|a|b|6|w|c|h|b|s|y\r\n");
  EXPECT_EQ(Cell(game_.roster, 0, "经验"), "6");
  EXPECT_EQ(Cell(game_.roster, 0, "武器"), "");
}

TEST_F(LoadTest, OnlyTheRosterBlock) {
  // Without any "^" the whole text is the roster block, and the blocks that are absent must leave
  // their tables as a fresh game has them.
  LoadGame(game_, "甲|2|战士|男|a|b|6\r\n乙|2|战士|男|a|b|6\r\n");
  EXPECT_EQ(game_.roster.RowCount(), 2);
  Game fresh;
  EXPECT_EQ(game_.battlefield, fresh.battlefield);
  EXPECT_EQ(game_.items.RowCount(), 0);
  for (int r = 0; r < kInfoRows; ++r) {
    // The text has no version, so it counts as an old save: the load stores 13 and adds the gift.
    // These two rows differ from a fresh game for that reason.
    if (r == kInfoVersion || r == kInfoAutoBattles) continue;  // the version rule's own
    EXPECT_EQ(game_.info.Cell(r, 1), fresh.info.Cell(r, 1)) << r;
  }
}

TEST_F(LoadTest, TeamLinesFillTheSlotsInOrderAndNothingElse) {
  std::string team;
  // Twelve lines are more than the team has rows, so a loader that simply went on would write into
  // the enemy rows checked below.
  for (int i = 0; i < 12; ++i) team += "队" + std::to_string(i) + "|1|战士|男|a|b|0\r\n";
  LoadGame(game_, "^" + team);
  EXPECT_EQ(game_.battlefield.RowCount(), kBattlefieldRows);
  for (int r = 0; r < kTeamRows; ++r)
    EXPECT_EQ(Cell(game_.battlefield, r, "名称"), "队" + std::to_string(r));
  for (int r = kTeamRows; r < kBattlefieldRows; ++r)
    EXPECT_EQ(Cell(game_.battlefield, r, "名称"), "") << "enemy rows are never loaded";
}

TEST_F(LoadTest, InfoLinesBeyondTheTableAreDropped) {
  std::string info;
  for (int i = 0; i < 20; ++i) info += std::to_string(i + 100) + "\r\n";
  LoadGame(game_, "^^" + info);
  EXPECT_EQ(game_.info.RowCount(), kInfoRows);
  EXPECT_EQ(InfoText(game_.info, kInfoCopper), "100");
  EXPECT_EQ(InfoText(game_.info, kInfoReserved11), "111");
  // Column 0 holds the row's name and column 1 its value. A save carries only values, so loading
  // must not touch column 0.
  EXPECT_EQ(game_.info.Cell(3, 0), "新手/权限") << "names stay";

  Game few;
  LoadGame(few, "^^77\r\n");
  EXPECT_EQ(InfoText(few.info, kInfoCopper), "77");
  EXPECT_EQ(InfoText(few.info, kInfoDiamonds), "0") << "rows without a line keep their value";
}

TEST_F(LoadTest, ItemLinesAreAppendedAndPadded) {
  // Three shapes of line: one with a trailing separator, one with two fields, and one with more
  // fields than there are columns. 强化 is the seventeenth field, which is why the third line gives
  // it 16 and loses 17 to 19.
  LoadGame(game_,
           "^^^a|1|战士|0|5|0|0|0|0|0|0|男||||9|2|\r\nb|2\r\nc|1|2|3|4|5|6|7|8|9|10|11|12|13|14|"
           "15|16|17|18|19\r\n");
  ASSERT_EQ(game_.items.RowCount(), 3);
  EXPECT_EQ(Cell(game_.items, 0, "强化"), "2");
  EXPECT_EQ(Cell(game_.items, 0, "人品"), "9");
  EXPECT_EQ(Cell(game_.items, 1, "等级"), "2");
  EXPECT_EQ(Cell(game_.items, 1, "强化"), "");
  EXPECT_EQ(Cell(game_.items, 2, "强化"), "16") << "extra fields ignored";
  EXPECT_EQ(game_.items.Row(2).size(), kItemColumns.size());
}

TEST_F(LoadTest, ExtraBlocksAreIgnored) {
  // After the three leading separators "a|" is the item block. What follows the next "^" must not
  // be appended to it as more items.
  LoadGame(game_, "^^^a|\r\n^b|\r\n^junk");
  EXPECT_EQ(game_.items.RowCount(), 1);
}

TEST(PrivilegedMode, OpensAtStage99) {
  struct Case {
    const char* stage;
    bool privileged;
  };
  for (Case c : {Case{"99", true}, Case{"150", true}, Case{"98", false}, Case{"3", false}}) {
    Game game;
    // Three filler rows put the stage into row 3, the one that decides the mode.
    LoadResult result = LoadGame(game, "^^0\r\n0\r\n0\r\n" + std::string(c.stage) + "\r\n");
    EXPECT_EQ(result.privileged, c.privileged) << c.stage;
    EXPECT_EQ(game.privileged_mode, c.privileged) << c.stage;
    // The mode shows in the game's settings as well as in the flag: the delay drops from 120 to 1
    // and the drop chance rises from 5 to 100. Stages 98 and 99 pin the exact limit.
    EXPECT_EQ(game.battle_tick_delay, c.privileged ? 1 : 120) << c.stage;
    EXPECT_EQ(game.drop_chance, c.privileged ? 100 : 5) << c.stage;
  }
}

TEST(TooNew, StopsBeforeChangingTheVersion) {
  Game game;
  // Stage 99 alone would open privileged mode. With version 20 in row 6 the load stops first, so
  // neither the mode nor the stored version changes.
  LoadResult result = LoadGame(game, "^^0\r\n0\r\n0\r\n99\r\n\r\n\r\n20\r\n^");
  EXPECT_TRUE(result.too_new);
  EXPECT_EQ(InfoText(game.info, kInfoVersion), "20");
  EXPECT_FALSE(game.privileged_mode);
}

TEST_F(LoadTest, TeamLinesPastTheNineSlotsJoinTheRoster) {
  std::string team;
  for (int i = 1; i <= 11; ++i) team += "队员" + std::to_string(i) + "|2|战士|男|1|0|5\r\n";
  // Members 1 to 9 take the slots; 10 and 11 are appended behind the roster's own 后备. The line of
  // bare separators has seven empty fields and adds no row here, unlike an empty line in the
  // roster block.
  LoadGame(game_, "后备|1|法师|女|1|0|0\r\n^" + team + "||||||\r\n^^");
  EXPECT_EQ(Cell(game_.battlefield, 8, "名称"), "队员9");
  ASSERT_EQ(game_.roster.RowCount(), 3) << "an empty line past the nine adds no one";
  EXPECT_EQ(Cell(game_.roster, 0, "名称"), "后备");
  EXPECT_EQ(Cell(game_.roster, 1, "名称"), "队员10");
  EXPECT_EQ(Cell(game_.roster, 2, "名称"), "队员11");
  // And so they are in the next save.
  Game again;
  // The class table is not taken from the save, so the second game needs its own.
  testing::AddClasses(again);
  LoadGame(again, TextOf(game_));
  EXPECT_EQ(again.roster.RowCount(), 3);
}

struct ClampCase {
  const char* name;
  std::string line;   // a roster line
  const char* field;  // the roster column looked at
  std::string value;  // what it reads after the load
};

class ClampTest : public ::testing::TestWithParam<ClampCase> {};

// Numbers no rule can compute with are held to their range; ordinary ones keep their text.
TEST_P(ClampTest, NumbersFromASaveStayInTheirRanges) {
  const ClampCase& c = GetParam();
  Game game;
  testing::AddClasses(game);
  LoadGame(game, c.line + "\r\n^^^");
  EXPECT_EQ(Cell(game.roster, 0, c.field), c.value);
}

std::string Repeat(const std::string& text, int times) {
  std::string out;
  for (int i = 0; i < times; ++i) out += text;
  return out;
}

// Too long for a 64-bit integer, so the limits must hold even where plain parsing would overflow.
const std::string kHuge = "99999999999999999999999";
// A worn item is kept in one roster field, with commas between its parts. It has one number above
// each limit and one below. It is built from kHuge, which therefore has to be defined first.
const std::string kSlot = "剑,99999999,战士,1," + kHuge + ",-" + kHuge + ",1,1,1,1,1,男,,,,0,0";

// Levels and skill levels are held to 0 to 10000, growth values to plus or minus 10000, item stats
// to plus or minus a billion, and experience to at most 10 to the 12th. Parts that are not
// numbers, such as "x", pass through. A growth list of 100 entries is cut to 64, and a million
// trailing separators must not disturb the fields before them.
INSTANTIATE_TEST_SUITE_P(
    Fields, ClampTest,
    ::testing::Values(
        ClampCase{"Level", "甲|" + kHuge + "|战士|男|1|0|5", "等级", "10000"},
        ClampCase{"NegativeLevel", "甲|-5|战士|男|1|0|5", "等级", "0"},
        ClampCase{"OrdinaryLevel", "甲|+１２|战士|男|1|0|5", "等级", "+１２"},
        ClampCase{"Growth", "甲|1|战士|男|1," + kHuge + ",-" + kHuge + ",x|0|5", "能力值",
                  "1,10000,-10000,x"},
        ClampCase{"SkillLevels", "甲|1|战士|男|1|3,-3," + kHuge + "|5", "技能等级", "3,0,10000"},
        ClampCase{"GrowthListOfAHundred", "甲|1|战士|男|" + Repeat("2,", 99) + "2|0|5", "能力值",
                  Repeat("2,", 63) + "2"},
        ClampCase{"MillionSeparators", "甲|1|战士|男|1|0|5" + std::string(1000000, '|'), "经验",
                  "5"},
        ClampCase{"Experience", "甲|1|战士|男|1|0|" + kHuge, "经验", "1000000000000"},
        ClampCase{"Slot", "甲|1|战士|男|1|0|5|" + kSlot + "||||||", "武器",
                  "剑,10000,战士,1,1000000000,-1000000000,1,1,1,1,1,男,,,,0,0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LoadTest, ItemAndCounterNumbersStayInTheirRanges) {
  const std::string huge = "99999999999999999999999";
  std::vector<std::string> info(kInfoRows);
  info[kInfoCopper] = huge;
  info[kInfoDiamonds] = "-" + huge;
  info[kInfoStory] = huge;
  info[kInfoTutorial] = "-" + huge;
  // The current version keeps the upgrade rule out of this test.
  info[kInfoVersion] = "13";
  info[7] = "保留";
  LoadGame(game_, "^^" + InfoBlock(info) + "^剑|" + huge + "|战士|" + huge +
                      "|1|2|3|4|5|6|7|男|火|||-" + huge + "|" + huge + "|\r\n");
  // Counters stop at 10 to the 15th in either direction, story and tutorial progress at a million.
  // Row 7 holds text, not a number, and comes back unchanged.
  EXPECT_EQ(InfoText(game_.info, kInfoCopper), "1000000000000000");
  EXPECT_EQ(InfoText(game_.info, kInfoDiamonds), "-1000000000000000");
  EXPECT_EQ(InfoText(game_.info, kInfoStory), "1000000");
  EXPECT_EQ(InfoText(game_.info, kInfoTutorial), "-1000000");
  EXPECT_EQ(InfoText(game_.info, static_cast<InfoRow>(7)), "保留");
  EXPECT_EQ(Cell(game_.items, 0, "等级"), "10000");
  EXPECT_EQ(Cell(game_.items, 0, "血量"), "1000000000");
  EXPECT_EQ(Cell(game_.items, 0, "攻击"), "1");
  EXPECT_EQ(Cell(game_.items, 0, "特效"), "火");
  EXPECT_EQ(Cell(game_.items, 0, "人品"), "-1000000000");
  EXPECT_EQ(Cell(game_.items, 0, "强化"), "1000000000");
}

// Luck out of range keeps its two parts: an item whose 人品 lost its "。。"
// could never be enhanced again.
TEST_F(LoadTest, LuckOutOfItsRangeKeepsBothItsParts) {
  const std::string huge = "99999999999999999999999";
  // Each side of "。。" is limited by itself. Both numbers of the second item are in range, so its
  // sign and full-width digits stay as written.
  LoadGame(game_, "^^^剑|1|战士|1|1|1|1|1|1|1|1|男||||" + huge + "。。-" + huge +
                      "|0|\r\n盾|1|战士|1|1|1|1|1|1|1|1|男||||+７０。。40|0|\r\n");
  EXPECT_EQ(Cell(game_.items, 0, "人品"), "1000000000。。-1000000000");
  EXPECT_EQ(Cell(game_.items, 1, "人品"), "+７０。。40");  // inside: its text is kept
}

TEST_F(LoadTest, RosterAndItemLinesStopAtTheirCaps) {
  // Starts as all "\n"; the loop turns each even position into "\r". That gives kMaxRosterLines +
  // 5 empty lines, each of which would be a row. The roster stops at its cap, while the items take
  // all of them.
  std::string text(2 * (kMaxRosterLines + 5), '\n');
  for (std::size_t i = 0; i < text.size(); i += 2) text[i] = '\r';
  LoadGame(game_, text + "^^^" + text);
  EXPECT_EQ(game_.roster.RowCount(), kMaxRosterLines);
  EXPECT_EQ(game_.items.RowCount(), kMaxRosterLines + 5);
}

}  // namespace
}  // namespace tolvarn
