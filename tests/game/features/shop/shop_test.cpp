// The coin shop on the real home screen: its page and its popup buy through
// the store's sheet, the store pays coins, sticker packs and (on the page)
// the removed ads, and a cancel changes nothing but its log line.
#include <SDL_keycode.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/widgets.h"
#include "game/features/album/album_fixture.h"
#include "game/features/shop/shop_layer.h"
#include "game/screens/page_view.h"
#include "game/frame/event_manager.h"
#include "game/frame/utils.h"
#include "game/services/app_settings.h"
#include "game/services/debug_mgr.h"
#include "game/services/receipt_ledger.h"
#include "game/services/store.h"

namespace {

// Runs coin shop purchases through real taps and keys, then compares the player record, album,
// receipt ledger and debug log with values read just before. The fixture collects log lines, opens
// the page or the popup and scrolls a product into view. A purchase follows a fixed order: open,
// scroll, tap buy, wait one frame for the sheet, press a key, then wait out the store's latency.
// The last test leaves buying aside and checks which of the pager and the list takes a drag.
constexpr const char* PAGE_LIST = "Scene/Canvas/PageView/content/shopPage/shopScroll";
constexpr const char* POPUP_LIST = "Scene/Canvas/shoplayer/shopScroll";

class ShopTest : public album_test::AlbumFixture {
 protected:
  ShopTest() {
    DebugMgr::isDebugMode = true;  // the log lines reach the overlay's bus
    EventManager::Instance().AddEventListener(DebugMgr::DEBUG_ADD_LOG, {&recorder_, "record"},
                                              [this](const EventPayload& p) { lines.push_back(std::get<std::string>(p)); });
  }
  // The pair of node address and "record" is the listener's key, so it must match the one given in
  // the constructor. The callback captures `this`; left registered, it would write into a
  // destroyed fixture.
  ~ShopTest() override { EventManager::Instance().RemoveEventListener(DebugMgr::DEBUG_ADD_LOG, {&recorder_, "record"}); }

  // The list scrolled so that `row` (1 = the smallest product) is in view.
  void showRow(const std::string& list, int row) {
    auto* scroll = app.find<engine::ScrollView>(list);
    ASSERT_NE(scroll, nullptr) << list;
    // Only the two ends are used: rows 1 to 3 are looked for at position 1 and rows 4 and up at
    // position 0. The frame that follows lets the move take effect before a tap.
    scroll->setNormalizedPosition(row >= 4 ? 0.0f : 1.0f);
    app.advanceFrames(1);
  }
  void openPage() {
    openHome();
    ASSERT_TRUE(app.tap("Scene/Canvas/bottomBg/tab4"));
    app.advance(1);
  }
  void openPopup() {
    Utils::instantiateOnCanvas(ShopLayer::TEMPLATE);
    app.advance(1);
  }
  bool logged(const std::string& text) const {
    return std::any_of(lines.begin(), lines.end(), [&](const std::string& l) { return l.find(text) != std::string::npos; });
  }
  // Counts how often the event text occurs in the ledger file; a ledger not yet written counts as
  // 0. Callers pass the quotes too, so "paid" matches only as a whole JSON string.
  int receipts(const char* event) const {
    const auto text = engine::Files::readAll(Store::accountDir() + "/" + ReceiptLedger::FILE_NAME);
    if (!text) return 0;
    int n = 0;
    for (size_t at = text->find(event); at != std::string::npos; at = text->find(event, at + 1)) ++n;
    return n;
  }
  static float latency() { return std::stof(AppSettings::get(AppSettings::STORE_CONFIRM_LATENCY)); }

  std::vector<std::string> lines;

