#include "cli/program_folder.h"

#include <system_error>

#include "persistence/data_files.h"
#include "persistence/files.h"
#include "persistence/program_config.h"
#include "persistence/save.h"
#include "world/new_game.h"

namespace tolvarn::cli {

std::filesystem::path ProgramFolder() {
  std::error_code ec;
  std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  return ec ? std::filesystem::current_path(ec) : exe.parent_path();
}

bool LoadProgramFolder(Game& game, const std::filesystem::path& folder, std::ostream& err,
                       SaveAccess access) {
  game.folder = folder;
  ApplyProgramConfig(game, ReadProgramConfig(folder));
  if (!DataFilesIntact(folder, game.save_key_text)) {
    err << kDataErrorMessage << "\n";
    return false;
  }
  LoadDataCompendium(game);
  PendingSave pending = ReadPendingSave(folder, game.save_key_text, access);
  if (!pending.notice.empty()) err << pending.notice << "\n";
  if (LoadGame(game, pending.text).too_new) {
    err << kTooNewMessage << "\n";
    return false;
  }
  // Without a save a new game begins, as in the window.
  if (pending.text.empty()) StartNewGame(game);
  return true;
}

}  // namespace tolvarn::cli
