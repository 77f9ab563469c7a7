// The shop at work: a double-click on a good of 商店表 buys it.
#pragma once

#include <QObject>

class QListWidgetItem;

namespace tolvarn {

class MainWindow;

class ShopController : public QObject {
  Q_OBJECT

 public:
  explicit ShopController(MainWindow* window);

  // BuyFromShop over the line double-clicked.
  void Buy(QListWidgetItem* item);

 private:
  MainWindow* window_;
};

}  // namespace tolvarn
