// The tavern: eight recruits, one per base class, reseeded from the day of the
// last sign-in so that the offer changes once a day; hiring copies one into
// the roster.
#pragma once

#include <string>
#include <vector>

#include "model/action.h"
#include "model/game.h"

namespace tolvarn {

inline constexpr int kRecruitCount = 8;
inline constexpr int kRosterLimit = 25;  // a roster with more rows than this is full
inline constexpr std::string_view kRosterFullMessage = "仓库已满！";
inline constexpr std::string_view kChooseRecruitMessage = "请选择左边需要雇佣的角色！";

// Rebuilds the hire list and returns the lines of the tavern list (名称 per row).
std::vector<std::string> OpenTavernPage(Game& game);
// The lines of the tavern list as the hire list stands.
std::vector<std::string> TavernLines(const Game& game);
// The candidate view of a hire-list line: class, sex and growth grades; "" when
// nothing is selected.
std::string ShowHireGrades(const Game& game, int selected);
// A visit to the tavern page as an action: it always goes and rebuilds the
// hire list (which reseeds the game's generator).
class OpenTavernAction : public Action {
 public:
  Verdict Check(const Game&) const override { return Verdict::Go(); }

 protected:
  Outcome Execute(Game& game) override;
};
// Replaces the hire list with the eight recruits of the sign-in day. Reseeds
// the game's generator, so every later draw follows from the sign-in day.
void GenerateHireList(Game& game);
// "雇佣": copies the selected recruit (a line of the tavern list) into the
// roster; the offer stays as it is.
class HireAction : public Action {
 public:
  HireAction(const Game& game, int selected)
      : selected_(selected), recruit_(game.hire_list, selected) {}
  Verdict Check(const Game& game) const override;

 protected:
  Outcome Execute(Game& game) override;

 private:
  int selected_;
  RowTarget recruit_;
};

}  // namespace tolvarn
