// The game's state tables: their exact headers and their start contents.
#pragma once

#include <array>
#include <cassert>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "model/table.h"
#include "model/text.h"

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

// The class table's columns, found once per layout (ColumnsOf). A missing one
// reads as column 0, as FindColumn gives it.
struct ClassColumns {
  explicit ClassColumns(const Table& classes);
  int name;                   // 职业
  std::array<int, 7> base;    // kBaseStats
  std::array<int, 6> skills;  // 技能5 … 技能10, the slot skills
};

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

// Typed views over one row. A column is named by its header; a name that is
// not a column of the row's kind does not compile, and a view over a table
// that lacks the column (a hire list has no 技能等级) fails an assertion in a
// debug build instead of reading column 0. Release builds read such a cell
// as empty, as any damaged cell.
template <const auto&... kLists>
class ColumnName {
 public:
  // How many names the kind has: its lists one after the other.
  static constexpr std::size_t kCount = (kLists.size() + ...);

  // NOLINTNEXTLINE(google-explicit-constructor): written as a plain literal
  consteval ColumnName(const char* name) : name_(name), index_(IndexOf(name_)) {
    if (index_ == kCount) throw "not a column of this kind of row";
  }
  // A header found at run time (a slot's name taken from kSlotColumns).
  static ColumnName Checked(std::string_view name) {
    const std::size_t index = IndexOf(name);
    assert(index < kCount && "not a column of this kind of row");
    return ColumnName(name, index);
  }
  constexpr std::string_view name() const { return name_; }
  // The name's place in the kind's lists (kCount for none).
  constexpr std::size_t index() const { return index_; }

  // The column in table (-1 when it has none), found once per layout.
  int In(const Table& table) const {
    return index_ < kCount ? ColumnsOf<Indices>(table).at[index_] : table.ColumnOrMinus(name_);
  }

  // Where every name of the kind sits in one table (-1 where the table has no
  // such column), found once per layout through ColumnsOf.
  struct Indices {
    explicit Indices(const Table& table) {
      std::size_t i = 0;
      (Fill(table, kLists, i), ...);
    }
    std::array<int, kCount> at{};

   private:
    template <std::size_t N>
    void Fill(const Table& table, const std::array<std::string_view, N>& list, std::size_t& i) {
      for (std::string_view c : list) at[i++] = table.ColumnOrMinus(c);
    }
  };

 private:
  constexpr ColumnName(std::string_view name, std::size_t index) : name_(name), index_(index) {}
  static constexpr std::size_t IndexOf(std::string_view name) {
    std::size_t offset = 0, found = kCount;
    (Search(kLists, name, offset, found), ...);
    return found;
  }
  template <std::size_t N>
  static constexpr void Search(const std::array<std::string_view, N>& list, std::string_view name,
                               std::size_t& offset, std::size_t& found) {
    for (std::size_t i = 0; i < N; ++i)
      if (found == kCount && list[i] == name) found = offset + i;
    offset += N;
  }
  std::string_view name_;
  std::size_t index_;
};

// A character row of the roster, the battlefield or the hire list.
using CharacterColumn = ColumnName<kCharacterColumns, kBattleColumns>;
// A row of the item table.
using ItemColumn = ColumnName<kItemColumns>;

template <typename Column, typename TableT>
class RowView {
 public:
  RowView(TableT& table, int row) : table_(&table), row_(row) {}

  int row() const { return row_; }
  bool exists() const { return row_ >= 0 && row_ < table_->RowCount(); }
  TableT& table() const { return *table_; }

  const std::string& operator[](Column column) const {
    return table_->Cell(row_, ColumnOf(column));
  }
  int64_t Int(Column column) const;
  void Set(Column column, std::string text) const requires(!std::is_const_v<TableT>) {
    table_->SetCell(row_, ColumnOf(column), std::move(text));
  }
  void SetInt(Column column, int64_t value) const requires(!std::is_const_v<TableT>);

  // The row's whole content, for comparing a target before and after.
  const std::vector<std::string>& cells() const { return table_->Row(row_); }

 private:
  int ColumnOf(Column column) const {
    const int c = column.In(*table_);
    assert(c >= 0 && "the table has no such column");
    return c;
  }

  TableT* table_;
  int row_;
};

using CharacterRow = RowView<CharacterColumn, Table>;
using ConstCharacterRow = RowView<CharacterColumn, const Table>;
using ItemRow = RowView<ItemColumn, Table>;
using ConstItemRow = RowView<ItemColumn, const Table>;

template <typename Column, typename TableT>
int64_t RowView<Column, TableT>::Int(Column column) const {
  return ToInt((*this)[column]);
}

template <typename Column, typename TableT>
void RowView<Column, TableT>::SetInt(Column column, int64_t value) const
    requires(!std::is_const_v<TableT>) {
  Set(column, Str(value));
}

}  // namespace tolvarn
