#pragma once
// One reward cell of the season pass (a gold or a free one, or the starting
// reward): its picture and amount, its lock, its claim button and its
// claimed look. A claim pays the whole reward and records the claim before
// anything shows (PassPay); the reward popup, then each sticker pack, then
// the profile for a card back follow one after the other, and a free claim
// without the gold pass ends with the gold pass offer.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/node.h"
#include "game/features/pass/pass_config.h"
#include "game/frame/sticker_packs.h"

class PassItem : public engine::Component {
 public:
  static constexpr const char* OFFER_TEMPLATE = "Season/BuyGoldPass2";
  static constexpr const char* PROFILE_TEMPLATE = "team/name_seting";
  // A preview of four entries stands this far towards the middle of the list.
  static constexpr float FOUR_ITEM_SHIFT = 30;

  engine::NodeRef imgIcon, btnClaim, textNum, objLock, spGou, menbanObj;
  int32_t m_index = 0;  // the level index (0 the starting reward)
  PassReward m_rewordConfig;
  std::vector<StickerPack> rewardPool;  // sticker packs drawn, still to be shown
  bool isGold = false;

  void awake() override;
  void InitFree(const PassReward& reward, int32_t index);
  void InitGold(const PassReward& reward, int32_t index);
  // The starting reward: 500 coins, claimed as free level index 0.
  void InitFirst();
  void SetClaim(bool claimed);
  // The gold pass is bought: the cell's lock goes.
  void SetUnLock();
  void OnClaimFree();
  void OnClaimGold();
  void OnClainFirst();
  void ShowLiheReward();
  void OnReceive();

 private:
  void init(const PassReward& reward, int32_t index, bool gold);
  void claim(std::optional<std::vector<int32_t>>& list);
  // The packs have been shown: the profile for a card back, or the gold pass offer.
  void afterPacks();

  std::optional<int32_t> cardBack_;  // a card back claimed, its profile still to open
  bool first_ = false;
};
