/*
 * Runs one player action on a saved game from the command line. Act finds the verb, locks and
 * loads the folder, sets the game's options, and hands over to RunVerb. It then writes the save
 * and the battle history if the outcome says the game changed. ActCommand declares the options and
 * operands that Act reads, so the two have to be changed together.
 */
#include "cli/cmd_act.h"

#include <cstdint>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "cli/cmd_fight.h"
#include "cli/program_folder.h"
#include "cli/terminal_dialogs.h"
#include "model/dialogs.h"
#include "model/game.h"
#include "nettime/http_get.h"
#include "persistence/battle_history_file.h"
#include "persistence/files.h"
#include "persistence/save.h"

namespace tolvarn::cli {
namespace {

void ListActions(std::ostream& to) {
  to << "actions:\n";
  for (const Verb& verb : AllVerbs()) to << "  " << VerbUsage(verb) << "\n";
}

int Act(const ParsedArgs& args, std::ostream& out, std::ostream& err) {
  const std::filesystem::path dir = PathOfUtf8(args.Value("--dir"));
  const Args& words = args.operands();  // the verb and its own arguments
  // Reading words[0] relies on min_operands = 1 in ActCommand. The verb is looked up before the
  // folder is touched, so a mistyped name costs no lock and no load.
  const Verb* verb = FindVerb(words[0]);
  if (!verb) return UsageError(ActCommand().form, "no action " + words[0], err);
  if (!std::filesystem::is_directory(dir)) {
    err << "act: no such folder: " << Utf8OfPath(dir) << "\n";
    return kExitFailure;
  }

  // Held from before the save is read until it is written: nothing else
  // writes the folder in between.
  const std::optional<FolderLock> lock = LockForWriting(dir, "act", err);
  // The lock is a local of Act, so it is held until the function returns, past the writing of the
  // history as well.
  if (!lock) return kExitFailure;
  Game game;
  if (!LoadProgramFolder(game, dir, err)) return kExitFailure;
  // A battle an action begins is fought alone, as fight fights one.
  game.options.auto_continue = false;
  game.options.show_effects = false;
  game.options.auto_pickup = args.Has("--pickup");
  // The clock is replaced as well as the generator seeded, because line picks in battle reseed
  // from the clock; seeding the generator alone would not make a battle repeatable. The option's
  // declared range is that of uint32_t, so the cast loses nothing.
  if (args.Has("--seed")) {
    const auto seed = static_cast<uint32_t>(args.Number("--seed", 0));
    game.clock = std::make_shared<SeededClock>(seed);
    game.rng.Seed(seed);
  }
  const std::vector<std::string> inputs = args.Values("--input");
  TerminalDialogs dialogs(err, args.Has("--yes"),
                          std::deque<std::string>(inputs.begin(), inputs.end()));
  const std::vector<std::string> verb_args(words.begin() + 1, words.end());
  // One client for the process: tolvarn-cli runs one verb and ends.
  const std::unique_ptr<HttpGet> http = MakeSystemHttpGet();
  // The verb's own name has been removed by now: "equip 2 5" arrives as "2" and "5".
  std::optional<Outcome> outcome = RunVerb(*verb, verb_args, game, dialogs, *http, out, err);
  // A usage error leaves before anything is saved. The usage line shows this verb's own arguments
  // rather than the whole list of actions.
  if (!outcome) {
    err << "usage: tolvarn-cli act --dir FOLDER [--yes] [--input TEXT]... " << VerbUsage(*verb)
        << "\n";
    return kExitUsage;
  }
  // An action that changed nothing, such as one the rules refused, is not a failure: the status is
  // 0 and the files are left as they were.
  if (!outcome->changed) return kExitOk;
  // The save goes first and its failure ends the command, so a history is not written for a save
  // that was not. A failed history write below is reported but keeps status 0, since the save is
  // already on disk.
  if (WriteResult written = SaveGameNow(game, 1); !written) {
    err << "act: could not write " << kSaveFile << " (" << written.reason << ")\n";
    return kExitFailure;
  }
  out << "saved: " << kSaveFile << "\n";
  // The battle history and the diamonds' figures go with the save (on standard
  // error only when they fail: the output lines stay as they were).
  if (WriteResult written = WriteBattleHistoryNow(game.folder, game.history); !written)
    err << "act: could not write " << kHistoryFile << " (" << written.reason << ")\n";
  return kExitOk;
}

}  // namespace

// Builds the declaration anew on each call; Act also uses its form to report an unknown action.
// ListActions adds the verbs to the usage text, so a new verb shows up there without a change
// here.
Command ActCommand() {
  return {
      {.name = "act",
       .usage = kActUsage,
       .summary =
           "Does one of the player's actions on the save in FOLDER, by the same rules and with\n"
           "the same messages as the window, and writes the save when the action changed the\n"
           "game. Every text the game would show in a box goes to standard error; its\n"
           "questions are answered \"no\", or \"yes\" with --yes. Lines of the game's lists\n"
           "count from 1. A battle an action begins is fought to its end and told as fight\n"
           "tells one.",
       .options = {{.name = "--dir",
                    .value = "FOLDER",
                    .help = "the program folder holding the save (required)",
                    .required = true},
                   {.name = "--yes", .help = "answers every question of the game \"yes\""},
                   {.name = "--input",
                    .value = "TEXT",
                    .help = "the next text the game asks for (a name); may be repeated",
                    .repeatable = true,
                    .may_be_empty = true},
                   {.name = "--seed",
                    .value = "S",
                    .help = "makes a battle the action begins repeatable: 0 to 4294967295",
                    .number = NumberRange{0, UINT32_MAX}},
                   {.name = "--pickup", .help = "keeps an item such a battle drops"}},
       .operands = "ACTION ARGS",
       .min_operands = 1,
       .max_operands = kAnyNumber,
       .more_usage = ListActions},
      Act};
}

// Goes through RunCommand like the main program, so the arguments are handled by the same
// declaration.
int RunAct(const Args& args, std::ostream& out, std::ostream& err) {
  return RunCommand(ActCommand(), args, out, err);
}

}  // namespace tolvarn::cli
