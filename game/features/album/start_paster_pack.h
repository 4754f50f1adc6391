#pragma once
// The free starter pack "package/startPasterPack" of the level-13 tutorial:
// it pops in with its button, and the first tap draws a 5-sticker pack into
// the album (saved at once), fades the offer away and opens the pack 0.3 s
// later. The pack's close lets the tutorial go on to the album.
#include "engine/node.h"

class StartPasterPack : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "package/startPasterPack";
  static constexpr int PACK_LEVEL = 1;

  void awake() override;
  void start() override;
  void freeClick();

 private:
  bool tapped_ = false;
};
