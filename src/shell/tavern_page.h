// Page 3 "酒馆/商店": the recruits of the day and the shop.
#pragma once

#include <vector>

#include "model/content.h"
#include "shell/page.h"

namespace tolvarn {

class TavernPage : public Page {
  Q_OBJECT

 public:
  explicit TavernPage(QWidget* parent = nullptr);
  // The shop sells one good.
  void FillShopList(const std::vector<ShopGood>& goods);

  QListWidget* recruits;  // 酒馆表
  QLabel* recruits_hint;  // 透明标签6
  QPushButton* hire;      // 雇佣
  QListWidget* shop;      // 商店表
  QLabel* shop_hint;      // 透明标签4
};

}  // namespace tolvarn
