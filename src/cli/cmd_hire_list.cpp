#include "cli/cmd_hire_list.h"

#include <filesystem>
#include <system_error>

#include "model/grades.h"
#include "model/tables.h"
#include "persistence/data_files.h"
#include "persistence/files.h"
#include "persistence/program_config.h"
#include "persistence/save.h"
#include "world/tavern.h"

namespace tolvarn::cli {
namespace {

// The folder the program runs from: where the game keeps its files.
std::filesystem::path ProgramFolder() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path(ec) : exe.parent_path();
}

// What the game reads at start that the tavern depends on: the program config
// (the files' key), the class table, and the save (the sign-in date).
bool LoadForTavern(Game& game, const std::filesystem::path& folder, std::ostream& err) {
  game.folder = folder;
  ApplyProgramConfig(game, ReadProgramConfig(folder));
  for (std::string_view name : {kClassDataFile, kSkillDataFile}) {
    if (!std::filesystem::is_regular_file(GamePath(folder, name))) {
      err << kDataErrorMessage << "\n";
      return false;
    }
  }
  LoadDataCompendium(game);
  PendingSave pending = ReadPendingSave(folder, game.save_key_text);
  if (!pending.notice.empty()) err << pending.notice << "\n";
  if (LoadGame(game, pending.text).too_new) {
    err << kTooNewMessage << "\n";
    return false;
  }
  return true;
}

}  // namespace

std::string HireListLine(const Game& game, int row) {
  const Table& hire = game.hire_list;
  std::string line =
      Cell(hire, row, "名称") + "\t" + Cell(hire, row, "性别") + "\t" + Cell(hire, row, "能力值");
  for (const std::string& letter : GrowthLetters(Cell(hire, row, "能力值")))
    line += "\t" + (letter.empty() ? std::string("-") : letter);
  return line;
}

int RunHireList(const Args& args, std::ostream& out, std::ostream& err) {
  Args positionals = Positionals(args, {"--dir"});
  bool dir_without_value = !args.empty() && args.back() == "--dir";
  if (!positionals.empty() || dir_without_value) {
    err << "usage: tolvarn-cli " << kHireListUsage << "\n";
    return 1;
  }
  std::filesystem::path folder = Option(args, "--dir", "");
  if (folder.empty()) folder = ProgramFolder();
  if (!std::filesystem::is_directory(folder)) {
    err << "hire-list: no such folder: " << folder.string() << "\n";
    return 1;
  }
  Game game;
  if (!LoadForTavern(game, folder, err)) return 1;
  GenerateHireList(game);
  for (int r = 0; r < game.hire_list.RowCount(); ++r) out << HireListLine(game, r) << "\n";
  return 0;
}

}  // namespace tolvarn::cli
