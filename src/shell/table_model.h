// A live, read-only view of one of the game's tables for the debug pages. It
// copies the table under the lock when refreshed, so painting never waits.
#pragma once

#include <QAbstractTableModel>

#include "model/game.h"

namespace tolvarn {

class TableModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  TableModel(Game& game, Table Game::*table, QObject* parent = nullptr);

  int rowCount(const QModelIndex& parent = {}) const override;
  int columnCount(const QModelIndex& parent = {}) const override;
  QVariant data(const QModelIndex& index, int role) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role) const override;

  // Copies the table again; tells the views only when something changed.
  void Refresh();

 private:
  Game& game_;
  Table Game::*table_;
  Table copy_;
};

}  // namespace tolvarn
