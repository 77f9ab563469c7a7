/*
 * Turns verbs with 1-based arguments, such as "join 2 5", into game actions. A handler first
 * checks the argument count, then converts the numbers to the rows and lines the actions take, and
 * returns either a usage error or an action from MakeAction. An empty Usage() answers a wrong
 * count; Usage(why) tells which value was refused. The table at the end ties each name to its
 * handler and is what callers get.
 */
#include "world/verbs.h"

#include <array>
#include <charconv>

#include "equipment/verbs.h"
#include "model/tables.h"
#include "model/text.h"
#include "world/characters.h"
#include "world/map.h"
#include "world/skill_points.h"
#include "world/tavern.h"
#include "world/team.h"

namespace tolvarn {
namespace {

// A number from 1 to count; nullopt (with *why) for anything else.
std::optional<int> NumberFrom1(std::string_view text, int count, std::string_view what,
                               std::string* why) {
  int value = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  // The whole text has to be consumed, so "3x" and an empty argument are refused; "-1" parses but
  // fails the range. With a count of 0 no number passes.
  if (ec == std::errc() && ptr == end && value >= 1 && value <= count) return value;
  *why = "act: " + std::string(what) + " is a number from 1 to " + Str(count) + ", not " +
         std::string(text);
  return std::nullopt;
}

std::optional<int> Place(std::string_view text, std::string* why) {
  std::optional<int> place = NumberFrom1(text, kTeamRows, "a formation place", why);
  if (!place) return std::nullopt;
  // Team rows count from 0: place "9" is row 8.
  return *place - 1;
}

// The verbs that take a reserve character and nothing else.
template <typename CharacterAction>
MadeAction OnCharacter(VerbCall& c) {
  if (c.args.size() != 1) return MadeAction::Usage();
  std::string why;
  std::optional<int> character = CharacterLine(c.game, c.args[0], &why);
  if (!character) return MadeAction::Usage(why);
  return MakeAction<CharacterAction>(c.game, *character, false);
}

MadeAction Hire(VerbCall& c) {
  if (c.args.size() != 1) return MadeAction::Usage();
  // Today's recruits, as the tavern page shows them when it opens.
  GenerateHireList(c.game);
  std::string why;
  // The line is checked against the row count of the list, so the list has to be generated first.
  std::optional<int> line =
      ListLine(c.args[0], c.game.hire_list.RowCount(), "the tavern list", &why);
  if (!line) return MadeAction::Usage(why);
  return MakeAction<HireAction>(c.game, *line);
}

MadeAction Join(VerbCall& c) {
  if (c.args.size() != 2) return MadeAction::Usage();
  // Both arguments are parsed before either is reported, with a reason each, so two bad values
  // give two lines in one message.
  std::string character_why, place_why;
  std::optional<int> character = CharacterLine(c.game, c.args[0], &character_why);
  std::optional<int> row = Place(c.args[1], &place_why);
  if (!character || !row) {
    return MadeAction::Usage(character_why +
                             (character_why.empty() || place_why.empty() ? "" : "\n") + place_why);
  }
  // The window's button on a taken place reads "撤退": that is leave's.
  if (!TeamRowEmpty(c.game, *row)) {
    return MadeAction::Usage("act: formation place " + Str(*row + 1) + " is taken by " +
                             ConstCharacterRow(c.game.battlefield, *row)["名称"] +
                             " (leave it first)");
  }
  return MakeAction<JoinOrLeaveAction>(c.game, *row, *character, false);
}

MadeAction Leave(VerbCall& c) {
  if (c.args.size() != 1) return MadeAction::Usage();
  std::string why;
  std::optional<int> row = Place(c.args[0], &why);
  if (!row) return MadeAction::Usage(why);
  // The window's button on an empty place reads "参战": that is join's.
  if (TeamRowEmpty(c.game, *row))
    return MadeAction::Usage("act: formation place " + Str(*row + 1) + " is empty");
  // Leaving names no reserve character: -1 fills the argument where Join passes the character's
  // row.
  return MakeAction<JoinOrLeaveAction>(c.game, *row, -1, false);
}

MadeAction Learn(VerbCall& c) {
  if (c.args.size() != 2) return MadeAction::Usage();
  std::string character_why, entry_why;
  std::optional<int> character = CharacterLine(c.game, c.args[0], &character_why);
  std::optional<int> entry = NumberFrom1(c.args[1], kSkillEntries, "a skill entry", &entry_why);
  if (!character || !entry) {
    return MadeAction::Usage(character_why +
                             (character_why.empty() || entry_why.empty() ? "" : "\n") + entry_why);
  }
  // Unlike a formation place, the entry goes on as typed, counted from 1.
  return MakeAction<SkillPointAction>(c.game, *character, false, *entry);
}

MadeAction Enter(VerbCall& c) {
  if (c.args.size() != 1) return MadeAction::Usage();
  constexpr int kBasicWorld = 0;
  std::string why;
  // The line is counted within the list of the same world that is handed to the action; a count
  // from another world's list would not fit it.
  std::optional<int> line =
      ListLine(c.args[0], static_cast<int>(LocationListLines(c.game, kBasicWorld).size()),
               "the location list", &why);
  if (!line) return MadeAction::Usage(why);
  return MakeAction<EnterLocationAction>(kBasicWorld, *line);
}

// The array has static storage, so the span WorldVerbs returns over it stays valid for the whole
// run.
constexpr std::array kVerbs = {
    Verb{"hire", "N", Hire},
    Verb{"join", "CHARACTER PLACE", Join},
    Verb{"leave", "PLACE", Leave},
    Verb{"dismiss", "CHARACTER", OnCharacter<DismissAction>},
    Verb{"rename", "CHARACTER", OnCharacter<RenameAction>},
    Verb{"learn", "CHARACTER ENTRY", Learn},
    Verb{"reset", "CHARACTER", OnCharacter<ResetSkillsAction>},
    Verb{"switch-picture", "CHARACTER", OnCharacter<SwitchFormAction>},
    Verb{"enter", "LOCATION", Enter},
};

}  // namespace

std::span<const Verb> WorldVerbs() { return kVerbs; }

}  // namespace tolvarn
