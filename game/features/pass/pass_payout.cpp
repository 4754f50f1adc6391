/*
 * Sorts a reward's coded items into resources, one card back and a list of pack levels, and pays
 * nothing until the whole reward is read. The design goes into the game data first, so that the
 * wallet call that follows saves it too, and the packs are drawn last.
 */
#include "game/features/pass/pass_payout.h"

#include <algorithm>

#include "game/services/cloud_services.h"
#include "game/state/data_manager.h"

namespace {

// Owns and wears the design; a design owned already is not listed twice.
void wear(GameData& data, int32_t design) {
  // A missing or empty list is seeded with design 0, so that design stays listed beside the new
  // one.
  if (!data.haveCardbgList || data.haveCardbgList->empty()) data.haveCardbgList = std::vector<int32_t>{0};
  std::vector<int32_t>& owned = *data.haveCardbgList;
  if (std::find(owned.begin(), owned.end(), design) == owned.end()) owned.push_back(design);
  data.cardBgId = design;
  CloudServices::MarkDirty();
}

}  // namespace

namespace PassPay {

PassPayout pay(const PassReward& reward, WalletSource source) {
  PassPayout payout;
  std::vector<int32_t> packLevels;
  for (const auto& [code, amount] : reward.items) {
    const Rewards::Code decoded = Rewards::decode(code);
    switch (decoded.type) {
      case Rewards::Code::Type::Kind:
        payout.resources.emplace_back(decoded.value, amount);
        break;
      case Rewards::Code::Type::CardBack:
        payout.cardBack = decoded.value;
        break;
      case Rewards::Code::Type::StickerPack:
        // An amount of 3 appends the level three times, one entry for each pack to draw.
        packLevels.insert(packLevels.end(), static_cast<size_t>(amount), decoded.value);
        break;
      case Rewards::Code::Type::None:
        break;
    }
  }
  // The card back rides on the wallet's save of the same record.
  if (payout.cardBack) wear(DataManager::GetGameData(), *payout.cardBack);
  // Without resources there is no wallet call, so a card back on its own needs this save.
  if (!payout.resources.empty())
    Wallet::creditAll(payout.resources, source);
  else if (payout.cardBack)
    DataManager::SetGameData();
  payout.packs = StickerPacks::drawAll(packLevels);
  return payout;
}

}  // namespace PassPay
