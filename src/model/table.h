// A table of text cells with header texts: the form in which the game keeps
// all of its state. Columns are found by header, never by position.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

namespace tolvarn {

class Table {
 public:
  Table() = default;
  explicit Table(std::vector<std::string> headers);

  int ColumnCount() const { return static_cast<int>(headers_.size()); }
  int RowCount() const { return static_cast<int>(rows_.size()); }
  const std::vector<std::string>& Headers() const { return headers_; }
  const std::string& Header(int column) const;

  // Index of the column whose header is exactly `header`; when several match
  // the last one wins; when none matches, 0.
  int FindColumn(std::string_view header) const;
  // -1 when no column has this header (for code that must tell the difference).
  int ColumnOrMinus(std::string_view header) const;

  // Out-of-range reads give "", out-of-range writes are ignored: damaged data
  // reads as empty rather than crashing.
  const std::string& Cell(int row, int column) const {
    if (!Inside(row, column)) return Empty();
    return rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
  }
  void SetCell(int row, int column, std::string text);
  // The same, reusing the cell's storage (no allocation for short texts).
  void AssignCell(int row, int column, std::string_view text) {
    if (!Inside(row, column)) return;
    std::string& cell = rows_[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
    if (cell == text) return;  // no change, no new stamp
    cell.assign(text.data(), text.size());
    Touch();
  }
  // The decimal text of value, likewise.
  void AssignInt(int row, int column, int64_t value);
  // AssignCell(row, column, "") for each of the columns, the row found once.
  template <typename Columns>
  void ClearCells(int row, const Columns& columns) {
    if (static_cast<std::size_t>(row) >= rows_.size()) return;
    std::vector<std::string>& cells = rows_[static_cast<std::size_t>(row)];
    for (int column : columns) {
      if (static_cast<std::size_t>(column) >= headers_.size()) continue;
      std::string& cell = cells[static_cast<std::size_t>(column)];
      if (cell.empty()) continue;  // no change, no new stamp
      cell.clear();
      Touch();
    }
  }

  // Appends an empty row and returns its index.
  int AppendRow();
  void DeleteRow(int row);
  void ClearRows() {
    rows_.clear();
    Touch();
  }
  // First row whose column 0 equals text, or -1.
  int FindRow(std::string_view text) const;

  const std::vector<std::string>& Row(int row) const;
  void SetRow(int row, std::vector<std::string> cells);  // padded or cut to the columns

  bool operator==(const Table& other) const {
    return headers_ == other.headers_ && rows_ == other.rows_;
  }

  // A stamp of the content: every change gives a new one, unique in the
  // process; a copy carries its source's. Equal stamps mean equal content, so
  // whatever was worked out from a table stays good while its stamp holds.
  uint64_t revision() const { return revision_; }
  // A stamp of the headers, given when the table is made with them and
  // carried by copies (headers never change): column indices found once stay
  // good for every table of the same stamp.
  uint64_t layout() const { return layout_; }

  // Data worked out from this table's content (an index, parsed rows), built
  // by build(*this) on first use and kept until the content (or `extra`, the
  // stamp of another table it was worked out from) changes. One kind of data
  // (told by `kind`) is kept at a time. For the game thread only.
  template <typename T, typename Build>
  std::shared_ptr<const T> Derived(const void* kind, uint64_t extra, Build&& build) const {
    if (derived_.kind != kind || derived_.revision != revision_ || derived_.extra != extra ||
        !derived_.data) {
      derived_.data = std::make_shared<const T>(build(*this));
      derived_.kind = kind;
      derived_.revision = revision_;
      derived_.extra = extra;
    }
    return std::static_pointer_cast<const T>(derived_.data);
  }

 private:
  void Touch();
  // One comparison each way: negative indices wrap to huge unsigned ones.
  bool Inside(int row, int column) const {
    return static_cast<std::size_t>(row) < rows_.size() &&
           static_cast<std::size_t>(column) < headers_.size();
  }
  static const std::string& Empty();

  // Headers never change after construction, so each one's index is kept.
  struct HeaderHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  std::vector<std::string> headers_;
  std::unordered_map<std::string, int, HeaderHash, std::equal_to<>> column_of_;
  std::vector<std::vector<std::string>> rows_;
  uint64_t revision_ = 0;
  uint64_t layout_ = 0;
  struct DerivedSlot {
    const void* kind = nullptr;
    uint64_t revision = 0;
    uint64_t extra = 0;
    std::shared_ptr<const void> data;
  };
  mutable DerivedSlot derived_;
};

// Column indices worked out from a table's headers: `Columns(table)` finds
// them, once for each table layout (Table::layout), and they are kept (per
// thread) for the two layouts last asked about, so that two tables of one kind
// used in turn (the roster and the battlefield) do not find them again and
// again. The answer holds until the next ColumnsOf<Columns> for a table of
// another layout; copy it to keep it longer. Code that reads a column in a
// loop or in every battle step goes this way; one-off reads use FindColumn.
template <typename Columns>
const Columns& ColumnsOf(const Table& table) {
  struct Slot {
    uint64_t layout = 0;
    std::optional<Columns> columns;
  };
  struct Kept {
    Slot held[2];
    int last = 0;  // the slot asked about last
  };
  thread_local Kept kept;
  const uint64_t layout = table.layout();
  Slot& last = kept.held[kept.last];
  if (last.columns && last.layout == layout) return *last.columns;
  kept.last = 1 - kept.last;
  Slot& other = kept.held[kept.last];
  if (!other.columns || other.layout != layout) {
    other.columns.emplace(table);
    other.layout = layout;
  }
  return *other.columns;
}

// Typed access by header: the way rules read and write cells.
inline const std::string& Cell(const Table& t, int row, std::string_view header) {
  return t.Cell(row, t.FindColumn(header));
}
int64_t IntCell(const Table& t, int row, std::string_view header);
inline void SetCell(Table& t, int row, std::string_view header, std::string text) {
  t.SetCell(row, t.FindColumn(header), std::move(text));
}
void SetIntCell(Table& t, int row, std::string_view header, int64_t value);

}  // namespace tolvarn
