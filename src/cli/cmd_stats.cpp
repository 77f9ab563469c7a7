/*
 * Prints the lifetime battle figures of one folder, as labelled text or as CSV. Stats picks the
 * folder, reads the history without write access and hands its stats to one of two formatters,
 * StatsLines or StatsCsvLines. Both are pure functions from the stats to a list of lines without
 * line ends; Stats adds those and writes to out, while errors and notices go to err. A figure
 * added to one format has to be added to the other by hand, since they share only small helpers.
 */
#include "cli/cmd_stats.h"

#include <filesystem>

#include "cli/program_folder.h"
#include "persistence/battle_history_file.h"

namespace tolvarn::cli {
namespace {

std::string N(int64_t value) { return std::to_string(value); }

// A CSV field: quoted when it holds a comma, a quote or a line break.
std::string Csv(const std::string& text) {
  // Plain text goes through unchanged. Otherwise the field is wrapped in quotes and each inner
  // quote is doubled, so a"b becomes "a""b" and a reader still sees one field.
  if (text.find_first_of(",\"\r\n") == std::string::npos) return text;
  std::string quoted = "\"";
  for (char c : text) {
    if (c == '"') quoted += '"';
    quoted += c;
  }
  return quoted + "\"";
}

std::string Totals(const LocationTotals& t) {
  return "fought=" + N(t.fought) + " won=" + N(t.won) + " lost=" + N(t.lost) + " fled=" + N(t.fled);
}

}  // namespace

std::vector<std::string> StatsLines(const LifetimeStats& s) {
  std::vector<std::string> lines;
  lines.push_back("battles: " + Totals(s.Overall()) + " length_ms=" + N(s.length_ms));
  // The line is printed even without a drop, as "best_drop: -". The CSV leaves its row out
  // instead.
  lines.push_back(s.best_drop.empty() ? "best_drop: -"
                                      : "best_drop: " + s.best_drop + " location=" +
                                            N(s.best_drop_location) + " when=" + s.best_drop_when);
  for (const auto& [location, t] : s.locations)
    lines.push_back("location " + N(location) + ": " + Totals(t));
  for (const auto& [name, t] : s.members)
    lines.push_back("member " + name + ": battles=" + N(t.battles) + " won=" + N(t.won) +
                    " dealt=" + N(t.dealt) + " taken=" + N(t.taken) + " healed=" + N(t.healed) +
                    " kills=" + N(t.kills) + " falls=" + N(t.falls) +
                    " experience=" + N(t.experience) + " level_ups=" + N(t.level_ups));
  for (const auto& [source, amount] : s.diamonds_gained)
    lines.push_back("diamonds gained " + source + ": " + N(amount));
  for (const auto& [sink, amount] : s.diamonds_spent)
    lines.push_back("diamonds spent " + sink + ": " + N(amount));
  return lines;
}

// Every row shares the header's 17 columns, so it needs 16 commas outside quotes. Columns that
// don't apply to a kind stay empty, and the runs of commas keep the later values in place. A new
// column means changing the header and the comma runs of all row kinds.
std::vector<std::string> StatsCsvLines(const LifetimeStats& s) {
  std::vector<std::string> lines = {
      "kind,name,location,battles,won,lost,fled,dealt,taken,healed,kills,falls,experience,"
      "level_ups,diamonds,length_ms,when"};
  const LocationTotals all = s.Overall();
  // Fled is column 7 and length_ms column 16, so nine commas stand between them; the last comma
  // leaves "when" empty.
  lines.push_back("total,,," + N(all.fought) + "," + N(all.won) + "," + N(all.lost) + "," +
                  N(all.fled) + ",,,,,,,,," + N(s.length_ms) + ",");
  if (!s.best_drop.empty())
    lines.push_back("best_drop," + Csv(s.best_drop) + "," + N(s.best_drop_location) +
                    ",,,,,,,,,,,,,," + Csv(s.best_drop_when));
  for (const auto& [location, t] : s.locations)
    lines.push_back("location,," + N(location) + "," + N(t.fought) + "," + N(t.won) + "," +
                    N(t.lost) + "," + N(t.fled) + ",,,,,,,,,,");
  // A member has no location, lost or fled figure: the two commas after the name skip column 3,
  // and the three after won skip columns 6 and 7.
  for (const auto& [name, t] : s.members)
    lines.push_back("member," + Csv(name) + ",," + N(t.battles) + "," + N(t.won) + ",,," +
                    N(t.dealt) + "," + N(t.taken) + "," + N(t.healed) + "," + N(t.kills) + "," +
                    N(t.falls) + "," + N(t.experience) + "," + N(t.level_ups) + ",,,");
  for (const auto& [source, amount] : s.diamonds_gained)
    lines.push_back("diamonds_gained," + Csv(source) + ",,,,,,,,,,,,," + N(amount) + ",,");
  for (const auto& [sink, amount] : s.diamonds_spent)
    lines.push_back("diamonds_spent," + Csv(sink) + ",,,,,,,,,,,,," + N(amount) + ",,");
  return lines;
}

namespace {

int Stats(const ParsedArgs& args, std::ostream& out, std::ostream& err) {
  const bool csv = args.Has("--csv");
  std::filesystem::path folder = args.Value("--dir");
  const bool named = !folder.empty();
  if (!named) folder = ProgramFolder();
  // The default folder has to exist too, not just a named one. When no default was found the path
  // is empty, and the message ends after its colon.
  if (folder.empty() || !std::filesystem::is_directory(folder)) {
    err << "stats: no such folder: " << folder.string() << "\n";
    return 1;
  }
  // Only reads: a damaged file is told and left where it is.
  HistoryRead read = ReadBattleHistory(folder, SaveAccess::kReadOnly);
  // A notice does not stop the command: the figures that were read are still printed and the exit
  // code stays 0. On err it cannot mix with CSV sent to a file.
  if (!read.notice.empty()) err << read.notice << "\n";
  for (const std::string& line :
       csv ? StatsCsvLines(read.history.stats) : StatsLines(read.history.stats))
    out << line << "\n";
  return 0;
}

}  // namespace

Command StatsCommand() {
  return {
      {.name = "stats",
       .usage = kStatsUsage,
       .summary = "Prints the lifetime figures of the battle history of FOLDER, as the window's\n"
                  "统计 view shows them: per location and per character, the best drop, the\n"
                  "diamonds by source and sink.",
       .options = {{.name = "--dir",
                    .value = "FOLDER",
                    .help = "the program folder (default: the game's own: a portable\n"
                            "game's, else the user data folder)"},
                   {.name = "--csv", .help = "the figures as CSV, with a header line"}}},
      Stats};
}

int RunStats(const Args& args, std::ostream& out, std::ostream& err) {
  return RunCommand(StatsCommand(), args, out, err);
}

}  // namespace tolvarn::cli
