#include "shell/table_model.h"

#include <mutex>

namespace tolvarn {

TableModel::TableModel(Game& game, Table Game::*table, QObject* parent)
    : QAbstractTableModel(parent), game_(game), table_(table) {
  std::lock_guard lock(game_.mutex);
  copy_ = game_.*table_;
}

int TableModel::rowCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : copy_.RowCount();
}

int TableModel::columnCount(const QModelIndex& parent) const {
  return parent.isValid() ? 0 : copy_.ColumnCount();
}

QVariant TableModel::data(const QModelIndex& index, int role) const {
  if (role != Qt::DisplayRole && role != Qt::ToolTipRole) return {};
  return QString::fromStdString(copy_.Cell(index.row(), index.column()));
}

QVariant TableModel::headerData(int section, Qt::Orientation orientation, int role) const {
  if (role != Qt::DisplayRole) return {};
  if (orientation == Qt::Horizontal) return QString::fromStdString(copy_.Header(section));
  return section;
}

void TableModel::Refresh() {
  Table fresh;
  {
    std::lock_guard lock(game_.mutex);
    if (game_.*table_ == copy_) return;
    fresh = game_.*table_;
  }
  beginResetModel();
  copy_ = std::move(fresh);
  endResetModel();
}

}  // namespace tolvarn
