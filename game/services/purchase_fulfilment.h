#pragma once
// The delivery of one paid receipt, owned by the store rather than by the
// screen that sold it. Its grant is delivered as steps, each one save of one
// record file between the ledger's "begin" (with the file's hash before) and
// "done": the balances and the removed ads, the gold pass, then each sticker
// pack. The cloud copy is uploaded after the last step and the receipt is
// confirmed. A receipt left open by a killed game is delivered by the same
// steps at the next start: a step whose "begin" has no "done" runs again
// while its file still has the hash it had, and is counted done once the
// file has changed. Only then are the rewards shown: the reward popup, then
// the packs one by one (`rewardPool`), then the follow-ups.
#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

#include "game/frame/sticker_packs.h"
#include "game/services/purchase_grant.h"
#include "game/services/receipt_ledger.h"

class PurchaseFulfilment : public std::enable_shared_from_this<PurchaseFulfilment> {
 public:
  // One step of a grant and the record file it saves.
  struct Step {
    enum class Kind { Balances, GoldPass, StickerPack };
    Kind kind = Kind::Balances;
    int32_t packLevel = 0;
    const char* file = "";  // the save file's name ("/game_data.fun")
  };
  static std::vector<Step> steps(const PurchaseGrant& grant);

  // Delivers what is left of the receipt's grant; confirmed() tells whether
  // every step is done (a step whose save fails waits for the next start).
  static std::shared_ptr<PurchaseFulfilment> deliver(ReceiptLedger& ledger, const Receipt& receipt,
                                                     const PurchaseGrant& grant);
  bool confirmed() const { return confirmed_; }

  // Shows the delivery: the reward popup, then each pack, then the follow-ups.
  void show();
  // Opens the next pack of the pool, or runs the follow-ups once none is left.
  void OnReceive();
  // Runs `then` when the delivery has been shown (at once if it has).
  void afterShown(std::function<void()> then);
  bool shown() const { return shown_; }

  std::deque<StickerPack> rewardPool;  // packs drawn, still to be shown

 private:
  // Applies the step and saves its record; false when the save failed.
  bool run(const Step& step);
  PurchaseGrant grant_;
  bool confirmed_ = false;
  bool shown_ = false;
  std::vector<std::function<void()>> followUps_;
};
