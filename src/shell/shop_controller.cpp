#include "shell/shop_controller.h"

#include <QListWidget>

#include "economy/shop.h"
#include "shell/keyboard.h"
#include "shell/main_window.h"
#include "shell/tavern_page.h"

namespace tolvarn {

ShopController::ShopController(MainWindow* window) : QObject(window), window_(window) {
  setObjectName("ShopController");
  QListWidget* shop = window->tavern_page()->shop;
  connect(shop, &QListWidget::itemDoubleClicked, this, &ShopController::Buy);
  new ListKeys(shop, [this, shop] { Buy(shop->currentItem()); });
}

void ShopController::Buy(QListWidgetItem* item) {
  if (!item) return;
  BuyFromShop buy(item->text().toStdString());
  // The window shows the money and the battles left as the purchase changed them.
  window_->Perform(buy);
}

}  // namespace tolvarn
