// The program folder as the subcommands read it: the same start-up steps as the
// game's window, with messages going to standard error instead of boxes.
#pragma once

#include <filesystem>
#include <ostream>

#include "model/game.h"
#include "persistence/save.h"

namespace tolvarn::cli {

// The folder tolvarn-cli runs from: where the game keeps its files.
std::filesystem::path ProgramFolder();

// Program config, data compendium, then the save with its version rules.
// False (after a message) when the game would close instead of starting. The
// data files must be present and well formed (DataFilesIntact) but may differ
// from the shipped ones, so that modders can try edited content. With
// kReadOnly (commands that only read) no file is moved, copied or removed.
bool LoadProgramFolder(Game& game, const std::filesystem::path& folder, std::ostream& err,
                       SaveAccess access = SaveAccess::kMayMoveFiles);

}  // namespace tolvarn::cli
