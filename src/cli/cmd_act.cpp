#include "cli/cmd_act.h"

#include <charconv>
#include <deque>
#include <filesystem>
#include <string>

#include "cli/program_folder.h"
#include "model/dialogs.h"
#include "model/game.h"
#include "persistence/save.h"

namespace tolvarn::cli {
namespace {

void ListActions(std::ostream& to) {
  to << "actions:\n";
  for (const ActVerb& verb : AllActVerbs()) to << "  " << verb.usage << "\n";
}

}  // namespace

void ActDialogs::Inform(const std::string& text) { err_ << text << "\n"; }

bool ActDialogs::Ask(const std::string& text) {
  err_ << text << (yes_ ? " (yes)" : " (no)") << "\n";
  return yes_;
}

std::optional<std::string> ActDialogs::AskText(const std::string& prompt, const std::string&) {
  if (inputs_.empty()) {
    // Nobody is left to answer: an action that would ask again stops here.
    abandoned_ = true;
    err_ << prompt << " (cancelled)\n";
    return std::nullopt;
  }
  std::string text = std::move(inputs_.front());
  inputs_.pop_front();
  err_ << prompt << " (" << text << ")\n";
  return text;
}

std::vector<ActVerb> AllActVerbs() {
  std::vector<ActVerb> verbs = EquipmentActVerbs();
  for (ActVerb& verb : EconomyActVerbs()) verbs.push_back(std::move(verb));
  for (ActVerb& verb : FamilyActVerbs()) verbs.push_back(std::move(verb));
  return verbs;
}

std::optional<int> ListLine(ActContext& context, const std::string& text, int line_count,
                            std::string_view list_name) {
  int line = 0;
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, line);
  if (ec != std::errc() || ptr != end || line < 1 || line > line_count) {
    context.err << "act: " << list_name << " has no line " << text << " (it has " << line_count
                << ")\n";
    return std::nullopt;
  }
  return line - 1;
}

namespace {

int Act(const ParsedArgs& args, std::ostream& out, std::ostream& err) {
  const std::string dir = args.Value("--dir");
  const Args& words = args.operands();  // the verb and its own arguments
  const std::vector<ActVerb> verbs = AllActVerbs();
  const ActVerb* verb = nullptr;
  for (const ActVerb& v : verbs) {
    if (v.name == words[0]) {
      verb = &v;
      break;
    }
  }
  if (!verb) return UsageError(ActCommand().spec, "no action " + words[0], err);
  if (!std::filesystem::is_directory(dir)) {
    err << "act: no such folder: " << dir << "\n";
    return kExitFailure;
  }

  // Held from before the save is read until it is written: nothing else
  // writes the folder in between.
  const std::optional<FolderLock> lock = LockForWriting(dir, "act", err);
  if (!lock) return kExitFailure;
  Game game;
  if (!LoadProgramFolder(game, dir, err)) return kExitFailure;
  const std::vector<std::string> inputs = args.Values("--input");
  ActDialogs dialogs(err, args.Has("--yes"), std::deque<std::string>(inputs.begin(), inputs.end()));
  const std::vector<std::string> verb_args(words.begin() + 1, words.end());
  ActContext context{game, dialogs, verb_args, err};
  std::optional<Outcome> outcome = verb->run(context);
  if (!outcome) {
    err << "usage: tolvarn-cli act --dir FOLDER [--yes] [--input TEXT]... " << verb->usage << "\n";
    return kExitUsage;
  }
  if (!outcome->changed) return kExitOk;
  if (WriteResult written = SaveGameNow(game, 1); !written) {
    err << "act: could not write " << kSaveFile << " (" << written.reason << ")\n";
    return kExitFailure;
  }
  out << "saved: " << kSaveFile << "\n";
  return kExitOk;
}

}  // namespace

Command ActCommand() {
  return {
      {.name = "act",
       .usage = kActUsage,
       .summary =
           "Does one of the player's actions on the save in FOLDER, by the same rules and with\n"
           "the same messages as the window, and writes the save when the action changed the\n"
           "game. Every text the game would show in a box goes to standard error; its\n"
           "questions are answered \"no\", or \"yes\" with --yes. Lines of the game's lists\n"
           "count from 1.",
       .options = {{.name = "--dir",
                    .value = "FOLDER",
                    .help = "the program folder holding the save (required)",
                    .required = true},
                   {.name = "--yes", .help = "answers every question of the game \"yes\""},
                   {.name = "--input",
                    .value = "TEXT",
                    .help = "the next text the game asks for (a name); may be repeated",
                    .repeatable = true,
                    .may_be_empty = true}},
       .operands = "ACTION ARGS",
       .min_operands = 1,
       .max_operands = kAnyNumber,
       .more_usage = ListActions},
      Act};
}

int RunAct(const Args& args, std::ostream& out, std::ostream& err) {
  return RunCommand(ActCommand(), args, out, err);
}

}  // namespace tolvarn::cli
