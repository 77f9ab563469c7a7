// A game folder the cli tests run on: the build's shipped data files and a
// save with one fresh recruit (level 1, growth 0) at team place 5.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "model/game.h"
#include "model/tables.h"
#include "persistence/data_files.h"
#include "persistence/files.h"
#include "persistence/save.h"

namespace tolvarn::testing {

// Fills folder (made if missing) from program's data files; false when the
// save could not be written.
inline bool MakeRecruitFolder(const std::filesystem::path& program,
                              const std::filesystem::path& folder) {
  std::filesystem::create_directories(folder);
  for (std::string_view name : {kClassDataFile, kSkillDataFile, kContentDataFile})
    std::filesystem::copy_file(GamePath(program, name), GamePath(folder, name));
  Game game;
  game.folder = folder;
  LoadDataCompendium(game);
  if (game.classes.RowCount() <= 8) return false;
  SetCell(game.battlefield, 4, "名称", "新兵");
  SetCell(game.battlefield, 4, "等级", "1");
  SetCell(game.battlefield, 4, "职业", Cell(game.classes, 3, "职业"));
  SetCell(game.battlefield, 4, "性别", "男");
  SetCell(game.battlefield, 4, "能力值", "0,0,0,0,0,0,0");
  SetCell(game.battlefield, 4, "技能等级", std::string(kFreshSkillLevels));
  SetInfo(game.info, kInfoVersion, "13");
  return static_cast<bool>(SaveGameNow(game, 1));
}

}  // namespace tolvarn::testing
