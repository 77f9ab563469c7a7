// The selected line of a list box as the game's rules take it: -1 when no line
// is selected (a list may have a current line that is not selected).
#pragma once

#include <QListWidget>
#include <string>
#include <vector>

namespace tolvarn {

inline int SelectedLine(const QListWidget* list) {
  const QListWidgetItem* item = list->currentItem();
  return item && item->isSelected() ? list->row(item) : -1;
}

// A list that shows a table in an order or a filter of its own carries on
// each line the table row behind it: the rules are always given that row.
inline constexpr int kTableRowRole = Qt::UserRole + 1;

// The table row of a line (the line itself on a list without rows).
inline int TableRowOfLine(const QListWidget* list, int line) {
  const QListWidgetItem* item = list->item(line);
  if (!item) return -1;
  const QVariant row = item->data(kTableRowRole);
  return row.isValid() ? row.toInt() : line;
}

// The table row behind the selected line, -1 when none is selected.
inline int SelectedTableRow(const QListWidget* list) {
  const int line = SelectedLine(list);
  return line < 0 ? -1 : TableRowOfLine(list, line);
}

// The line that shows a table row, -1 when the view leaves it out.
inline int LineOfTableRow(const QListWidget* list, int row) {
  for (int line = 0; line < list->count(); ++line)
    if (TableRowOfLine(list, line) == row) return line;
  return -1;
}

// Whether the list shows lines[row] for each of rows, in that order, already.
inline bool ShowsTableView(const QListWidget* list, const std::vector<std::string>& lines,
                           const std::vector<int>& rows) {
  int line = 0;
  for (int row : rows) {
    if (row < 0 || static_cast<std::size_t>(row) >= lines.size()) continue;
    const QListWidgetItem* item = list->item(line++);
    const std::string& text = lines[static_cast<std::size_t>(row)];
    if (!item || TableRowOfLine(list, line - 1) != row ||
        item->text() != QString::fromUtf8(text.data(), qsizetype(text.size())))
      return false;
  }
  return line == list->count();
}

// Fills the list with lines[row] for each of rows, in that order.
inline void FillTableView(QListWidget* list, const std::vector<std::string>& lines,
                          const std::vector<int>& rows) {
  list->clear();
  for (int row : rows) {
    if (row < 0 || static_cast<std::size_t>(row) >= lines.size()) continue;
    const std::string& text = lines[static_cast<std::size_t>(row)];
    auto* item = new QListWidgetItem(QString::fromUtf8(text.data(), qsizetype(text.size())));
    item->setData(kTableRowRole, row);
    item->setToolTip(item->text());
    list->addItem(item);
  }
}

}  // namespace tolvarn
