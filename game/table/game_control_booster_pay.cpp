// GameControl: paying for a booster press (an owned booster, else coins at
// the level's rising price, else the coin shop), the buttons' faces, the
// balance, and the shop and pack offers a press can open. A paid press goes
// through the wallet, which saves before anything of its effect is shown, so
// a crash can neither lose the coins nor give the booster twice.
#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/frame/utils.h"
#include "game/frame/wallet.h"
#include "game/services/cloud_services.h"
#include "game/table/game_control.h"

namespace {

// What one booster's press reads and writes.
struct BoosterSlot {
  int32_t& owned;
  int32_t& paidUses;
  int32_t startCost;
  bool free;
  Currency owner;  // the owned boosters in the wallet
  engine::Node* button;
  const char* event;
};

BoosterSlot slotOf(GameControl& gc, Booster kind) {
  switch (kind) {
    case Booster::Undo:
      return {gc.toolUndoNum, gc.useUndo_num, gc.undoStartCost, gc.freeUndo, Currency::Undo, gc.undoBtn.get(),
              "usedboost_undo"};
    case Booster::Wild:
      return {gc.toolWildNum, gc.useWild_num, gc.wildStartCost, gc.freeWild, Currency::Wild, gc.wildBtn.get(),
              "usedboost_wild"};
    case Booster::Add5:
      break;
  }
  return {gc.toolAdd5Num, gc.useAdd5_num, gc.add5StartCost, gc.freeAdd5, Currency::Add5, gc.add5Btn.get(),
          "usedboost_add5"};
}

}  // namespace

void GameControl::bindBoosterButtons() {
  const engine::ComponentRef<GameControl> self(this);
  auto bind = [&self](engine::NodeRef& button, void (GameControl::*handler)()) {
    if (auto* b = button.as<engine::Button>()) b->addClickListener([self, handler] {
        if (GameControl* gc = self.get()) (gc->*handler)();
      });
  };
  bind(undoBtn, &GameControl::onUndoClick);
  bind(wildBtn, &GameControl::onWildClick);
  bind(add5Btn, &GameControl::onAdd5CardClick);
}

bool GameControl::payBooster(Booster kind) {
  BoosterSlot slot = slotOf(*this, kind);
  CloudServices::AnalyticsEvent(slot.event, "level", curLevel);
  const int32_t price = boosterPrice(kind, slot.startCost, slot.paidUses);
  switch (::payBooster(kind, slot.startCost, slot.owned, coinNum, slot.paidUses)) {
    case BoosterPayment::TooPoor:
      showShop();
      return false;
    case BoosterPayment::Owned:
      Wallet::spend(slot.owner, 1, WalletSource::Booster);
      break;
    case BoosterPayment::Coins:
      Wallet::spend(Currency::Coin, price, WalletSource::Booster);
      coinsSpent += price;
      RefreshCoin();
      break;
  }
  refreshBoosterFace(kind);
  return true;
}

void GameControl::refreshBoosterFace(Booster kind) {
  const BoosterSlot slot = slotOf(*this, kind);
  if (!slot.button) return;
  if (slot.free) {
    if (engine::Node* freeBg = slot.button->find("freeBg")) freeBg->setActive(true);
    if (engine::Node* coinBg = slot.button->find("coinBg")) coinBg->setActive(false);
    return;
  }
  showBoosterPrice(slot.button, slot.owned, boosterPrice(kind, slot.startCost, slot.paidUses));
}

void GameControl::RefreshCoin() {
  const GameData& data = gameData();
  coinNum = data.coin;
  if (auto* text = coinText.as<engine::Text>()) text->setText(Utils::FormatMoney(coinNum));
  toolUndoNum = data.tool_back;
  toolWildNum = data.tool_wild;
  toolAdd5Num = data.tool_add5;
  for (Booster kind : ALL_BOOSTERS) refreshBoosterFace(kind);
}

void GameControl::showShop() {
  playCue("button");
  Utils::instantiateOnCanvas("Prefabs/shoplayer");
}

void GameControl::ShowPack(int32_t index) {
  playCue("showpack");
  Utils::instantiateOnCanvas(index == 1 ? "package/5cards" : "package/wildcard");
}
