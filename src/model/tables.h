// The game's state tables: their exact headers and their start contents.
#pragma once

#include <array>
#include <string_view>

#include "model/table.h"

namespace tolvarn {

// The 22 columns of a mercenary (CharacterRecord).
inline constexpr std::array<std::string_view, 22> kCharacterColumns = {
    "名称",   "等级",     "职业", "血量", "攻击", "防御", "暴击", "命中", "闪避", "速度", "性别",
    "能力值", "技能等级", "经验", "武器", "衣服", "帽子", "护腕", "鞋子", "腰带", "戒指", "项链"};
// The columns a battle adds after the record.
inline constexpr std::array<std::string_view, 5> kBattleColumns = {"当前血量", "进攻进度条",
                                                                   "战场属性", "BUFF", "DEBUFF"};
// The eight equipment slots, in their fixed order.
inline constexpr std::array<std::string_view, 8> kSlotColumns = {"武器", "衣服", "帽子", "护腕",
                                                                 "鞋子", "腰带", "戒指", "项链"};
// The seven base stats, in the order of the class table and of 能力值.
inline constexpr std::array<std::string_view, 7> kBaseStats = {"血量", "攻击", "防御", "暴击",
                                                               "命中", "闪避", "速度"};
// The 15 persistent fields of a character line in the save.
inline constexpr std::array<std::string_view, 15> kSavedCharacterFields = {
    "名称", "等级", "职业", "性别", "能力值", "技能等级", "经验", "武器",
    "衣服", "帽子", "护腕", "鞋子", "腰带",   "戒指",     "项链"};
inline constexpr std::array<std::string_view, 17> kItemColumns = {
    "名称",   "等级",     "职业", "血量", "攻击",  "防御",  "命中", "闪避", "速度",
    "暴击率", "暴击伤害", "性别", "特效", "特效2", "特效3", "人品", "强化"};
inline constexpr std::array<std::string_view, 14> kClassColumns = {
    "职业", "血量",  "攻击",  "防御",  "暴击",  "命中",  "闪避",
    "速度", "技能5", "技能6", "技能7", "技能8", "技能9", "技能10"};
inline constexpr std::array<std::string_view, 9> kSkillColumns = {
    "名称",     "发动几率", "几率增幅", "技能区域", "攻击方式",
    "等级伤害", "伤害增幅", "技能特效", "技能效果"};

inline constexpr int kBattlefieldRows = 18;  // 0-8 the player's slots, 9-17 the enemy's
inline constexpr int kTeamRows = 9;
inline constexpr int kSpriteRows = 27;

// Rows of the InfoTable; the value is in column 1 ("数量").
enum InfoRow : int {
  kInfoCopper = 0,       // 铜
  kInfoDiamonds = 1,     // 钻
  kInfoStory = 2,        // 剧情
  kInfoTutorial = 3,     // 新手/权限
  kInfoSignIn = 4,       // 签到日起/在线时间
  kInfoAutoBattles = 5,  // 战斗次数
  kInfoVersion = 6,      // 版本号
  kInfoReserved7 = 7,    // 号
  kInfoReserved8 = 8,    // 密
  kInfoReserved9 = 9,    // 类型
  kInfoReserved10 = 10,  // 推广
  kInfoReserved11 = 11,  // VVV
};
inline constexpr int kInfoRows = 12;
inline constexpr int kInfoValueColumn = 1;

inline constexpr std::string_view kFreshSkillLevels = "0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0";

Table MakeRosterTable();       // 22 columns, no rows
Table MakeBattlefieldTable();  // 27 columns, always 18 rows
Table MakeHireList();          // the first 12 columns, no rows
Table MakeItemTable();         // 17 columns, no rows
Table MakeClassTable();
Table MakeSkillTable();
Table MakeInfoTable();      // 12 rows with their start values
Table MakeSpriteIdTable();  // 标识符, no rows (the window adds 27)

// Value of an InfoTable row as text and as number.
const std::string& InfoText(const Table& info, InfoRow row);
int64_t InfoInt(const Table& info, InfoRow row);
void SetInfo(Table& info, InfoRow row, std::string text);
void SetInfoInt(Table& info, InfoRow row, int64_t value);

}  // namespace tolvarn
