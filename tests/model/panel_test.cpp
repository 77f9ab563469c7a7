/*
 * Checks the text of the character panel and the rules around it: the tabs and their cycles, the
 * plus column, and which table row the panel reads. The fixture builds one class and one roster
 * character of that class, and most tests change a few cells and compare the whole text of a tab.
 * The class row must exist before a character is added, because the character's base stats are
 * copied from it. Later tests add a battlefield member and more roster characters to check team
 * view and marriage partners.
 */
#include "model/panel.h"

#include <gtest/gtest.h>

#include "model/game.h"
#include "model/tables.h"
#include "model/text.h"

namespace tolvarn {
namespace {

class PanelTest : public ::testing::Test {
 protected:
  void SetUp() override {
    int c = game_.classes.AppendRow();
    // After the class name come 血量, 攻击, 防御, 暴击, 命中, 闪避 and 速度, then the six class skills that the
    // skills tab names.
    game_.classes.SetRow(c, {"剑士", "100", "20", "15", "5", "30", "10", "8", "重击", "旋风",
                             "格挡", "冲锋", "怒吼", "剑舞"});
    row_ = AddCharacter(game_.roster, "阿甲", "男");
  }

  // A negative row appends a new one; any other row is filled in place, which is how a battlefield
  // position is used. Abilities are all zero, so at level 1 every scaled stat is its base × 1.02,
  // truncated.
  int AddCharacter(Table& t, const std::string& name, const std::string& sex, int row = -1) {
    if (row < 0) row = t.AppendRow();
    SetCell(t, row, "名称", name);
    SetCell(t, row, "等级", "1");
    SetCell(t, row, "职业", "剑士");
    SetCell(t, row, "性别", sex);
    SetCell(t, row, "能力值", "0,0,0,0,0,0,0");
    SetCell(t, row, "技能等级", std::string(kFreshSkillLevels));
    SetCell(t, row, "经验", "7");
    RefreshBaseStatsRowForTest(t, row);
    return row;
  }
  // Reads class row 0 whatever the character's 职业 says, so it holds only while the fixture has a
  // single class.
  void RefreshBaseStatsRowForTest(Table& t, int row) {
    for (std::string_view stat : kBaseStats) SetCell(t, row, stat, Cell(game_.classes, 0, stat));
  }
  std::string Text(PanelTab tab) { return CharacterPanelText(game_, game_.roster, row_, tab); }

