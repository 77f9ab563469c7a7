/*
 * Moves one game between a program folder and a single save file. Both directions settle their
 * paths first and load the folder's game before they deal with FILE. Export loads read-only and
 * writes that game out; import takes the folder's lock, checks FILE, swaps the game in memory and
 * saves it last. A step that fails ends the command with 1, so the later steps do not run.
 */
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
std::optional<CarryArgs> CarryArgsOf(const ParsedArgs& args, const char* command,
                                     std::ostream& err) {
  CarryArgs parsed;
  // Indexing operand 0 relies on min_operands = 1 in both command forms below.
  parsed.file = PathOfUtf8(args.operands()[0]);
  parsed.folder = PathOfUtf8(args.Value("--dir"));
  // An empty --dir counts as none given. ProgramFolder can come back empty too, which is why the
  // same test follows twice.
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

int Export(const ParsedArgs& args, std::ostream& out, std::ostream& err) {
  std::optional<CarryArgs> parsed = CarryArgsOf(args, "export", err);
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

int Import(const ParsedArgs& args, std::ostream& out, std::ostream& err) {
  std::optional<CarryArgs> parsed = CarryArgsOf(args, "import", err);
  if (!parsed) return 1;
  // Held from before the save is read until the imported one is written.
  const std::optional<FolderLock> lock = LockForWriting(parsed->folder, "import", err);
  if (!lock) return 1;
  Game game;
  // Unlike export, no read-only access is asked for: the lock is already held.
  if (!LoadProgramFolder(game, parsed->folder, err)) return 1;
  // Checked before anything is replaced, so a refused FILE ends the import before ApplyImport
  // runs.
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
  // Printed before the save is attempted, so the backup's name is already reported if the write
  // fails.
  out << "kept: " << result.kept << "\n";
  // The imported game is written to the folder's save only here. On failure the message names the
  // backup again, because the replaced game is to be found there.
  if (WriteResult written = SaveGameNow(game, 1); !written) {
    err << "import: could not write " << kSaveFile << " (" << written.reason
        << "); the game replaced is in " << result.kept << "\n";
    return 1;
  }
  out << "saved: " << kSaveFile << "\n";
  return 0;
}

// Shared by both forms; it is not marked required because CarryArgsOf supplies the fallback.
constexpr OptionForm kFolderOption = {
    .name = "--dir",
    .value = "FOLDER",
    .help =
        "the program folder (default: the game's own: a portable\n"
        "game's, else the user data folder)"};

}  // namespace

Command ExportCommand() {
  return {{.name = "export",
           .usage = kExportUsage,
           .summary = "Writes the game of FOLDER to FILE as a save to carry to another folder or\n"
                      "machine; the folder is only read.",
           .options = {kFolderOption},
           .operands = "FILE",
           .min_operands = 1,
           .max_operands = 1},
          Export};
}

Command ImportCommand() {
  return {{.name = "import",
           .usage = kImportUsage,
           .summary = "Replaces the game of FOLDER with the save FILE, checked as a start reads a\n"
                      "save; the game it replaces is kept in backups/ first.",
           .options = {kFolderOption},
           .operands = "FILE",
           .min_operands = 1,
           .max_operands = 1},
          Import};
}

int RunExport(const Args& args, std::ostream& out, std::ostream& err) {
  return RunCommand(ExportCommand(), args, out, err);
}

int RunImport(const Args& args, std::ostream& out, std::ostream& err) {
  return RunCommand(ImportCommand(), args, out, err);
}

}  // namespace tolvarn::cli
