#include "world/tutorial.h"

#include <mutex>

#include "model/tables.h"
#include "model/text.h"
#include "world/team.h"

namespace tolvarn {
namespace {

bool AnyTeamMember(const Game& game) {
  for (int r = 0; r < kTeamRows; ++r)
    if (IntCell(game.battlefield, r, "血量") > 0) return true;
  return false;
}

void Hold(TutorialStep& step, int page, std::string_view balloon, std::string_view anchor) {
  step.hold_page = page;
  step.balloon = balloon;
  step.anchor = anchor;
}

}  // namespace

TutorialStep TutorialPass(Game& game, const TutorialView& view) {
  TutorialStep step;
  int64_t stage = InfoInt(game.info, kInfoTutorial);
  step.stage = static_cast<int>(stage < 0                    ? 0
                                : stage > kTutorialDoneStage ? kTutorialDoneStage
                                                             : stage);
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
      if (game.roster.RowCount() > 0 || AnyTeamMember(game)) {
        advance(1);
      } else if (!view.tavern_selected) {
        Hold(step, kTavernPage, "请用鼠标单击左边的佣兵", "酒馆表");
      } else {
        Hold(step, kTavernPage, "请点击雇佣按钮", "雇佣");
      }
      break;
    case 1:
      if (AnyTeamMember(game)) {
        advance(2);
      } else if (!view.character_selected || game.roster.RowCount() == 0) {
        Hold(step, kCharacterPage, "请用鼠标单击左边的第一个佣兵", "角色表");
      } else {
        Hold(step, kCharacterPage, "请随意点击一个参战", "阵型");
      }
      break;
    default:
      if (game.current_location.load() > 0) {
        advance(kTutorialDoneStage);
      } else {
        step.hold_page = kMapPage;
        if (!view.map_selected) Hold(step, kMapPage, "请双击地点1", "地图表");
      }
      break;
  }
  step.switch_page = step.hold_page && *step.hold_page != view.page;
  return step;
}

void RunTutorial(Game& game, Pacer& pacer, Dialogs& dialogs, TutorialWindow& window) {
  while (true) {
    TutorialView view = window.Observe();
    TutorialStep step;
    {
      std::lock_guard<std::mutex> lock(game.mutex);
      step = TutorialPass(game, view);
    }
    if (step.finished) break;
    window.Show(step);
    if (!pacer.Wait(kTutorialPassMs)) return;
  }
  dialogs.Inform(std::string(kTutorialEndMessage));
}

}  // namespace tolvarn
