#include "cli/cmd_hire_list.h"

#include <filesystem>

#include "cli/program_folder.h"
#include "model/grades.h"
#include "model/tables.h"
#include "world/tavern.h"

namespace tolvarn::cli {

std::string HireListLine(const Game& game, int row) {
  const Table& hire = game.hire_list;
  std::string line =
      Cell(hire, row, "名称") + "\t" + Cell(hire, row, "性别") + "\t" + Cell(hire, row, "能力值");
  for (const std::string& letter : GrowthLetters(Cell(hire, row, "能力值")))
    line += "\t" + (letter.empty() ? std::string("-") : letter);
  return line;
}

namespace {

int HireList(const ParsedArgs& args, std::ostream& out, std::ostream& err) {
  std::filesystem::path folder = args.Value("--dir");
  // The game's own folder may not exist yet (an installed game never
  // started): it holds a new game. A folder named on the line must exist.
  const bool named = !folder.empty();
  if (!named) folder = ProgramFolder();
  if (folder.empty()) {
    err << "hire-list: no home folder to find the game's files in (set HOME or use --dir)\n";
    return 1;
  }
  if (named && !std::filesystem::is_directory(folder)) {
    err << "hire-list: no such folder: " << folder.string() << "\n";
    return 1;
  }
  Game game;
  // A listing only reads: a damaged save stays where it is.
  if (!LoadProgramFolder(game, folder, err, SaveAccess::kReadOnly)) return 1;
  GenerateHireList(game);
  for (int r = 0; r < game.hire_list.RowCount(); ++r) out << HireListLine(game, r) << "\n";
  return 0;
}

}  // namespace

Command HireListCommand() {
  return {{.name = "hire-list",
           .usage = kHireListUsage,
           .summary =
               "Prints the eight recruits the tavern offers today for the save in FOLDER, one a\n"
               "line, computed by the tavern's own code.",
           .options = {{.name = "--dir",
                        .value = "FOLDER",
                        .help = "the program folder (default: the game's own: a portable\n"
                                "game's, else the user data folder)"}}},
          HireList};
}

int RunHireList(const Args& args, std::ostream& out, std::ostream& err) {
  return RunCommand(HireListCommand(), args, out, err);
}

}  // namespace tolvarn::cli
