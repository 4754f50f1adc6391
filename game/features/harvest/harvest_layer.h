#pragma once
// The harvest garden on the home screen's first page (and, later, its popup):
// plots that ripen once an hour and pay coins when collected. For now it
// holds what the home tutorial asks of it; the garden itself comes with the
// harvest.
#include "engine/node.h"

class HarvestLayer : public engine::Component {
 public:
  static constexpr const char* POPUP = "Prefabs/harvest";

  // The tutorial's first look at the garden: the collect button alone, in the middle.
  void FirstOpen();
  // Collects a ripe garden.
  void collectClick();
  // The harvest layer of the home screen's first page, if there is one.
  static HarvestLayer* onHomePage(engine::Node* homeCanvas);
};
