/*
 * Serves item views from a private copy of one Game table, picked by member pointer. Counts, cells
 * and column headers all read that copy, so rows stay put while the game changes its own table,
 * until Refresh swaps the new contents in.
 */
#include "shell/table_model.h"

namespace tolvarn {

TableModel::TableModel(Game& game, Table Game::*table, QObject* parent)
    : QAbstractTableModel(parent), game_(game), table_(table) {
  copy_ = game_.*table_;
}

int TableModel::rowCount(const QModelIndex& parent) const {
  // A flat table: a valid parent is a cell, and cells have no children.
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
  if (game_.*table_ == copy_) return;
  // The copy changes only inside the reset, so views drop their old indexes and counts with it.
  beginResetModel();
  copy_ = game_.*table_;
  endResetModel();
}

}  // namespace tolvarn
