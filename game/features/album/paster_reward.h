#pragma once
// The sticker-pack popup "Prefabs/pasterReward": the pack shakes and tears
// open, its stickers jump out face down to their places and turn over, the
// new ones marked; OK collects them. The stickers were drawn into the album
// and saved before the popup shows them (PasterManager::DrawPack). When it
// closes it tells the album to draw again and the mission page to go on
// ("RefressMiss"), then runs its receive callback.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/node.h"
#include "game/frame/sticker_packs.h"

class PasterReward : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/pasterReward";

  std::function<void()> receiveCb;
  std::string rewardItem = "Prefabs/pasterItem";  // a sticker card
  engine::NodeRef okBtn, box;
  std::vector<engine::NodeRef> itemLists;
  int32_t packageId = 0;
  int32_t counts = 0;
  bool isTouch = false;  // closing has begun

  // Where card i of `count` lands.
  static engine::Vec2 slot(int i, int count);

  void awake() override;
  void start() override;
  // Draws a pack of `packageId` into the album, then shows it; a level
  // outside 0..4 grants nothing and the popup closes.
  void show(int32_t packageId);
  // Shows a pack drawn before.
  void show(const StickerPack& pack);
  void SetReceive(std::function<void()> callback) { receiveCb = std::move(callback); }
  void close();

 private:
  void addCard(int i, int32_t sticker, bool fresh);
  void openPack();
  void finish();
};
