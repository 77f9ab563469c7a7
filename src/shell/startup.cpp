#include "shell/startup.h"

#include "model/text.h"
#include "persistence/program_config.h"
#include "persistence/settings.h"

namespace tolvarn {

StartupInputs ReadStartupInputs(Game& game) {
  ApplyProgramConfig(game, ReadProgramConfig(game));
  StartupInputs inputs;
  inputs.pending = ReadPendingSave(game.folder, game.save_key_text);
  inputs.history = ReadBattleHistory(game.folder);
  inputs.settings_text = ReadSettingsText(game.folder, game.save_key_text);
  inputs.guard = std::make_shared<SaveGuard>();
  for (int mode : {1, 2, 3}) inputs.guard->Watch(GamePath(game.folder, SaveFileName(mode)));
  return inputs;
}

std::string WindowCaption(int client_version) {
  return "Tolvarn" + Str(client_version / 10) + "." + Str(client_version % 10);
}

}  // namespace tolvarn
