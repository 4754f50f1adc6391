#pragma once
// One album page "Prefabs/pasterLayer": its 12 stickers (collected ones with
// their copies, missing ones as empty frames), a tap zooms a sticker in, and
// the page's reward box, which opens once a season when all 12 are held. The
// box's coins, lives and wild cards are credited and the page marked paid
// before the chest popup shows them.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/node.h"

class PasterLayer : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/pasterLayer";
  static constexpr const char* BOX_OPEN = "paster/box_open";

  std::vector<engine::NodeRef> pasters;  // the 12 sticker buttons
  engine::NodeRef panel;                 // the zoom backdrop
  int32_t kind = 0;                      // the page shown
  int curIndex = -1;                     // the zoomed sticker
  engine::Vec2 curPos;
  bool isClick = false;                  // a zoom-out is running

  void awake() override;
  void start() override;
  void show(int32_t page);
  void pasterClick(int index);
  void pasterBack();
  void openBox();
  void closeClick();

 private:
  void boxTapped();
  void showTaken();
  bool complete() const;
};
