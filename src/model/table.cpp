/*
 * Keeps rows of text cells as wide as the header list and stamps changes from one process-wide
 * counter. The constructor indexes the headers, and lookups by name go through that index to a
 * position before a cell is read or written. Writers that take a row check it first, change it and
 * then call Touch, so that data kept under the old revision is built again on next use.
 */
#include "model/table.h"

#include <atomic>

#include "model/text.h"

namespace tolvarn {
namespace {
const std::string kEmpty;
const std::vector<std::string> kEmptyRow;
// Starts at 1, so 0 stays the stamp of a default-made table. Relaxed order is enough, since the
// stamps need only be unique.
std::atomic<uint64_t> next_revision{1};
}  // namespace

Table::Table(std::vector<std::string> headers) : headers_(std::move(headers)) {
  // A repeated header overwrites the earlier index: {"a", "b", "a"} leaves "a" at 2.
  for (int c = 0; c < ColumnCount(); ++c) column_of_[headers_[static_cast<std::size_t>(c)]] = c;
  Touch();
  // Must follow Touch: the layout is the table's first revision, and later changes leave it alone.
  layout_ = revision_;
}

void Table::Touch() { revision_ = next_revision.fetch_add(1, std::memory_order_relaxed); }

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

const std::string& Table::Empty() { return kEmpty; }

void Table::SetCell(int row, int column, std::string text) {
  if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount()) return;
  rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)] = std::move(text);
  Touch();
}

void Table::AssignInt(int row, int column, int64_t value) {
  if (row < 0 || row >= RowCount() || column < 0 || column >= ColumnCount()) return;
  // The digits from the right, as std::to_string writes them.
  char text[24];
  char* const end = text + sizeof text;
  char* p = end;
  // Negating as unsigned also works for INT64_MIN, whose magnitude 2^63 does not fit int64_t.
  uint64_t u = value < 0 ? 0 - static_cast<uint64_t>(value) : static_cast<uint64_t>(value);
  // Two digits a step.
  static constexpr char kPairs[] =
      "00010203040506070809101112131415161718192021222324252627282930313233343536373839"
      "40414243444546474849505152535455565758596061626364656667686970717273747576777879"
      "8081828384858687888990919293949596979899";
  // 12345 writes 45, then 23, and leaves u at 1 for the single digit below.
  while (u >= 100) {
    const std::size_t pair = static_cast<std::size_t>(u % 100) * 2;
    u /= 100;
    *--p = kPairs[pair + 1];
    *--p = kPairs[pair];
  }
  if (u >= 10) {
    const std::size_t pair = static_cast<std::size_t>(u) * 2;
    *--p = kPairs[pair + 1];
    *--p = kPairs[pair];
  } else {
    *--p = static_cast<char>('0' + u);
  }
  if (value < 0) *--p = '-';
  const std::size_t n = static_cast<std::size_t>(end - p);
  std::string& cell = rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  // Tracks whether the length or a byte differs, so that writing the same number again keeps the
  // stamp.
  bool changed = cell.size() != n;
  if (changed) cell.resize(n);
  char* d = cell.data();
  for (std::size_t i = 0; i < n; ++i) {
    if (d[i] == p[i]) continue;
    d[i] = p[i];
    changed = true;
  }
  if (changed) Touch();
}

int Table::AppendRow() {
  rows_.emplace_back(headers_.size());
  Touch();
  return RowCount() - 1;
}

void Table::DeleteRow(int row) {
  if (row < 0 || row >= RowCount()) return;
  // The rows below move up by one, so indices held for them go stale.
  rows_.erase(rows_.begin() + row);
  Touch();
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
  // Every row must be as wide as the headers, since Inside checks a column against headers_ and
  // not against the row.
  cells.resize(headers_.size());
  rows_[static_cast<std::size_t>(row)] = std::move(cells);
  Touch();
}

int64_t IntCell(const Table& t, int row, std::string_view header) {
  return ToInt(Cell(t, row, header));
}

void SetIntCell(Table& t, int row, std::string_view header, int64_t value) {
  SetCell(t, row, header, Str(value));
}

}  // namespace tolvarn
