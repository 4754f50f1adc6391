// BoosterBar: the buttons and their faces, paying for a press (an owned
// booster, else coins at the level's rising price, else the coin shop), the
// balance, the free-use tips, and the shop and pack offers a press can open.
// A paid press goes through the wallet, which saves before anything of its
// effect is shown, so a crash can neither lose the coins nor give the
// booster twice.
#include "game/table/booster_bar.h"

#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/frame/utils.h"
#include "game/frame/wallet.h"
#include "game/services/cloud_services.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/table/game_control.h"
#include "game/table/game_grade.h"
#include "game/table/rules/game_config.h"

namespace {

// What one booster's press reads and writes.
struct BoosterSlot {
  // The references point at the bar's own fields, so paying through a slot changes the bar itself.
  // The free flag is a copy taken when the slot is made, so a slot must be made again after that
  // flag changes.
  int32_t& owned;
  int32_t& paidUses;
  int32_t startCost;
  bool free;
  Currency owner;  // the owned boosters in the wallet
  engine::Node* button;
  const char* event;
};

// Ties each booster to its count, paid uses, price, wallet currency and button in one place, so
// paying and painting cannot mix up two boosters. Add5 breaks out to the return after the switch,
// which gives every path a value. The slot must not outlive the bar it refers to.
BoosterSlot slotOf(BoosterBar& bar, Booster kind) {
  switch (kind) {
    case Booster::Undo:
      return {bar.toolUndoNum, bar.useUndo_num, bar.undoStartCost, bar.freeUndo, Currency::Undo, bar.undoBtn.get(),
              "usedboost_undo"};
    case Booster::Wild:
      return {bar.toolWildNum, bar.useWild_num, bar.wildStartCost, bar.freeWild, Currency::Wild, bar.wildBtn.get(),
              "usedboost_wild"};
    case Booster::Add5:
      break;
  }
  return {bar.toolAdd5Num, bar.useAdd5_num, bar.add5StartCost, bar.freeAdd5, Currency::Add5, bar.add5Btn.get(),
          "usedboost_add5"};
}

// Covers only the look. The matching free flag has to be set as well, or the press would still be
// charged. showBoosterPrice() takes the badge away again.
void showFreeBadge(engine::Node* button) {
  if (!button) return;
  if (engine::Node* freeBg = button->find("freeBg")) freeBg->setActive(true);
  if (engine::Node* coinBg = button->find("coinBg")) coinBg->setActive(false);
}

}  // namespace

// Has to run before initUi(), which writes to the parts found here.
void BoosterBar::bind() {
  bottomBg = gc_.screenPart("bottomBg");
  undoBtn = gc_.screenPart("bottomBg/undoBtn");
  wildBtn = gc_.screenPart("bottomBg/wildBtn");
  add5Btn = gc_.screenPart("bottomBg/add5Btn");
  coinText = gc_.screenPart("topBg/coinBg/Text");
  // The listeners hold a checked reference to the screen instead of a plain pointer to the bar. A
  // click that comes after the screen is gone finds null and does nothing.
  const engine::ComponentRef<GameControl> self(&gc_);
  auto bind = [&self](engine::NodeRef& button, void (BoosterBar::*handler)()) {
    if (auto* b = button.as<engine::Button>()) b->addClickListener([self, handler] {
        if (GameControl* gc = self.get()) (gc->boosterBar().*handler)();
      });
  };
  bind(undoBtn, &BoosterBar::onUndoClick);
  bind(wildBtn, &BoosterBar::onWildClick);
  bind(add5Btn, &BoosterBar::onAdd5CardClick);
}

// Copies the owned counts from the game data and picks the price source: fixed prices for a
// challenge, prices by level otherwise. Call it before initUi(), which shows these numbers.
void BoosterBar::initData(int32_t level, bool challenge) {
  const GameData& data = gc_.gameData();
  toolAdd5Num = data.tool_add5;
  toolUndoNum = data.tool_back;
  toolWildNum = data.tool_wild;
  if (challenge) {
    undoStartCost = ConstValue::undoCost;
    wildStartCost = ConstValue::windCost;
    add5StartCost = ConstValue::add5Cost;
  } else {
    undoStartCost = GameConfig::getUndoByLv(level);
    wildStartCost = GameConfig::getWildByLv(level);
    add5StartCost = GameConfig::getAdd5ByLv(level);
  }
  // The price of a coin use depends on how many were paid for before it, so the counts go back to
  // zero for the first use to cost the start price.
  useAdd5_num = useUndo_num = useWild_num = 0;
}

// Shows the start costs directly, without asking boosterPrice(). That is right only while no use
// has been paid for, so it belongs straight after initData().
void BoosterBar::initUi() {
  coinNum = gc_.gameData().coin;
  if (auto* text = coinText.as<engine::Text>()) text->setText(Utils::FormatMoney(coinNum));
  showBoosterPrice(undoBtn.get(), toolUndoNum, undoStartCost);
  showBoosterPrice(wildBtn.get(), toolWildNum, wildStartCost);
  showBoosterPrice(add5Btn.get(), toolAdd5Num, add5StartCost);
}

