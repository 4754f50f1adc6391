#pragma once
// The game screen's booster bar: the undo, wild and +5 buttons with what the
// player owns of each, their rising prices and free tutorial uses, the coin
// balance they are paid from, and the three presses with their effects on
// the table. Its state lives here; the table it acts on is the screen's.
#include <cstdint>

#include "engine/node.h"
#include "game/table/rules/booster_price.h"
#include "game/table/rules/table_model.h"

class Card;
class GameControl;

class BoosterBar {
 public:
  explicit BoosterBar(GameControl& screen) : gc_(screen) {}

  // Finds the buttons and the balance under the screen and binds the presses.
  void bind();
  // The owned counts and the first-use prices of the level.
  void initData(int32_t level, bool challenge);
  // The balance and each button's owned count or first-use price.
  void initUi();

  // ----- the presses (booster_bar_undo.cpp, booster_bar_wild_add5.cpp)
  void onUndoClick();
  void onWildClick();
  void onAdd5CardClick();

  // ----- faces, balance and offers
  // The history just grew: at two entries the undo button comes in.
  void onUndoListGrew();
  // The button slides up from the bar's edge into its place.
  static void slideUp(engine::Node* button);
  // Re-reads the balance and the owned boosters (after a shop or a reward paid).
  void RefreshCoin();
  void showShop();
  void ShowPack(int32_t index);
  // The free-use tips: the next use of that booster is free.
  void showUndoTip();
  void showAdd5Tip();
  // The free wild of the tutorial: its badge and its button, before its tip.
  void offerFreeWild();
  void showWildTip();
  // A booster button that its free-use tip lifted onto the board goes back to the bar.
  void putButtonBackInBar(engine::Node* button);

  engine::NodeRef bottomBg, undoBtn, wildBtn, add5Btn, coinText;
  int32_t coinNum = 0;
  int32_t toolUndoNum = 0, toolWildNum = 0, toolAdd5Num = 0;
  int32_t useAdd5_num = 0, useUndo_num = 0, useWild_num = 0;
  int32_t clickWildBtn = 0, clickAdd5Btn = 0;
  int32_t undoStartCost = 0, wildStartCost = 0, add5StartCost = 0;
  bool freeUndo = false, freeAdd5 = false, freeWild = false;

 private:
  static void showBoosterPrice(engine::Node* button, int32_t owned, int32_t price);
  // Pays a booster press (not a free one); false when the shop opened instead.
  bool payBooster(Booster kind);
  // The button's face for its owned count, price or free use.
  void refreshBoosterFace(Booster kind);
  void undoDraw(Card& card, const UndoResult& undone, bool pileWasEmpty);
  void undoPlay(Card& card, const UndoResult& undone);
  void setUndoAccepts(bool accepts);

  GameControl& gc_;
};
