/*
 * Joins the rule libraries' verb tables into one list and runs a verb picked from it. RunVerb lets
 * the verb build its action from the arguments, performs that action, and fights out a battle it
 * began before returning the outcome.
 */
#include "cli/act.h"

#include "battle/battle_totals.h"
#include "cli/cmd_fight.h"
#include "economy/verbs.h"
#include "equipment/verbs.h"
#include "family/verbs.h"
#include "nettime/time_sources.h"
#include "persistence/program_config.h"
#include "world/verbs.h"

namespace tolvarn::cli {

// Built on the first call and left unchanged afterwards, so the pointers FindVerb returns stay
// valid.
const std::vector<Verb>& AllVerbs() {
  static const std::vector<Verb> verbs = [] {
    std::vector<Verb> all;
    for (std::span<const Verb> table :
         {EquipmentVerbs(), EconomyVerbs(), FamilyVerbs(), WorldVerbs()})
      all.insert(all.end(), table.begin(), table.end());
    return all;
  }();
  return verbs;
}

// Should two tables share a name, the one joined earlier wins.
const Verb* FindVerb(std::string_view name) {
  for (const Verb& verb : AllVerbs())
    if (verb.name == name) return &verb;
  return nullptr;
}

std::string VerbUsage(const Verb& verb) {
  std::string usage(verb.name);
  if (!verb.args.empty()) usage += " " + std::string(verb.args);
  return usage;
}

std::optional<Outcome> RunVerb(const Verb& verb, const std::vector<std::string>& args, Game& game,
                               Dialogs& dialogs, HttpGet& http, std::ostream& out,
                               std::ostream& err) {
  // The time is passed as a function, so the configuration is read and the network asked when the
  // verb calls it, not for every verb.
  VerbCall call{game, args,
                [&game, &http] { return NetworkTime(http, ReadProgramConfig(game).time_sources); }};
  MadeAction made = verb.make(call);
  if (!made.action) {
    if (!made.usage_error.empty()) err << made.usage_error << "\n";
    return std::nullopt;
  }
  // Noted before the action runs, so that a battle already under way is not mistaken for one this
  // action began.
  const bool was_running = game.battle_running;
  Outcome outcome = Perform(game, dialogs, *made.action);
  if (!outcome.changed && !made.silent_refusal.empty()) err << made.silent_refusal << "\n";
  if (game.battle_running && !was_running) {
    // The map's double-click began a battle: it is fought as the window's
    // timer would fight it, and told as fight tells one battle.
    const int location = game.current_location;
    const FightRecord record = FightToTheEnd(game, dialogs, /*record=*/true);
    BattleTotals totals;
    totals.Add(record.summary, game.battlefield);
    out << FightLine(1, record) << "\n" << FightSummaryLine(location, totals) << "\n";
  }
  return outcome;
}

}  // namespace tolvarn::cli
