#include "cli/cmd_carry.h"

#include <ctime>
#include <filesystem>
#include <optional>

#include "cli/program_folder.h"
#include "model/game.h"
#include "persistence/files.h"
#include "persistence/save.h"
#include "persistence/save_transfer.h"

namespace tolvarn::cli {
namespace {

struct CarryArgs {
  std::filesystem::path file;
  std::filesystem::path folder;
};

// FILE and an optional --dir; the folder must exist (without --dir: the game's own).
std::optional<CarryArgs> ParseCarryArgs(const Args& args, const char* command, const char* usage,
                                        std::ostream& err) {
  const Args positionals = Positionals(args, {"--dir"});
  const bool dir_without_value = !args.empty() && args.back() == "--dir";
  bool unknown = false;
  for (std::size_t i = 0; i < args.size(); ++i) {
    if (args[i] == "--dir") {
      ++i;
    } else if (args[i].rfind("--", 0) == 0) {
      unknown = true;
    }
  }
  if (positionals.size() != 1 || dir_without_value || unknown) {
    err << "usage: tolvarn-cli " << usage << "\n";
    return std::nullopt;
  }
  CarryArgs parsed;
  parsed.file = PathOfUtf8(positionals[0]);
  parsed.folder = PathOfUtf8(Option(args, "--dir", ""));
  if (parsed.folder.empty()) parsed.folder = ProgramFolder();
  if (parsed.folder.empty()) {
    err << command << ": no home folder to find the game's files in (set HOME or use --dir)\n";
    return std::nullopt;
  }
  if (!std::filesystem::is_directory(parsed.folder)) {
    err << command << ": no such folder: " << Utf8OfPath(parsed.folder) << "\n";
    return std::nullopt;
  }
  return parsed;
}

}  // namespace

int RunExport(const Args& args, std::ostream& out, std::ostream& err) {
  std::optional<CarryArgs> parsed = ParseCarryArgs(args, "export", kExportUsage, err);
  if (!parsed) return 1;
  Game game;
  // Reading only: a damaged save stays where it is.
  if (!LoadProgramFolder(game, parsed->folder, err, SaveAccess::kReadOnly)) return 1;
  if (WriteResult written = ExportSave(game, parsed->file); !written) {
    err << ExportFailedMessage(parsed->file, written.reason) << "\n";
    return 1;
  }
  out << "exported: " << Utf8OfPath(parsed->file) << "\n";
  return 0;
}

int RunImport(const Args& args, std::ostream& out, std::ostream& err) {
  std::optional<CarryArgs> parsed = ParseCarryArgs(args, "import", kImportUsage, err);
  if (!parsed) return 1;
  // Held from before the save is read until the imported one is written.
  const std::optional<FolderLock> lock = LockForWriting(parsed->folder, "import", err);
  if (!lock) return 1;
  Game game;
  if (!LoadProgramFolder(game, parsed->folder, err)) return 1;
  const CheckedImport checked = CheckImportedSave(game, parsed->file);
  if (!checked.refusal.empty()) {
    err << checked.refusal << "\n";
    return 1;
  }
  const ImportResult result = ApplyImport(game, checked, std::time(nullptr));
  if (!result.refusal.empty()) {
    err << result.refusal << "\n";
    return 1;
  }
  out << "kept: " << result.kept << "\n";
  if (WriteResult written = SaveGameNow(game, 1); !written) {
    err << "import: could not write " << kSaveFile << " (" << written.reason
        << "); the game replaced is in " << result.kept << "\n";
    return 1;
  }
  out << "saved: " << kSaveFile << "\n";
  return 0;
}

}  // namespace tolvarn::cli
