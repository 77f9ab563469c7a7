#include "world/open_game.h"

#include <utility>

#include "persistence/battle_history_file.h"
#include "persistence/data_files.h"
#include "persistence/files.h"
#include "persistence/program_config.h"
#include "persistence/settings.h"
#include "world/new_game.h"

namespace tolvarn {

std::vector<std::string> OpenedGame::Notices() const {
  std::vector<std::string> notices;
  for (const std::string* notice : {&save_notice, &history_notice})
    if (!notice->empty()) notices.push_back(*notice);
  return notices;
}

OpenedGame OpenGame(Game& game, const GameFolders& folders, const OpenGameOptions& options) {
  OpenedGame opened;
  game.folder = folders.folder;
  game.read_only_folder = folders.read_only;
  ApplyProgramConfig(game, ReadProgramConfig(game));
  // The values a save of privileged mode changes; everyone else plays with these.
  game.battle_tick_delay = kBattleTickDelayMs;
  game.drop_chance = kDropChancePercent;
  game.client_version = kClientVersion;

  // The data files come before anything of the player's is read: a game that
  // cannot start moves no damaged save aside unseen.
  const bool intact = LoadIntactDataCompendium(game);
  if (!intact || (options.shipped_data_total &&
                  DataFilesTotal(game.ReadOnlyFolder()) != *options.shipped_data_total)) {
    opened.fatal = std::string(kDataErrorMessage);
    return opened;
  }

  PendingSave pending = ReadPendingSave(game.folder, game.save_key_text, options.access);
  opened.save_notice = std::move(pending.notice);
  const LoadResult loaded = LoadGame(game, pending.text);
  if (loaded.too_new) {
    opened.fatal = std::string(kTooNewMessage);
    return opened;
  }
  opened.new_game = loaded.new_game;
  opened.privileged = loaded.privileged;

  // The history is the game's own file: a damaged one is told, never fatal.
  // It comes before the new game's gift, so that it counts the gift's diamonds.
  HistoryRead history = ReadBattleHistory(game.folder, options.access);
  opened.history_notice = std::move(history.notice);
  game.history = std::move(history.history);
  if (opened.new_game) StartNewGame(game);

  opened.settings_text = ReadSettingsText(game.folder, game.save_key_text);
  // Once reading has moved whatever it had to move aside.
  for (int mode : {1, 2, 3}) opened.guard->Watch(GamePath(game.folder, SaveFileName(mode)));
  return opened;
}

}  // namespace tolvarn
