/*
 * Drives the tutorial one pass at a time. A pass takes the game and a view of what the window
 * shows and has selected, reads the stage stored in the game's info table, and either raises it by
 * one or holds a page and points a balloon at a control. Stages 0, 1 and 2 wait for a hired
 * character, a team member and an entered location; from 3 on a pass just reports the end. A small
 * scripted player finally follows the balloons through all stages.
 */
#include "world/tutorial.h"

#include <gtest/gtest.h>

#include "model/tables.h"
#include "perform_helpers.h"
#include "world/tavern.h"
#include "world/team.h"

namespace tolvarn {
namespace {

using testing::HireSelected;
using testing::JoinOrLeave;

class TutorialTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The 100 after the name is the 血量 that a hired recruit carries into the team, and the
    // tutorial recognises a team member by that cell.
    for (const char* name : {"剑士", "法师", "弓手", "牧师", "骑士", "刺客", "saber", "枪兵"}) {
      int r = game_.classes.AppendRow();
      game_.classes.SetRow(r, {name, "100", "20", "15", "5", "30", "10", "8"});
    }
  }
  int Stage() { return static_cast<int>(InfoInt(game_.info, kInfoTutorial)); }

  Game game_;
};

using Place = TutorialPlace;
using Target = TutorialTarget;

struct PassCase {
  const char* name;
  int stage;
  Place place;
  bool tavern, character, map;
  Place held;
  // Expected to be true in just those cases where the page shown differs from the page held.
  bool switch_page;
  const char* balloon;
  Target target;
};

class HoldTest : public TutorialTest, public ::testing::WithParamInterface<PassCase> {};

TEST_P(HoldTest, HoldsThePageAndPointsAtTheControl) {
  const PassCase& c = GetParam();
  SetInfoInt(game_.info, kInfoTutorial, c.stage);
  // With an empty roster, stage 1 asks for the first character even when one is selected, so the
  // case that points at the formation needs this row.
  if (c.stage == 1) SetCell(game_.roster, game_.roster.AppendRow(), "名称", "甲");
  TutorialStep step = TutorialPass(game_, {c.place, c.tavern, c.character, c.map});
  EXPECT_EQ(step.stage, c.stage);
  EXPECT_FALSE(step.advanced);
  EXPECT_FALSE(step.finished);
  EXPECT_EQ(step.hold, c.held);
  EXPECT_EQ(step.switch_page, c.switch_page);
  EXPECT_EQ(step.balloon, c.balloon);
  EXPECT_EQ(step.target, c.target);
  EXPECT_EQ(Stage(), c.stage);
}

INSTANTIATE_TEST_SUITE_P(
    Stages, HoldTest,
    ::testing::Values(
        PassCase{"HirePickARecruit", 0, Place::kMap, false, false, false, Place::kTavern, true,
                 "请用鼠标单击左边的佣兵", Target::kRecruitList},
        PassCase{"HirePressTheButton", 0, Place::kTavern, true, false, false, Place::kTavern, false,
                 "请点击雇佣按钮", Target::kHireButton},
        PassCase{"TeamPickACharacter", 1, Place::kCharacters, false, false, false,
                 Place::kCharacters, false, "请用鼠标单击左边的第一个佣兵", Target::kCharacterList},
        PassCase{"TeamPressAFormationButton", 1, Place::kElsewhere, false, true, false,
                 Place::kCharacters, true, "请随意点击一个参战", Target::kFormation},
        PassCase{"BattleDoubleClickLocation1", 2, Place::kCharacters, false, false, false,
                 Place::kMap, true, "请双击地点1", Target::kLocationList},
        // a location is selected but not yet entered: held on the map, no balloon
        PassCase{"BattleLocationSelected", 2, Place::kMap, false, false, true, Place::kMap, false,
                 "", Target::kNone}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(TutorialTest, EmptyRosterAsksForTheFirstCharacterEvenWithASelection) {
  SetInfoInt(game_.info, kInfoTutorial, 1);
  // the team member with 血量 0 does not count; the roster is empty
  TutorialStep step = TutorialPass(game_, {Place::kCharacters, false, true, false});
  EXPECT_EQ(step.balloon, "请用鼠标单击左边的第一个佣兵");
}

TEST_F(TutorialTest, StagesMoveOnOnePerPass) {
  SetCell(game_.roster, game_.roster.AppendRow(), "名称", "甲");
  SetCell(game_.battlefield, 0, "血量", "100");
  game_.current_location = 7;  // any location, not only the first
  // All three conditions hold from the start, yet each pass moves a single stage. Reaching 3 still
  // counts as an advance; the end is reported by the fourth pass.
  for (int expected = 1; expected <= 3; ++expected) {
    TutorialStep step = TutorialPass(game_, {});
    EXPECT_TRUE(step.advanced);
    EXPECT_EQ(step.stage, expected);
    EXPECT_EQ(Stage(), expected);
    EXPECT_EQ(step.balloon, "");
    EXPECT_FALSE(step.hold.has_value());
    EXPECT_FALSE(step.finished);
  }
  EXPECT_TRUE(TutorialPass(game_, {}).finished);
}

TEST_F(TutorialTest, ATeamMemberAlonePassesTheHireStage) {
  // Uses the last formation position and leaves the roster empty, so this member alone has to
  // satisfy the stage.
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

// Plays the window: steps the tutorial as the window's timer does, shows what
// it asks and lets a scripted player do it, one step a pass.
class PlayedWindow {
 public:
  explicit PlayedWindow(Game& game) : game_(game) {}
  // Passes until the tutorial says it is over (at most a bound, so a fault
  // cannot loop for ever); the number of passes.
  int Play(int most = 100) {
    for (int passes = 1; passes <= most; ++passes) {
      TutorialStep step = TutorialPass(game_, view_);
      // The finishing pass is not acted on, so balloons holds one entry fewer than the count
      // returned here.
      if (step.finished) return passes;
      Act(step);
    }
    return -1;
  }
  std::vector<std::string> balloons;

 private:
  void Act(const TutorialStep& step) {
    // A pass that advances carries no held page, so hold is read only when a switch is asked for.
    if (step.switch_page) view_.place = *step.hold;
    balloons.push_back(step.balloon);
    ScriptedDialogs none;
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
      // Selects and enters in one go. With the selection alone the tutorial would hold the map
      // without a balloon, leaving this player nothing to act on until the bound ran out.
      view_.map_selected = true;
      game_.current_location = 1;
    }
  }

  Game& game_;
  TutorialView view_;
};

TEST_F(TutorialTest, LeadsANewPlayerFromTheTavernToTheMap) {
  PlayedWindow window(game_);
  // Passes 1 and 2 select and hire, 3 moves to stage 1, 4 and 5 pick and join, 6 moves to stage 2,
  // 7 enters the location, 8 moves to stage 3 and 9 reports the end.
  EXPECT_EQ(window.Play(), 9);  // eight passes that hold or move on, then the end
  EXPECT_EQ(window.balloons,
            (std::vector<std::string>{"请用鼠标单击左边的佣兵", "请点击雇佣按钮", "",
                                      "请用鼠标单击左边的第一个佣兵", "请随意点击一个参战", "",
                                      "请双击地点1", ""}));
  EXPECT_EQ(Stage(), 3);
  EXPECT_EQ(TeamSize(game_), 1);
}

}  // namespace
}  // namespace tolvarn
