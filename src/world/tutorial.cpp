/*
 * Works out one pass of the beginner's tutorial from the stage stored in the game's info, the game
 * tables and what the caller says is on screen. A pass either moves the stage on by one, or leaves
 * it alone and fills in the place to hold and, mostly, a balloon. The stored stage is all it
 * writes, so the caller must pass again to learn what the next stage asks.
 */
#include "world/tutorial.h"

#include "model/tables.h"
#include "model/text.h"
#include "world/team.h"

namespace tolvarn {
namespace {

// The tutorial moves on when a team row has 血量 above 0, a member who can
// fight; HasTeamMember counts filled 职业 rows, a fallen member among them.
bool AnyTeamMemberWithHp(const Game& game) {
  const int hp_column = game.battlefield.FindColumn("血量");
  for (int r = 0; r < kTeamRows; ++r)
    if (ToInt(game.battlefield.Cell(r, hp_column)) > 0) return true;
  return false;
}

void Hold(TutorialStep& step, TutorialPlace place, std::string_view balloon,
          TutorialTarget target) {
  step.hold = place;
  step.balloon = balloon;
  step.target = target;
}

}  // namespace

TutorialStep TutorialPass(Game& game, const TutorialView& view) {
  TutorialStep step;
  int64_t stage = InfoInt(game.info, kInfoTutorial);
  // Clamped before the cast, so an odd stored value still lands on a stage: -1 becomes 0 and 7
  // becomes 3.
  step.stage = static_cast<int>(stage < 0                    ? 0
                                : stage > kTutorialDoneStage ? kTutorialDoneStage
                                                             : stage);
  // The pass that writes the last stage reports advanced but not finished; finished comes from the
  // following pass, here.
  if (stage >= kTutorialDoneStage) {
    step.finished = true;
    return step;
  }
  auto advance = [&](int next) {
    SetInfoInt(game.info, kInfoTutorial, next);
    step.stage = next;
    step.advanced = true;
  };
  switch (step.stage) {
    case 0:
      if (game.roster.RowCount() > 0 || AnyTeamMemberWithHp(game)) {
        advance(1);
      } else if (!view.tavern_selected) {
        Hold(step, TutorialPlace::kTavern, "请用鼠标单击左边的佣兵", TutorialTarget::kRecruitList);
      } else {
        Hold(step, TutorialPlace::kTavern, "请点击雇佣按钮", TutorialTarget::kHireButton);
      }
      break;
    case 1:
      if (AnyTeamMemberWithHp(game)) {
        advance(2);
      } else if (!view.character_selected || game.roster.RowCount() == 0) {
        Hold(step, TutorialPlace::kCharacters, "请用鼠标单击左边的第一个佣兵",
             TutorialTarget::kCharacterList);
      } else {
        Hold(step, TutorialPlace::kCharacters, "请随意点击一个参战", TutorialTarget::kFormation);
      }
      break;
    default:
      if (game.current_location > 0) {
        advance(kTutorialDoneStage);
      } else {
        step.hold = TutorialPlace::kMap;
        // With a location selected the player is still held on the map, only without a balloon.
        if (!view.map_selected)
          Hold(step, TutorialPlace::kMap, "请双击地点1", TutorialTarget::kLocationList);
      }
      break;
  }
  // A pass that advances leaves hold empty and so asks for no switch.
  step.switch_page = step.hold && *step.hold != view.place;
  return step;
}

}  // namespace tolvarn
