/*
 * Builds the display texts for items from their table rows or slot cells. Both forms are first
 * read into the same array of eight bonus values, which the summary and the comparison then walk
 * in field order. The outlook part replays enhancement attempts on a copy of the luck and reports
 * when one succeeds, without touching the game. ItemPanelText joins the item info, the outlook and
 * the comparison into one text.
 */
#include "equipment/item_texts.h"

#include <limits>

#include "equipment/items.h"
#include "model/tables.h"
#include "model/text.h"

namespace tolvarn {
namespace {

constexpr std::string_view kLuckSeparator = "。。";

// The item table's columns of kItemBonusFields, found once per layout.
struct BonusColumns {
  explicit BonusColumns(const Table& items) {
    for (std::size_t i = 0; i < at.size(); ++i)
      at[i] = items.FindColumn(kItemBonusFields[i].header);
  }
  std::array<int, kItemBonusFields.size()> at{};
};

// A negative number brings its own minus sign and 0 gets none.
std::string Signed(int64_t v) { return (v > 0 ? "+" : "") + Str(v); }

std::string BonusText(const BonusField& field, int64_t v) {
  return std::string(field.short_name) + Signed(v) + (field.percent ? "%" : "");
}

// The slot an item is worn in: its name, when that is a slot word.
bool IsSlotWord(std::string_view name) {
  for (std::string_view slot : kSlotColumns)
    if (slot == name) return true;
  return false;
}

}  // namespace

ItemBonusValues ItemBonusesOfRow(const Table& items, int row) {
  ItemBonusValues values{};
  if (row < 0 || row >= items.RowCount()) return values;
  const BonusColumns& columns = ColumnsOf<BonusColumns>(items);
  for (std::size_t i = 0; i < kItemBonusFields.size(); ++i)
    values[i] = ToInt(items.Cell(row, columns.at[i]));
  return values;
}

ItemBonusValues ItemBonusesOfSlot(const Table& items, std::string_view cell) {
  ItemBonusValues values{};
  if (!IsItemCell(cell)) return values;
  // A slot cell keeps its fields in the item table's column order, so the table's column numbers
  // also index the parts.
  const std::vector<std::string> parts = Split(cell, ",");
  const BonusColumns& columns = ColumnsOf<BonusColumns>(items);
  for (std::size_t i = 0; i < kItemBonusFields.size(); ++i) {
    const int column = columns.at[i];
    // A column the table lacks, or one past the end of a short cell, leaves its value at 0.
    if (column >= 0 && static_cast<std::size_t>(column) < parts.size())
      values[i] = ToInt(parts[static_cast<std::size_t>(column)]);
  }
  return values;
}

std::string ItemSummary(const Table& items, int row) {
  if (row < 0 || row >= items.RowCount()) return "";
  std::string text = Cell(items, row, "名称") + "+" + Str(IntCell(items, row, "强化"));
  const ItemBonusValues values = ItemBonusesOfRow(items, row);
  for (std::size_t i = 0; i < values.size(); ++i)
    if (values[i] != 0) text += " " + BonusText(kItemBonusFields[i], values[i]);
  return text;
}

std::vector<std::string> ItemSummaryLines(const Game& game) {
  std::vector<std::string> lines;
  for (int r = 0; r < game.items.RowCount(); ++r) lines.push_back(ItemSummary(game.items, r));
  return lines;
}

EnhanceOutlook OutlookFor(Luck luck, int64_t level) {
  EnhanceOutlook outlook;
  // The outlook starts as kDamaged, so a negative level returns that unchanged.
  if (level < 0) return outlook;
  int64_t cost = 0;
  // One attempt costs level + 1 diamonds: at level 1 that is 2, so success on attempt 3 totals 6.
  // Amounts beyond int64_t stop at its maximum.
  if (__builtin_add_overflow(level, 1, &cost)) cost = std::numeric_limits<int64_t>::max();
  for (int64_t attempt = 1; attempt <= kOutlookAttempts; ++attempt) {
    const Luck next = LuckAfterAttempt(luck, level);
    // Success is tested before the stalled-growth check below, so a luck already at the threshold
    // that gathers nothing more still counts as succeeding.
    if (next.gathered >= kLuckToSucceed) {
      outlook.kind = EnhanceOutlook::Kind::kSucceeds;
      outlook.attempts = attempt;
      if (__builtin_mul_overflow(attempt, cost, &outlook.diamonds))
        outlook.diamonds = std::numeric_limits<int64_t>::max();
      return outlook;
    }
    // What an attempt gathers only shrinks from one to the next: once it
    // gathers nothing, no later attempt at this level ever succeeds.
    if (next.gathered <= luck.gathered) {
      outlook.kind = EnhanceOutlook::Kind::kNever;
      return outlook;
    }
    luck = next;
  }
  outlook.kind = EnhanceOutlook::Kind::kTooMany;
  return outlook;
}

EnhanceOutlook ItemOutlook(const Table& items, int row) {
  if (row < 0 || row >= items.RowCount()) return {};
  // A text such as "50。。40" splits into 50 and 40, the two numbers GenerateDrop writes. With fewer
  // than two parts the default outlook, kDamaged, is returned.
  const std::vector<std::string> parts = Split(Cell(items, row, "人品"), kLuckSeparator);
  if (parts.size() < 2) return {};
  return OutlookFor(Luck{ToInt(parts[0]), ToInt(parts[1])}, IntCell(items, row, "强化"));
}

std::string OutlookText(const EnhanceOutlook& outlook) {
  switch (outlook.kind) {
    case EnhanceOutlook::Kind::kSucceeds:
      if (outlook.attempts == 1) return "下次强化成功率:100%\r\n";
      return "下次强化成功率:0%\r\n第" + Str(outlook.attempts) + "次强化必成,共需" +
             Str(outlook.diamonds) + "钻\r\n";
    case EnhanceOutlook::Kind::kTooMany:
      return "下次强化成功率:0%\r\n要强化" + Str(kOutlookAttempts) + "次以上\r\n";
    case EnhanceOutlook::Kind::kNever:
      return "下次强化成功率:0%\r\n再强化也不会成功\r\n";
    case EnhanceOutlook::Kind::kDamaged:
      return "人品数据已损坏,无法强化\r\n";
  }
  return "";
}

std::string ItemComparisonText(const Table& items, int item_row, const Table& wearers, int row) {
  if (item_row < 0 || item_row >= items.RowCount() || row < 0 || row >= wearers.RowCount())
    return "";
  const std::string name = Cell(wearers, row, "名称");
  const std::string slot = Cell(items, item_row, "名称");
  // An empty name marks a row that holds no character; a name that is no slot word, or a wearer
  // table without that column, leaves nothing to compare with.
  if (name.empty() || !IsSlotWord(slot) || wearers.FindColumn(slot) < 0) return "";
  const std::string worn = Cell(wearers, row, slot);
  std::string text;
  // Stays all zero when nothing is worn, so the differences are then the item's full bonuses.
  ItemBonusValues theirs{};
  if (IsItemCell(worn)) {
    const std::vector<std::string> parts = Split(worn, ",");
    const int level_column = items.FindColumn("强化");
    int64_t level = 0;
    if (level_column >= 0 && static_cast<std::size_t>(level_column) < parts.size())
      level = ToInt(parts[static_cast<std::size_t>(level_column)]);
    text = "对比" + name + "的" + parts[0] + "+" + Str(level) + ":\r\n";
    theirs = ItemBonusesOfSlot(items, worn);
  } else {
    text = name + "未穿戴" + slot + ":\r\n";
  }
  const ItemBonusValues mine = ItemBonusesOfRow(items, item_row);
  bool differs = false;
  for (std::size_t i = 0; i < mine.size(); ++i) {
    int64_t diff = 0;
    // Subtracting values of opposite sign can overflow; the result is then pinned to the limit on
    // the side of the larger value, so the arrow still points the right way.
    if (__builtin_sub_overflow(mine[i], theirs[i], &diff))
      diff = mine[i] > theirs[i] ? std::numeric_limits<int64_t>::max()
                                 : std::numeric_limits<int64_t>::min();
    if (diff == 0) continue;
    differs = true;
    text += (diff > 0 ? "▲" : "▼") + BonusText(kItemBonusFields[i], diff) + "\r\n";
  }
  if (!differs) text += "属性与身上的相同\r\n";
  return text;
}

std::string ItemPanelText(const Game& game, int item_row, const Table* wearers, int row) {
  std::string text = ItemInfoText(game, item_row);
  // An empty info text means the row is invalid, and the panel then stays empty instead of showing
  // a damaged outlook.
  if (text.empty()) return text;
  text += OutlookText(ItemOutlook(game.items, item_row));
  if (wearers) text += ItemComparisonText(game.items, item_row, *wearers, row);
  return text;
}

}  // namespace tolvarn
