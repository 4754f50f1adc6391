#pragma once
// The local store's purchase sheet "Store/PurchaseSheet", drawn above every
// popup while a purchase waits: the product, what it gives, its price and
// that no real payment is taken. Buy (or Enter) pays after the store's
// confirmation time; Cancel (Escape, or a tap outside the sheet) turns it
// down. It answers exactly once, then goes; a sheet that goes without an
// answer (its screen was left) counts as cancelled.
#include <functional>
#include <string>
#include <vector>

#include "engine/node.h"

struct Product;
struct PurchaseGrant;

class PurchaseSheet : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Store/PurchaseSheet";
  static constexpr const char* ITEM_TEMPLATE = "Store/sheetItem";

  // One line of what a purchase gives: its picture and its text.
  struct Line {
    std::string sprite;
    std::string text;
  };
  static std::vector<Line> describe(const PurchaseGrant& grant);

  // Fills the sheet; `onPaid` runs `latency` s after Buy, `onCancelled` at a cancel.
  void show(const Product& product, const std::string& icon, const PurchaseGrant& grant, float latency,
            std::function<void()> onPaid, std::function<void()> onCancelled);
  void awake() override;
  void update(float dt) override;
  void onDestroy() override;
  void Buy();
  void Cancel();
  // Buy was pressed: the store is taking the payment.
  bool processing() const { return processing_; }

 private:
  void answer(std::function<void()>& chosen);
  float latency_ = 0;
  bool processing_ = false;
  bool answered_ = false;
  std::function<void()> onPaid_;
  std::function<void()> onCancelled_;
};