  Game game_;
  int row_ = 0;
};

TEST_F(PanelTest, AttributesTab) {
  // Trained level 10 in 攻击 adds 10 %: 20 × 1.02 truncates to 20, and 20 × 1.1 gives 22. 血量 is 100
  // × 1.02 = 102, while 暴击 stays at its base 5.
  SetCell(game_.roster, row_, "技能等级", "10,0,0,0");
  EXPECT_EQ(Text(PanelTab::kAttributes),
            "职业:剑士\r\n等级:1\r\n经验:7/3\r\n性别:男\r\n暴击:5\r\n血量:102\r\n"
            "攻击:22\r\n防御:15\r\n命中:30\r\n闪避:10\r\n速度:8\r\n");
}

TEST_F(PanelTest, ExperienceLineShowsTheLevelUpThreshold) {
  // The thresholds fit 3 × level²: 3, 12 and 300. The experience of 7 is shown as it is, even
  // above the threshold of level 1.
  for (auto [level, threshold] : {std::pair{1, "3"}, {2, "12"}, {10, "300"}}) {
    SetIntCell(game_.roster, row_, "等级", level);
    EXPECT_NE(Text(PanelTab::kAttributes).find("经验:7/" + std::string(threshold) + "\r\n"),
              std::string::npos)
        << level;
  }
}

TEST_F(PanelTest, SkillsTabNamesTheClassSkills) {
  // Level 30 gives 30 / 5 = 6 points and the list spends 1 + 2 + 1 + 3 = 7, so the tab shows -1.
  // Elements 0 to 3 are the trained stats and 4 to 9 the class skills in class-row order.
  SetCell(game_.roster, row_, "等级", "30");
  SetCell(game_.roster, row_, "技能等级", "1,2,0,0,1,0,0,0,0,3");
  EXPECT_EQ(Text(PanelTab::kSkills),
            "技能点:-1\r\n攻击Lv:1\r\n防御Lv:2\r\n命中Lv:0\r\n闪避Lv:0\r\n重击Lv:1\r\n旋风Lv:0\r\n"
            "格挡Lv:0\r\n冲锋Lv:0\r\n怒吼Lv:0\r\n剑舞Lv:3\r\n");
}

// Available points are level / 5, rounded down, minus the sum of the list; the plus column needs
// at least one point left.
struct PointsCase {
  const char* name;
  int level;
  const char* skills;
  int64_t available;
  bool plus;
};

// PanelTest is already a gtest fixture, so the parameter comes in through WithParamInterface
// instead of a second Test base.
class SkillPointsTest : public PanelTest, public ::testing::WithParamInterface<PointsCase> {};

TEST_P(SkillPointsTest, PointsAndThePlusColumn) {
  const PointsCase& c = GetParam();
  SetIntCell(game_.roster, row_, "等级", c.level);
  SetCell(game_.roster, row_, "技能等级", c.skills);
  EXPECT_EQ(AvailableSkillPoints(game_.roster, row_), c.available);
  // rfind from position 0 can match only at the start, so this checks that the points line comes
  // first.
  EXPECT_EQ(Text(PanelTab::kSkills).rfind("技能点:" + Str(c.available) + "\r\n", 0), 0u);
  EXPECT_EQ(PlusColumnVisible(game_.roster, row_, PanelTab::kSkills), c.plus);
  // only a skills-tab draw shows it
  EXPECT_FALSE(PlusColumnVisible(game_.roster, row_, PanelTab::kAttributes));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, SkillPointsTest,
    ::testing::Values(
        PointsCase{"Level4NoPoint", 4, "0,0,0,0", 0, false},
        PointsCase{"Level5OnePoint", 5, "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", 1, true},
        PointsCase{"Level30AfterReset", 30, "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0", 6, true},
        PointsCase{"AllSpent", 30, "1,1,1,1,1,1,", 0, false},
        // elements past the tenth still count as spent
        PointsCase{"ElementsPastTenCount", 30, "0,0,0,0,0,0,0,0,0,0,0,5", 1, true},
        PointsCase{"Overspent", 10, "3,0", -1, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PanelTest, EquipmentTabHasOnePercentAndNoFinalBreak) {
  EXPECT_EQ(Text(PanelTab::kEquipment),
            "装备附加属性:\r\n血量0\r\n攻击0\r\n防御0\r\n命中0\r\n闪避0\r\n速度0\r\n暴击率0\r\n"
            "暴击伤害0%");
  // Fields 3 to 10 are the eight bonuses in the order of the lines. The item carries 女 while the
  // character is 男, and its bonuses still count.
  SetCell(game_.roster, row_, "鞋子", "鞋子,1,,1,2,3,4,5,6,7,8,女,,,,10,0,");
  EXPECT_EQ(Text(PanelTab::kEquipment),
            "装备附加属性:\r\n血量1\r\n攻击2\r\n防御3\r\n命中4\r\n闪避5\r\n速度6\r\n暴击率7\r\n"
            "暴击伤害8%");
}

TEST_F(PanelTest, GrowthTab) {
  // 暴击, the 4 in element 3, has no line, so 命中 is graded from 5, 闪避 from 6 and 速度 from 7.
  SetCell(game_.roster, row_, "能力值", "1,2,3,4,5,6,7");
  EXPECT_EQ(Text(PanelTab::kGrowth),
            "职业:剑士\r\n性别:男\r\n血量成长:F\r\n攻击成长:F\r\n防御成长:E\r\n命中成长:E\r\n"
            "闪避成长:D\r\n速度成长:D\r\n");
}

TEST_F(PanelTest, NoRowNoText) {
  for (PanelTab tab :
       {PanelTab::kAttributes, PanelTab::kSkills, PanelTab::kEquipment, PanelTab::kGrowth}) {
    EXPECT_EQ(CharacterPanelText(game_, game_.roster, -1, tab), "");
    // The roster holds only row 0, so row 1 is the first one past its end.
    EXPECT_EQ(CharacterPanelText(game_, game_.roster, 1, tab), "");
    EXPECT_FALSE(PlusColumnVisible(game_.roster, -1, tab));
  }
}

TEST(PanelTabsTest, CaptionsAndCycles) {
  EXPECT_EQ(TabCaption(PanelTab::kAttributes), "人物属性(点击切换)");
  EXPECT_EQ(TabCaption(PanelTab::kSkills), "技能属性(点击切换)");
  EXPECT_EQ(TabCaption(PanelTab::kEquipment), "装备属性(点击切换)");
  EXPECT_EQ(TabCaption(PanelTab::kGrowth), "人物成长(点击切换)");

  std::vector<PanelTab> main_cycle, marriage_cycle;
  PanelTab t = PanelTab::kAttributes, m = PanelTab::kAttributes;
  // Each tab is stored after the step, so a full cycle ends with the starting tab. The marriage
  // cycle is one step shorter because it leaves out growth.
  for (int i = 0; i < 4; ++i) main_cycle.push_back(t = NextMainTab(t));
  for (int i = 0; i < 3; ++i) marriage_cycle.push_back(m = NextMarriageTab(m));
  EXPECT_EQ(main_cycle, (std::vector<PanelTab>{PanelTab::kSkills, PanelTab::kEquipment,
                                               PanelTab::kGrowth, PanelTab::kAttributes}));
  EXPECT_EQ(marriage_cycle, (std::vector<PanelTab>{PanelTab::kSkills, PanelTab::kEquipment,
                                                   PanelTab::kAttributes}));
  // A caption must map back to its own tab, and text that is no tab caption gives no value.
  for (PanelTab tab :
       {PanelTab::kAttributes, PanelTab::kSkills, PanelTab::kEquipment, PanelTab::kGrowth})
    EXPECT_EQ(TabFromCaption(TabCaption(tab)), tab);
  EXPECT_FALSE(TabFromCaption("切换显示").has_value());
}

// The empty line matches the 技能点 line of the skills tab, which puts each plus beside one of the
// ten skill lines.
TEST(PanelTabsTest, PlusColumnIsAnEmptyLineAndTenPlusSigns) {
  EXPECT_EQ(PlusColumnText(), "\r\n+\r\n+\r\n+\r\n+\r\n+\r\n+\r\n+\r\n+\r\n+\r\n+\r\n");
}

TEST_F(PanelTest, TeamViewReadsTheTeamRowOnEveryTab) {
  AddCharacter(game_.battlefield, "队员", "女", 2);
  SetCell(game_.battlefield, 2, "等级", "9");
  SetCell(game_.battlefield, 2, "武器", "武器,1,,0,12,0,5,0,0,0,0,男,,,,50,0,");
  // The last argument chooses the battlefield over the roster. A row outside the chosen table
  // becomes -1, for which the panel text is empty.
  PanelSource team = MainPanelSource(game_, 2, true);
  ASSERT_EQ(team.table, &game_.battlefield);
  EXPECT_EQ(team.row, 2);
  EXPECT_NE(
      CharacterPanelText(game_, *team.table, team.row, PanelTab::kAttributes).find("等级:9\r\n"),
      std::string::npos);
  EXPECT_NE(
      CharacterPanelText(game_, *team.table, team.row, PanelTab::kEquipment).find("攻击12\r\n"),
      std::string::npos);
  EXPECT_NE(CharacterPanelText(game_, *team.table, team.row, PanelTab::kGrowth).find("性别:女"),
            std::string::npos);

  PanelSource roster = MainPanelSource(game_, 0, false);
  EXPECT_EQ(roster.table, &game_.roster);
  EXPECT_EQ(roster.row, 0);
  EXPECT_EQ(MainPanelSource(game_, -1, false).row, -1);
  EXPECT_EQ(MainPanelSource(game_, 1, false).row, -1);  // past the roster
  EXPECT_EQ(MainPanelSource(game_, 9, true).row, -1);   // past the nine positions
}

TEST_F(PanelTest, MarriageRightListCountsTheOtherSex) {
  // roster: 0 阿甲 男, 1 乙 女, 2 丙 男, 3 丁 女
  AddCharacter(game_.roster, "乙", "女");
  AddCharacter(game_.roster, "丙", "男");
  AddCharacter(game_.roster, "丁", "女");
  EXPECT_EQ(MarriagePartnerRows(game_, 0), (std::vector<int>{1, 3}));
  EXPECT_EQ(MarriagePartnerRows(game_, 1), (std::vector<int>{0, 2}));
  // The last argument is a position in the partner list, not a roster row: for character 2 the
  // list is {1, 3}, so position 1 is row 3. A position past the list, or no character, gives -1.
  EXPECT_EQ(MarriagePartnerRow(game_, 2, 1), 3);
  EXPECT_EQ(MarriagePartnerRow(game_, 3, 0), 0);
  EXPECT_EQ(MarriagePartnerRow(game_, 0, 2), -1);
  EXPECT_EQ(MarriagePartnerRow(game_, -1, 0), -1);
}

}  // namespace
}  // namespace tolvarn