// An owned booster hides the price, because it is spent before coins are. With owned 2 the button
// shows the count "2"; with owned 0 it shows the price instead. The free badge goes off in both
// cases, so calling this also ends the free look.
void BoosterBar::showBoosterPrice(engine::Node* button, int32_t owned, int32_t price) {
  if (!button) return;
  engine::Node* coinBg = button->find("coinBg");
  engine::Node* numBg = button->find("numBg");
  if (engine::Node* freeBg = button->find("freeBg")) freeBg->setActive(false);
  if (owned > 0) {
    if (coinBg) coinBg->setActive(false);
    if (numBg) numBg->setActive(true);
    if (auto* text = button->find<engine::Text>("numBg/Text")) text->setText(std::to_string(owned));
  } else {
    if (coinBg) coinBg->setActive(true);
    if (numBg) numBg->setActive(false);
    if (auto* text = button->find<engine::Text>("coinBg/Text")) text->setText(Utils::FormatMoney(price));
  }
}

// Decides the payment on the bar's own numbers first, then books the same payment in the wallet.
// Callers must stop on false, since nothing was paid and the table must stay as it is. The
// analytics event is sent before the outcome is known, so it also counts presses that end in the
// shop.
bool BoosterBar::payBooster(Booster kind) {
  BoosterSlot slot = slotOf(*this, kind);
  CloudServices::AnalyticsEvent(slot.event, "level", gc_.curLevel);
  // Read before the payment, because the price depends on paidUses and the payment works on that
  // same counter. Read afterwards, it could be the price of the next use.
  const int32_t price = boosterPrice(kind, slot.startCost, slot.paidUses);
  // The leading :: calls the free pricing function; without it the name would mean this method.
  switch (::payBooster(kind, slot.startCost, slot.owned, coinNum, slot.paidUses)) {
    case BoosterPayment::TooPoor:
      showShop();
      return false;
    case BoosterPayment::Owned:
      Wallet::spend(slot.owner, 1, WalletSource::Booster);
      break;
    case BoosterPayment::Coins:
      Wallet::spend(Currency::Coin, price, WalletSource::Booster);
      gc_.coinsSpent += price;
      // Takes the balance and the counts back from the game data after the wallet has booked the
      // coins, so the bar shows the stored figures.
      RefreshCoin();
      break;
  }
  // The owned path needs this, as it does not go through RefreshCoin(). When the last owned
  // booster goes from 1 to 0, the face changes from the count to the coin price.
  refreshBoosterFace(kind);
  return true;
}

// A free use wins over both count and price. The slot is made fresh here, so clear or set the free
// flag before calling.
void BoosterBar::refreshBoosterFace(Booster kind) {
  const BoosterSlot slot = slotOf(*this, kind);
  if (!slot.button) return;
  if (slot.free) {
    showFreeBadge(slot.button);
    return;
  }
  showBoosterPrice(slot.button, slot.owned, boosterPrice(kind, slot.startCost, slot.paidUses));
}

// The paid-use counts are left alone, so a visit to the shop does not bring a raised price back
// down.
void BoosterBar::RefreshCoin() {
  const GameData& data = gc_.gameData();
  coinNum = data.coin;
  if (auto* text = coinText.as<engine::Text>()) text->setText(Utils::FormatMoney(coinNum));
  toolUndoNum = data.tool_back;
  toolWildNum = data.tool_wild;
  toolAdd5Num = data.tool_add5;
  for (Booster kind : ALL_BOOSTERS) refreshBoosterFace(kind);
}

void BoosterBar::showShop() {
  playCue("button");
  Utils::instantiateOnCanvas("Prefabs/shoplayer");
}

void BoosterBar::ShowPack(int32_t index) {
  playCue("showpack");
  Utils::instantiateOnCanvas(index == 1 ? "package/5cards" : "package/wildcard");
}

// The button's present position is taken as its final place, so call this while the button is at
// rest. From (120, 60) it drops to (120, 0) and climbs back to 60 in 0.2 seconds.
void BoosterBar::slideUp(engine::Node* button) {
  if (!button) return;
  const engine::Vec2 place = button->position();
  button->setPosition(place.x, 0);
  engine::tween::moveTo(button, place, 0.2f).ease(engine::Ease::Linear);
}

// Tests for exactly two entries, so the cue and the entrance come once as the list grows and not
// again at three or four. If undo presses shorten the list and it grows back to two, the button
// comes in again.
void BoosterBar::onUndoListGrew() {
  if (gc_.model().undoList().size() != 2) return;
  playCue("show5card", 1);
  if (!undoBtn) return;
  undoBtn->setActive(true);
  // Until the game data marks the free undo, the button just appears in its place without the
  // slide.
  if (gc_.gameData().freeUndo) slideUp(undoBtn.get());
}

// The flag is what lets onUndoClick() skip the payment; the badge and the tip only tell the
// player.
void BoosterBar::showUndoTip() {
  freeUndo = true;
  showFreeBadge(undoBtn.get());
  gc_.gameGrade->showUndoTip();
}

void BoosterBar::showAdd5Tip() {
  freeAdd5 = true;
  showFreeBadge(add5Btn.get());
  gc_.gameGrade->showAdd5Tip();
}

// Makes the wild free and slides its button in without opening the tip. showWildTip() sets the
// same flag and badge again, so it also works without this call before it.
void BoosterBar::offerFreeWild() {
  freeWild = true;
  showFreeBadge(wildBtn.get());
  slideUp(wildBtn.get());
}

void BoosterBar::showWildTip() {
  freeWild = true;
  showFreeBadge(wildBtn.get());
  gc_.gameGrade->showWildTip();
}

// The world position is read before the change of parent and written back after it, because a
// local position would mean another spot under the new parent. A button already in the bar is left
// alone, so repeated calls do no harm.
void BoosterBar::putButtonBackInBar(engine::Node* button) {
  if (!button || !bottomBg || button->parent() == bottomBg.get()) return;
  const engine::Vec2 at = button->worldPosition();
  button->setParent(bottomBg.get());
  button->setWorldPosition(at);
}
