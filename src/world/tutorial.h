// The tutorial for a first-time player: hire, put into the team, enter a map
// location. One pass looks at the tables and at what the window shows, moves
// the stage on or says where to hold the player and what the balloon says.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/dialogs.h"
#include "model/game.h"
#include "model/pacer.h"

namespace tolvarn {

inline constexpr std::string_view kTutorialOffer = "请问您是需要新手教程指引吗?";
inline constexpr std::string_view kTutorialEndMessage = "新手教程到此结束!";
inline constexpr int kTutorialDoneStage = 3;
inline constexpr int kTutorialPassMs = 500;

// Tab pages the tutorial holds the player on.
inline constexpr int kMapPage = 0;
inline constexpr int kCharacterPage = 1;
inline constexpr int kTavernPage = 3;

// What the window shows at the moment of a pass.
struct TutorialView {
  int page = 0;                     // the tab control's current page
  bool tavern_selected = false;     // a line of 酒馆表
  bool character_selected = false;  // a line of 角色表
  bool map_selected = false;        // a line of 地图表
};

struct TutorialStep {
  int stage = 0;                 // the stage after the pass
  bool advanced = false;         // the pass moved the stage on (written to 新手/权限)
  std::optional<int> hold_page;  // the page the stage holds the player on
  bool switch_page = false;      // the window shows another page: switch to hold_page
  std::string balloon;           // "" for no balloon
  std::string anchor;            // object name of the control the balloon points at
  bool finished = false;         // the stage is done: show "新手教程到此结束!" and stop
};

// One pass; caller holds game.mutex.
TutorialStep TutorialPass(Game& game, const TutorialView& view);

// What the tutorial's loop needs from the window. Both are called without
// game.mutex held; Show may be called from the tutorial's thread.
class TutorialWindow {
 public:
  virtual ~TutorialWindow() = default;
  virtual TutorialView Observe() = 0;
  virtual void Show(const TutorialStep& step) = 0;
};

// The tutorial's thread body: a pass every 500 ms until the stage reaches 3,
// then "新手教程到此结束!". Returns early (without the message) when the pacer
// is cancelled. Takes game.mutex for each pass itself and holds it neither
// while calling the window nor while the closing message is shown.
void RunTutorial(Game& game, Pacer& pacer, Dialogs& dialogs, TutorialWindow& window);

}  // namespace tolvarn
