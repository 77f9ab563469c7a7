#include "world/tutorial.h"

#include <gtest/gtest.h>

#include "model/tables.h"
#include "world/tavern.h"
#include "world/team.h"

namespace tolvarn {
namespace {

class TutorialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    for (const char* name : {"剑士", "法师", "弓手", "牧师", "骑士", "刺客", "saber", "枪兵"}) {
      int r = game_.classes.AppendRow();
      game_.classes.SetRow(r, {name, "100", "20", "15", "5", "30", "10", "8"});
    }
  }
  int Stage() { return static_cast<int>(InfoInt(game_.info, kInfoTutorial)); }

  Game game_;
};

struct PassCase {
  const char* name;
  int stage;
  int page;
  bool tavern, character, map;
  int page_held;
  bool switch_page;
  const char* balloon;
  const char* anchor;
};

class HoldTest : public TutorialTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(HoldTest, HoldsThePageAndPointsAtTheControl) {
  const PassCase& c = GetParam();
  SetInfoInt(game_.info, kInfoTutorial, c.stage);
  if (c.stage == 1) SetCell(game_.roster, game_.roster.AppendRow(), "名称", "甲");
  TutorialStep step = TutorialPass(game_, {c.page, c.tavern, c.character, c.map});
  EXPECT_EQ(step.stage, c.stage);
  EXPECT_FALSE(step.advanced);
  EXPECT_FALSE(step.finished);
  EXPECT_EQ(step.hold_page, c.page_held);
  EXPECT_EQ(step.switch_page, c.switch_page);
  EXPECT_EQ(step.balloon, c.balloon);
  EXPECT_EQ(step.anchor, c.anchor);
  EXPECT_EQ(Stage(), c.stage);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, HoldTest,
    ::testing::Values(PassCase{"HirePickARecruit", 0, 0, false, false, false, 3, true,
                               "请用鼠标单击左边的佣兵", "酒馆表"},
                      PassCase{"HirePressTheButton", 0, 3, true, false, false, 3, false,
                               "请点击雇佣按钮", "雇佣"},
                      PassCase{"TeamPickACharacter", 1, 1, false, false, false, 1, false,
                               "请用鼠标单击左边的第一个佣兵", "角色表"},
                      PassCase{"TeamPressAFormationButton", 1, 4, false, true, false, 1, true,
                               "请随意点击一个参战", "阵型"},
                      PassCase{"BattleDoubleClickLocation1", 2, 1, false, false, false, 0, true,
                               "请双击地点1", "地图表"},
                      // a location is selected but not yet entered: held on the map, no balloon
                      PassCase{"BattleLocationSelected", 2, 0, false, false, true, 0, false, "",
                               ""}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialTest, EmptyRosterAsksForTheFirstCharacterEvenWithASelection) {
  SetInfoInt(game_.info, kInfoTutorial, 1);
  // the team member with 血量 0 does not count; the roster is empty
  TutorialStep step = TutorialPass(game_, {1, false, true, false});
  EXPECT_EQ(step.balloon, "请用鼠标单击左边的第一个佣兵");
}

TEST_F(TutorialTest, StagesMoveOnOnePerPass) {
  SetCell(game_.roster, game_.roster.AppendRow(), "名称", "甲");
  SetCell(game_.battlefield, 0, "血量", "100");
  game_.current_location = 7;  // any location, not only the first
  for (int expected = 1; expected <= 3; ++expected) {
    TutorialStep step = TutorialPass(game_, {});
    EXPECT_TRUE(step.advanced);
    EXPECT_EQ(step.stage, expected);
    EXPECT_EQ(Stage(), expected);
    EXPECT_EQ(step.balloon, "");
    EXPECT_FALSE(step.hold_page.has_value());
    EXPECT_FALSE(step.finished);
  }
  EXPECT_TRUE(TutorialPass(game_, {}).finished);
}

TEST_F(TutorialTest, ATeamMemberAlonePassesTheHireStage) {
  SetCell(game_.battlefield, 8, "血量", "1");
  EXPECT_TRUE(TutorialPass(game_, {}).advanced);
  EXPECT_EQ(Stage(), 1);
}

TEST_F(TutorialTest, DoneStagesFinishAtOnce) {
  for (int stage : {3, 4, 99}) {
    SetInfoInt(game_.info, kInfoTutorial, stage);
    TutorialStep step = TutorialPass(game_, {});
    EXPECT_TRUE(step.finished);
    EXPECT_FALSE(step.advanced);
    EXPECT_EQ(Stage(), stage);  // a privileged stage is left alone
  }
}

// Plays the window: shows what the tutorial asks and lets a scripted player act.
class PlayedWindow : public TutorialWindow {
 public:
  explicit PlayedWindow(Game& game) : game_(game) {}
  TutorialView Observe() override { return view_; }
  void Show(const TutorialStep& step) override {
    if (step.switch_page) view_.page = *step.hold_page;
    balloons.push_back(step.balloon);
    std::lock_guard<std::mutex> lock(game_.mutex);
    ScriptedDialogs none;
    // The player does what the balloon says, one step a pass.
    if (step.balloon == "请用鼠标单击左边的佣兵") {
      OpenTavernPage(game_);
      view_.tavern_selected = true;
    } else if (step.balloon == "请点击雇佣按钮") {
      HireSelected(game_, none, 0);
    } else if (step.balloon == "请用鼠标单击左边的第一个佣兵") {
      view_.character_selected = true;
    } else if (step.balloon == "请随意点击一个参战") {
      JoinOrLeave(game_, none, 4, 0, false);
    } else if (step.balloon == "请双击地点1") {
      view_.map_selected = true;
      game_.current_location = 1;
    }
  }
  std::vector<std::string> balloons;

 private:
  Game& game_;
  TutorialView view_;
};

TEST_F(TutorialTest, LeadsANewPlayerFromTheTavernToTheMap) {
  FastPacer pacer;
  ScriptedDialogs dialogs;
  PlayedWindow window(game_);
  RunTutorial(game_, pacer, dialogs, window);
  EXPECT_EQ(window.balloons,
            (std::vector<std::string>{"请用鼠标单击左边的佣兵", "请点击雇佣按钮", "",
                                      "请用鼠标单击左边的第一个佣兵", "请随意点击一个参战", "",
                                      "请双击地点1", ""}));
  EXPECT_EQ(dialogs.informed, std::vector<std::string>{"新手教程到此结束!"});
  EXPECT_EQ(Stage(), 3);
  EXPECT_EQ(pacer.total_ms(), 8 * 500);
  EXPECT_EQ(TeamSize(game_), 1);
}

TEST_F(TutorialTest, CancelledPacerEndsWithoutTheMessage) {
  FastPacer pacer;
  pacer.Cancel();
  ScriptedDialogs dialogs;
  PlayedWindow window(game_);
  RunTutorial(game_, pacer, dialogs, window);
  EXPECT_TRUE(dialogs.informed.empty());
  EXPECT_EQ(window.balloons.size(), 1u);
}

}  // namespace
}  // namespace tolvarn