 private:
  engine::Node recorder_{"recorder"};
};

// The cases share one fixture, so coins, stickers and receipts pile up from case to case. Each is
// therefore checked as a difference from a baseline read at the start of its case.
TEST_F(ShopTest, APurchasePaysItsCoinsAndPacksAndOnlyThePageRemovesTheAds) {
  struct Case {
    const char* name;
    bool page;
    int row;
    const char* product;
    size_t packs;
    int32_t stickersEach;
    bool removesAds;
  };
  // Expected stickers are packs times stickers each: coinxl 10 x 11 = 110, coinxxs 1 x 9 = 9,
  // coinm 4 x 11 = 44.
  const Case cases[] = {
      {"coinxl on the page", true, 6, "coinxl", 10, 11, true},
      {"coinxxs on the page", true, 1, "coinxxs", 1, 9, false},
      {"coinm in the popup", false, 4, "coinm", 4, 11, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // The coinxl case sets this flag; without the reset the later cases would still see the ads
    // removed.
    player().removeAds = false;
    const int32_t coins = player().coin;
    const int32_t stickers = copies();
    const int paid = receipts("\"paid\"");
    c.page ? openPage() : openPopup();
    const std::string list = c.page ? PAGE_LIST : POPUP_LIST;
    showRow(list, c.row);
    ASSERT_TRUE(app.tap(list + "/content/item" + std::to_string(c.row) + "/buyBtn"));
    app.advanceFrames(1);
    ASSERT_NE(app.find("Scene/Canvas/PurchaseSheet"), nullptr);
    app.app().input().keyDown(SDLK_RETURN);
    // Delivery comes only after the configured latency, so the wait is tied to that setting and a
    // tenth of a second more.
    app.advance(latency() + 0.1f);
    EXPECT_TRUE(logged(std::string("product id: ") + c.product));
    // The names are compared as std::string because == on two const char* would compare addresses.
    EXPECT_EQ(player().coin, coins + (c.product == std::string("coinxl")   ? ConstValue::shopConfig()->coinxl
                                      : c.product == std::string("coinm") ? ConstValue::shopConfig()->coinm
                                                                          : ConstValue::shopConfig()->coinxxs));
    EXPECT_EQ(copies(), stickers + static_cast<int32_t>(c.packs) * c.stickersEach) << "every pack is in the album";
    EXPECT_EQ(savedPlayer().removeAds, c.removesAds);
    EXPECT_EQ(receipts("\"paid\""), paid + 1);
    // Confirmed receipts are held against the paid baseline, so this also fails if an earlier
    // case's purchase was paid but left unconfirmed.
    EXPECT_EQ(receipts("\"confirmed\""), paid + 1) << "delivered in full";
    if (!c.page) {
      EXPECT_EQ(opened("shoplayer"), 0) << "the popup made way for the coins";
    }
  }
}

TEST_F(ShopTest, ACancelOnlyLogsTheReasonAndKeepsTheShopOpen) {
  openPage();
  const int32_t coins = player().coin;
  showRow(PAGE_LIST, 5);
  ASSERT_TRUE(app.tap(std::string(PAGE_LIST) + "/content/item5/buyBtn"));
  app.advanceFrames(1);
  app.app().input().keyDown(SDLK_ESCAPE);
  // Waits past the moment a purchase would have been delivered, so a wrong late payment would show
  // in the checks below.
  app.advance(latency() + 0.5f);
  EXPECT_TRUE(logged("-----内购失败:UserCancelled"));
  EXPECT_EQ(receipts("\"paid\""), 0);
  EXPECT_EQ(player().coin, coins);
  EXPECT_FALSE(player().removeAds);
  EXPECT_NE(app.find(PAGE_LIST), nullptr);
}

TEST_F(ShopTest, ThePageShowsTheRunsCoinAmountsAndTheStorePrices) {
  openPage();
  EXPECT_EQ(text(std::string(PAGE_LIST) + "/content/item6/coinText"), std::to_string(ConstValue::shopConfig()->coinxl));
  EXPECT_EQ(text(std::string(PAGE_LIST) + "/content/item6/buyBtn/price"), "$79.99");
  EXPECT_EQ(text(std::string(PAGE_LIST) + "/content/item1/buyBtn/price"), "$1.99");
}

}  // namespace

namespace {

// A drag on the shop's list: sideways it turns the home pager back, upright it scrolls the list.
TEST_F(ShopTest, ASidewaysDragOnTheListTurnsThePagerAnUprightOneScrollsTheList) {
  struct Case {
    const char* name;
    engine::Vec2 step;
    bool pagerTurns;
  };
  // Ten steps add up to 250 across and 30 up for the first case, and the reverse for the second,
  // so the dominant axis is clear.
  for (const Case& c : {Case{"sideways", {25, 3}, true}, Case{"upright", {3, 25}, false}}) {
    SCOPED_TRACE(c.name);
    // Reopened for each case, since the sideways drag leaves the pager on page 3 instead of the
    // shop's page 4.
    openPage();
    auto* list = app.find<engine::ScrollView>(PAGE_LIST);
    ASSERT_NE(list, nullptr);
    // Starting halfway leaves the list room to move either way. The position is read back
    // afterwards, so the exact float comparison below starts from the stored value.
    list->setNormalizedPosition(0.5f);
    const float listAt = list->normalizedPosition();
    engine::Input& input = app.app().input();
    const engine::Vec2 from{0, -100};
    input.pointerDown(app.root(), from);
    for (int i = 1; i <= 10; ++i) input.pointerMove(app.root(), from + c.step * static_cast<float>(i));
    input.pointerUp(app.root(), from + c.step * 10.0f);
    app.advance(0.5f);
    EXPECT_EQ(ConstValue::pageView->currentPageIndex, c.pagerTurns ? 3 : 4);
    EXPECT_EQ(list->normalizedPosition() == listAt, c.pagerTurns) << "the list keeps still only for the pager";
  }
}

}  // namespace
