/*
 * Submits the history, then builds and writes the main save in a loop that ends when a write
 * succeeds or the player declines another try.
 */
#include "shell/window_close.h"

#include <string>

#include "persistence/save.h"
#include "persistence/save_guard.h"
#include "shell/save_cycle.h"
#include "shell/save_reports.h"

namespace tolvarn {

bool WindowClose::SaveLast(SaveCycle& saves) {
  bool overwrite = false;
  // Written in order before the save the close waits for.
  saves.SubmitHistory();
  while (true) {
    BuiltSave save = saves.BuildFor(kMainSaveMode);
    // Each round builds a new save, as the last was moved away. The answer outlives the round:
    // after a yes to overwriting, a retry for some other failure still overwrites.
    save.overwrite_changed = overwrite;
    std::string file = save.file;
    WriteResult result = saves.SubmitAndWait(std::move(save), kSaveWait);
    if (result) {
      const std::string kept = saves.TakeKeptAside(file);
      if (!kept.empty()) dialogs_.Inform(KeptAsideMessage(file, kept));
      return true;
    }
    if (ChangedOnDisk(result)) {
      // Either answer leads to another round; a no just leaves overwrite false for it.
      overwrite = dialogs_.Ask(ChangedFileQuestion(file));
      const std::string told = saves.ChooseForChangedFile(kMainSaveMode, file, overwrite);
      if (!told.empty()) dialogs_.Inform(told);
      continue;
    }
    if (!dialogs_.Ask(CloseSaveQuestion(file, result.reason))) return false;
  }
}

}  // namespace tolvarn
