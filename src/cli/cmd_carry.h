// tolvarn-cli export / import: a save a player carries to another folder or
// machine, with the window's rules (persistence/save_transfer.h).
#pragma once

#include <ostream>

#include "cli/cli.h"
#include "cli/commands.h"

namespace tolvarn::cli {

inline constexpr char kExportUsage[] =
    "export FILE [--dir FOLDER]   write the folder's game to FILE as a save to carry";
inline constexpr char kImportUsage[] =
    "import FILE [--dir FOLDER]   replace the folder's game with the save FILE (the game "
    "replaced is kept in backups/)";

// export reads only (no lock, nothing moved); import takes the folder's lock,
// checks FILE as a start reads a save, keeps the game it replaces as
// backups/<date>-导入前.edb and saves the imported game as Tolvarn.edb.
Command ExportCommand();
Command ImportCommand();
int RunExport(const Args& args, std::ostream& out, std::ostream& err);
int RunImport(const Args& args, std::ostream& out, std::ostream& err);

}  // namespace tolvarn::cli
