#include "model/table.h"

#include "model/text.h"

namespace tolvarn {
namespace {
const std::string kEmpty;
const std::vector<std::string> kEmptyRow;
}  // namespace

Table::Table(std::vector<std::string> headers) : headers_(std::move(headers)) {
  for (int c = 0; c < ColumnCount(); ++c) column_of_[headers_[static_cast<std::size_t>(c)]] = c;
}

const std::string& Table::Header(int column) const {
  if (column < 0 || column >= ColumnCount()) return kEmpty;
  return headers_[static_cast<std::size_t>(column)];
}

int Table::FindColumn(std::string_view header) const {
  int found = ColumnOrMinus(header);
  return found < 0 ? 0 : found;
}

int Table::ColumnOrMinus(std::string_view header) const {
  auto it = column_of_.find(header);
  return it == column_of_.end() ? -1 : it->second;
}

const std::string& Table::Cell(int row, int column) const {
  if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount()) return kEmpty;
  return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
}

void Table::SetCell(int row, int column, std::string text) {
  if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount()) return;
  rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = std::move(text);
}

int Table::AppendRow() {
  rows_.emplace_back(headers_.size());
  return RowCount() - 1;
}

void Table::DeleteRow(int row) {
  if (row < 0 || row >= RowCount()) return;
  rows_.erase(rows_.begin() + row);
}

int Table::FindRow(std::string_view text) const {
  for (int r = 0; r < RowCount(); ++r)
    if (!rows_[static_cast<std::size_t>(r)].empty() &&
        rows_[static_cast<std::size_t>(r)][0] == text)
      return r;
  return -1;
}

const std::vector<std::string>& Table::Row(int row) const {
  if (row < 0 || row >= RowCount()) return kEmptyRow;
  return rows_[static_cast<std::size_t>(row)];
}

void Table::SetRow(int row, std::vector<std::string> cells) {
  if (row < 0 || row >= RowCount()) return;
  cells.resize(headers_.size());
  rows_[static_cast<std::size_t>(row)] = std::move(cells);
}

int64_t IntCell(const Table& t, int row, std::string_view header) {
  return ToInt(Cell(t, row, header));
}

void SetIntCell(Table& t, int row, std::string_view header, int64_t value) {
  SetCell(t, row, header, Str(value));
}

}  // namespace tolvarn
