/*
 * Builds two lists with a hint under each and the hire button between them, every one given its
 * rectangle through Place. FillShopList replaces the shop's rows in the order of goods, so a row's
 * number is its index there.
 */
#include "shell/tavern_page.h"

#include <QLabel>
#include <QListWidget>
#include <QPushButton>

#include "economy/shop.h"

namespace tolvarn {

TavernPage::TavernPage(QWidget* parent) : Page(parent) {
  recruits = Place(MakeList(this, "酒馆表"), {10, 30, 255, 489});
  recruits_hint = Place(MakeLabel(this, "透明标签6", "PS:每日签到更新出现职业与成长率"),
                        {4, 520, 260, 24}, kLine);
  hire = Place(MakeButton(this, "雇佣", "雇佣"), {266, 235, 168, 32}, kButton);
  shop = Place(MakeList(this, "商店表"), {536, 24, 255, 495});
  shop_hint = Place(MakeLabel(this, "透明标签4", "双击购买道具"), {536, 520, 150, 25}, kLine);
}

void TavernPage::FillShopList(const std::vector<ShopGood>& goods) {
  shop->clear();
  // Names are converted by pointer and length, so no terminating zero is relied on.
  for (const ShopGood& good : goods)
    shop->addItem(QString::fromUtf8(good.name.data(), static_cast<qsizetype>(good.name.size())));
}

}  // namespace tolvarn
