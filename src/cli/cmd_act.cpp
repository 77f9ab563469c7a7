#include "cli/cmd_act.h"

#include <charconv>
#include <deque>
#include <filesystem>
#include <memory>
#include <string>

#include "cli/cmd_fight.h"
#include "cli/program_folder.h"
#include "model/dialogs.h"
#include "model/game.h"
#include "nettime/http_get.h"
#include "persistence/battle_history_file.h"
#include "persistence/save.h"

namespace tolvarn::cli {
namespace {

struct ActArgs {
  std::string dir;
  bool yes = false;
  bool pickup = false;
  std::optional<uint32_t> seed;
  std::deque<std::string> inputs;
  std::vector<std::string> words;  // the verb and its own arguments
};

// Options may stand anywhere; an option this command does not know is a
// usage error rather than a verb's argument.
std::optional<ActArgs> ParseActArgs(const Args& args) {
  ActArgs parsed;
  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    if (a == "--dir" || a == "--input") {
      if (i + 1 >= args.size()) return std::nullopt;
      (a == "--dir" ? parsed.dir : parsed.inputs.emplace_back()) = args[++i];
    } else if (a == "--seed") {
      if (i + 1 >= args.size()) return std::nullopt;
      const std::string& text = args[++i];
      uint32_t seed = 0;
      const char* end = text.data() + text.size();
      auto [ptr, ec] = std::from_chars(text.data(), end, seed);
      if (ec != std::errc() || ptr != end) return std::nullopt;
      parsed.seed = seed;
    } else if (a == "--yes") {
      parsed.yes = true;
    } else if (a == "--pickup") {
      parsed.pickup = true;
    } else if (a.rfind("--", 0) == 0) {
      return std::nullopt;
    } else {
      parsed.words.push_back(a);
    }
  }
  if (parsed.dir.empty() || parsed.words.empty()) return std::nullopt;
  return parsed;
}

int Usage(std::ostream& err) {
  err << "usage: tolvarn-cli " << kActUsage << "\nactions:\n";
  for (const Verb& verb : AllVerbs()) err << "  " << VerbUsage(verb) << "\n";
  return 1;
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

int RunAct(const Args& args, std::ostream& out, std::ostream& err) {
  // --help lists the actions, as a usage error does, but is no error.
  if (args.size() == 1 && args[0] == "--help") return Usage(err) - 1;
  std::optional<ActArgs> parsed = ParseActArgs(args);
  if (!parsed) return Usage(err);
  const Verb* verb = FindVerb(parsed->words[0]);
  if (!verb) {
    err << "act: no action " << parsed->words[0] << "\n";
    return Usage(err);
  }
  if (!std::filesystem::is_directory(parsed->dir)) {
    err << "act: no such folder: " << parsed->dir << "\n";
    return 1;
  }

  // Held from before the save is read until it is written: nothing else
  // writes the folder in between.
  const std::optional<FolderLock> lock = LockForWriting(parsed->dir, "act", err);
  if (!lock) return 1;
  Game game;
  if (!LoadProgramFolder(game, parsed->dir, err)) return 1;
  // A battle an action begins is fought alone, as fight fights one.
  game.options.auto_continue = false;
  game.options.show_effects = false;
  game.options.auto_pickup = parsed->pickup;
  if (parsed->seed) {
    game.clock = std::make_shared<SeededClock>(*parsed->seed);
    game.rng.Seed(*parsed->seed);
  }
  ActDialogs dialogs(err, parsed->yes, std::move(parsed->inputs));
  const std::vector<std::string> verb_args(parsed->words.begin() + 1, parsed->words.end());
  // One client for the process: tolvarn-cli runs one verb and ends.
  const std::unique_ptr<HttpGet> http = MakeSystemHttpGet();
  std::optional<Outcome> outcome = RunVerb(*verb, verb_args, game, dialogs, *http, out, err);
  if (!outcome) {
    err << "usage: tolvarn-cli act --dir FOLDER [--yes] [--input TEXT]... " << VerbUsage(*verb)
        << "\n";
    return 1;
  }
  if (!outcome->changed) return 0;
  if (WriteResult written = SaveGameNow(game, 1); !written) {
    err << "act: could not write " << kSaveFile << " (" << written.reason << ")\n";
    return 1;
  }
  out << "saved: " << kSaveFile << "\n";
  // The battle history and the diamonds' figures go with the save (on standard
  // error only when they fail: the output lines stay as they were).
  if (WriteResult written = WriteBattleHistoryNow(game.folder, game.history); !written)
    err << "act: could not write " << kHistoryFile << " (" << written.reason << ")\n";
  return 0;
}

}  // namespace tolvarn::cli
