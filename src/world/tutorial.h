// The tutorial for a first-time player: hire, put into the team, enter a map
// location. It is a state machine the window steps: the stage lives in
// 新手/权限, and each pass (one every kTutorialPassMs while it runs) looks at
// the tables and at what the window shows, then moves the stage on or says
// where to hold the player and what the balloon says. Which tab and which
// control these are is the window's business.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "model/game.h"

namespace tolvarn {

inline constexpr std::string_view kTutorialOffer = "请问您是需要新手教程指引吗?";
inline constexpr std::string_view kTutorialStartMessage = "新手教程开始!";
inline constexpr std::string_view kTutorialEndMessage = "新手教程到此结束!";
inline constexpr int kTutorialDoneStage = 3;
inline constexpr int kTutorialPassMs = 500;

// The places the tutorial holds the player on.
enum class TutorialPlace { kElsewhere, kMap, kCharacters, kTavern };

// What a balloon points at.
enum class TutorialTarget {
  kNone,
  kRecruitList,
  kHireButton,
  kCharacterList,
  kFormation,
  kLocationList
};

// What the window shows at the moment of a pass.
struct TutorialView {
  TutorialPlace place = TutorialPlace::kElsewhere;  // the page shown
  bool tavern_selected = false;                     // a line of the recruit list
  bool character_selected = false;                  // a line of the character list
  bool map_selected = false;                        // a line of the location list
};

struct TutorialStep {
  int stage = 0;                      // the stage after the pass
  bool advanced = false;              // the pass moved the stage on (written to 新手/权限)
  std::optional<TutorialPlace> hold;  // the page the stage holds the player on
  bool switch_page = false;           // the window shows another page: switch to hold
  std::string balloon;                // "" for no balloon
  TutorialTarget target = TutorialTarget::kNone;  // what the balloon points at
  bool finished = false;  // the stage is done: show kTutorialEndMessage and stop stepping
};

// One pass.
TutorialStep TutorialPass(Game& game, const TutorialView& view);

}  // namespace tolvarn
