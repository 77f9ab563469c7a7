/*
 * Fills the hire list with recruits generated from the first eight class rows and copies a chosen
 * one into the roster. The generator is seeded before the first draw, so the same sign-in day and
 * class table give the same offer however often the page is opened. HireAction works on the list
 * as it stands and does not generate it.
 */
#include "world/tavern.h"

#include "model/datetime.h"
#include "model/grades.h"
#include "model/tables.h"
#include "model/text.h"

namespace tolvarn {

std::vector<std::string> OpenTavernPage(Game& game) {
  GenerateHireList(game);
  return TavernLines(game);
}

std::vector<std::string> TavernLines(const Game& game) {
  std::vector<std::string> lines;
  for (int r = 0; r < game.hire_list.RowCount(); ++r)
    lines.push_back(ConstCharacterRow(game.hire_list, r)["名称"]);
  return lines;
}

void GenerateHireList(Game& game) {
  game.hire_list.ClearRows();
  DateTime signed_in = ReadDateOrEarliest(InfoText(game.info, kInfoSignIn));
  // Only the day field feeds the seed; the rest of the sign-in date has no influence.
  game.rng.Seed(static_cast<uint32_t>(signed_in.day));
  const ClassColumns class_columns = ColumnsOf<ClassColumns>(game.classes);
  for (int i = 0; i < kRecruitCount; ++i) {
    std::vector<std::string> abilities;
    // The draws form one sequence: seven abilities, then the sex, recruit by recruit. Adding,
    // dropping or reordering a draw changes what is drawn after it.
    for (int k = 0; k < 7; ++k) abilities.push_back(Str(game.rng.Rand(1, 3)));
    std::string sex = game.rng.Rand(1, 2) == 1 ? "男" : "女";

    Table& hire = game.hire_list;
    int r = hire.AppendRow();
    CharacterRow recruit(hire, r);
    const std::string& cls = game.classes.Cell(i, class_columns.name);
    recruit.Set("名称", cls);
    recruit.Set("职业", cls);
    recruit.Set("等级", "1");
    recruit.Set("性别", sex);
    recruit.Set("能力值", Join(abilities, ","));
    for (std::size_t k = 0; k < kBaseStats.size(); ++k)
      recruit.Set(CharacterColumn::Checked(kBaseStats[k]),
                  game.classes.Cell(i, class_columns.base[k]));
  }
}

Outcome OpenTavernAction::Execute(Game& game) {
  GenerateHireList(game);
  return Outcome::Changed();
}

Verdict HireAction::Check(const Game& game) const {
  // A roster of 25 rows still takes a hire and grows to 26; at 26 the next is refused.
  if (game.roster.RowCount() > kRosterLimit)
    return Verdict::Refuse(std::string(kRosterFullMessage));
  // A line the hire list no longer has is no selection either.
  if (selected_ < 0 || selected_ >= game.hire_list.RowCount())
    return Verdict::Refuse(std::string(kChooseRecruitMessage));
  if (!recruit_.Matches(game.hire_list)) return Verdict::Refuse(std::string(kTargetChangedMessage));
  return Verdict::Go();
}

Outcome HireAction::Execute(Game& game) {
  Table& roster = game.roster;
  const int r = roster.AppendRow();
  // Cells are matched by the roster's column name, not by position in the hire list.
  for (int c = 0; c < game.hire_list.ColumnCount(); ++c)
    roster.SetCell(r, c, Cell(game.hire_list, selected_, roster.Header(c)));
  CharacterRow hired(roster, r);
  // These two follow the copy, which would otherwise overwrite them; GenerateHireList sets neither
  // column.
  hired.Set("技能等级", std::string(kFreshSkillLevels));
  hired.Set("经验", "0");
  return Outcome::Changed();
}

std::string ShowHireGrades(const Game& game, int selected) {
  return GrowthText(game.hire_list, selected);
}

}  // namespace tolvarn
