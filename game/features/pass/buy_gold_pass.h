#pragma once
// The gold pass offers: "Season/BuyGoldPass" (from the pass popup) and
// "Season/BuyGoldPass2" (after a free claim, listing the gold rewards of the
// levels reached). Their buy button is a store purchase button for the
// product "goldpass"; the store's grant saves the bought flag and sends
// "ON_BUY_GOLDPASS" (the pass popup celebrates it), the offer only closes. A
// failed purchase changes nothing: a log line and a toast.
#include <string>

#include "engine/node.h"
#include "game/services/store.h"

class BuyGoldPass : public engine::Component {
 public:
  static constexpr const char* PRODUCT = "goldpass";

  engine::NodeRef preObj;  // hidden while the offer is open, shown again when it goes
  engine::NodeRef buyBtn, closeBtn;

  void awake() override;
  void start() override;
  // Hides `object` until the offer goes away.
  void SetPreObj(engine::Node* object);
  void OnClose();
  void BuyGoods(const Product& product);
  void playFail(const Product& product, PurchaseFailureReason reason);
  // The toast a failed purchase shows.
  static std::string failureText(PurchaseFailureReason reason);

 protected:
  // The second offer does not bring the pass popup back (it was not hidden for it).
  virtual bool restoresPreObj() const { return true; }

 private:
  bool closed_ = false;
};

class BuyGoldPass2 : public BuyGoldPass {
 public:
  std::string cell = "Season/goldCell";  // the gold reward cell of the list
  static constexpr float CELL_STEP = 150;

  void start() override;

 protected:
  bool restoresPreObj() const override { return false; }
};
