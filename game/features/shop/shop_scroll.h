#pragma once
// The shop page's vertical list inside the home screen's sideways pager: a
// drag whose first step points sideways (45 to 135 degrees from straight up)
// pages the pager and leaves the list still; any other drag scrolls the list
// and leaves the pager on its page.
#include <cstdint>

#include "engine/node.h"
#include "engine/widgets.h"

class ShopScroll : public engine::Component {
 public:
  static constexpr int32_t UNDECIDED = 0;
  static constexpr int32_t TO_PAGER = 1;
  static constexpr int32_t KEPT = 2;

  int32_t srollingDir = UNDECIDED;
  engine::NodeRef anotherScrollRect;  // the home screen's pager
  engine::NodeRef thisScrollRect;     // the list

  void start() override;
  void update(float) override;

 private:
  // Spans the canvas when it is wider than 9:16, at start and after each resize.
  void fit();
  void OnBeginDrag();
  void OnDrag(engine::Vec2 delta);
  void OnEndDrag();
  engine::Vec2 contentAtBegin_{};
  float templateWidth_ = 0;
  uint64_t resizesSeen_ = 0;
};
