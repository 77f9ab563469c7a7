/*
 * Makes the state tables from the fixed header lists and reads or writes the info table by row
 * number. Each maker hands its headers to Table; two also append rows, because Table ignores
 * writes to rows that do not exist. The number helpers of the info table go through its text
 * helpers.
 */
#include "model/tables.h"

#include "model/text.h"

namespace tolvarn {
namespace {

template <std::size_t N>
std::vector<std::string> Headers(const std::array<std::string_view, N>& names,
                                 std::size_t count = N) {
  // count must not exceed N, or the end iterator runs past the array.
  return std::vector<std::string>(names.begin(), names.begin() + count);
}

}  // namespace

ClassColumns::ClassColumns(const Table& classes)
    : name(classes.FindColumn("职业")), base{}, skills{} {
  for (std::size_t i = 0; i < base.size(); ++i) base[i] = classes.FindColumn(kBaseStats[i]);
  // Column 0 is the class name and 1 to 7 are the base stats, so the skills run from 8 to 13.
  for (std::size_t i = 0; i < skills.size(); ++i)
    skills[i] = classes.FindColumn(kClassColumns[8 + i]);
}

Table MakeRosterTable() { return Table(Headers(kCharacterColumns)); }

Table MakeBattlefieldTable() {
  std::vector<std::string> headers = Headers(kCharacterColumns);
  for (auto h : kBattleColumns) headers.emplace_back(h);
  Table t(std::move(headers));
  for (int r = 0; r < kBattlefieldRows; ++r) t.AppendRow();
  return t;
}

Table MakeHireList() { return Table(Headers(kCharacterColumns, 12)); }
Table MakeItemTable() { return Table(Headers(kItemColumns)); }
Table MakeClassTable() { return Table(Headers(kClassColumns)); }
Table MakeSkillTable() { return Table(Headers(kSkillColumns)); }

Table MakeInfoTable() {
  // The order must follow InfoRow, whose values serve directly as row indices: 钻 stands second
  // because kInfoDiamonds is 1.
  static constexpr std::array<std::pair<std::string_view, std::string_view>, kInfoRows> kRows = {{
      {"铜", "0"},
      {"钻", "0"},
      {"剧情", "0"},
      {"新手/权限", "0"},
      {"签到日起/在线时间", ""},
      {"战斗次数", ""},
      {"版本号", ""},
      {"号", ""},
      {"密", ""},
      {"类型", ""},
      {"推广", ""},
      {"VVV", ""},
  }};
  Table t({"名称", "数量"});
  for (const auto& [name, value] : kRows) {
    int r = t.AppendRow();
    t.SetCell(r, 0, std::string(name));
    t.SetCell(r, 1, std::string(value));
  }
  return t;
}

Table MakeSpriteIdTable() { return Table({"标识符"}); }

const std::string& InfoText(const Table& info, InfoRow row) {
  return info.Cell(row, kInfoValueColumn);
}
// An empty cell, such as the start value of 战斗次数, reads 0.
int64_t InfoInt(const Table& info, InfoRow row) { return ToInt(InfoText(info, row)); }
void SetInfo(Table& info, InfoRow row, std::string text) {
  info.SetCell(row, kInfoValueColumn, std::move(text));
}
void SetInfoInt(Table& info, InfoRow row, int64_t value) { SetInfo(info, row, Str(value)); }

}  // namespace tolvarn
