// The largest game a player keeps, for the save benchmarks: 26 reserve
// characters, nine team members with eight items each, 30 loose items; and a
// scratch folder that is removed afterwards.
#pragma once

#include <unistd.h>

#include <filesystem>
#include <string>

#include "model/game.h"
#include "model/tables.h"
#include "model/text.h"

namespace tolvarn::bench {

// The result holds 17 comma-separated fields, with the attack as the fifth. The same text fills a
// character's slot cell whole and, split at the commas, a row of loose items, so a name must not
// hold a comma.
inline std::string ItemText(const std::string& name, int attack) {
  return name + ",3,战士,0," + std::to_string(attack) + ",2,1,1,0,0,0,男,特效,,,77,1";
}

inline void SetCharacter(Table& t, int row, const std::string& name, int level, int slots) {
  SetCell(t, row, "名称", name);
  SetIntCell(t, row, "等级", level);
  SetCell(t, row, "职业", "战士");
  SetCell(t, row, "性别", "男");
  SetCell(t, row, "能力值", "12,11,10,9,8,7,6");
  SetCell(t, row, "技能等级", "3,2,1,0,5,5,5,5,5,5,0,0,0,0,0,0,0,0");
  SetIntCell(t, row, "经验", level * 1234);
  // The slot's column name goes in front of the owner's, so one character's items all differ in
  // name, and attack rises by one per slot. The count must stay within kSlotColumns.
  for (int i = 0; i < slots; ++i)
    SetCell(t, row, kSlotColumns[i], ItemText(std::string(kSlotColumns[i]) + name, level + i));
}

inline void FillFullGame(Game& game) {
  int c = game.classes.AppendRow();
  game.classes.SetRow(c, Split("战士,300,30,5,3,90,8,20,重击,,,,,", ","));
  // The remainder runs from 0 to 8, so the reserve mixes bare and fully equipped characters: 26 of
  // them carry 72 + 28 = 100 items.
  for (int i = 0; i < 26; ++i)
    SetCharacter(game.roster, game.roster.AppendRow(), "后备" + std::to_string(i), 10 + i, i % 9);
  for (int slot = 0; slot < kTeamRows; ++slot)
    SetCharacter(game.battlefield, slot, "队员" + std::to_string(slot), 60 + slot, 8);
  for (int i = 0; i < 30; ++i)
    game.items.SetRow(game.items.AppendRow(), Split(ItemText("宝物" + std::to_string(i), i), ","));
  SetInfoInt(game.info, kInfoCopper, 123456789);
  SetInfoInt(game.info, kInfoDiamonds, 4321);
  SetInfoInt(game.info, kInfoVersion, kClientVersion);
}

class ScratchFolder {
 public:
  // The process id keeps parallel runs apart. Within one process, folders alive together need
  // different tags, or the first one destroyed would delete the other's files.
  explicit ScratchFolder(const std::string& tag = "")
      : path_(std::filesystem::temp_directory_path() /
              ("tolvarn-bench-" + std::to_string(::getpid()) + tag)) {
    std::filesystem::create_directories(path_);
  }
  ~ScratchFolder() { std::filesystem::remove_all(path_); }
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

}  // namespace tolvarn::bench
