/*
 * Registers the shop's templates and components with the host, and adds the page form to the
 * pager; the popup form is registered as a component only.
 */
#include "game/features/shop/register_shop.h"

#include "game/features/shop/ad_btn_ctrl.h"
#include "game/features/shop/buy_goods.h"
#include "game/features/shop/shop_layer.h"
#include "game/features/shop/shop_scroll.h"
#include "game/frame/feature_host.h"

void registerShop(FeatureHost& host) {
  host.templates("shop");
  host.component<BuyGoods>("BuyGoods");
  host.component<ShopLayer>("ShopLayer");
  host.component<AdBtnCtrl>("AdBtnCtrl");
  host.component<ShopScroll>("ShopScroll");
  host.page({BuyGoods::PAGE_INDEX, BuyGoods::TEMPLATE});
}
