#pragma once
// What a claim of the season pass pays, all of it: every resource through the
// wallet, every sticker pack (an item's amount is its number of packs) drawn
// into the album, a card back added to the player's designs and worn. It is
// credited and saved before any popup shows it, the player record first,
// then the album; the caller records the claim after, so a game closed
// between the writes may pay a claim twice, never lose one.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/features/pass/pass_config.h"
#include "game/frame/sticker_packs.h"
#include "game/frame/wallet.h"

struct PassPayout {
  RewardList resources;             // reward kinds and amounts, in the wallet already
  std::vector<StickerPack> packs;   // drawn into the album already
  std::optional<int32_t> cardBack;  // the design now owned and worn
};

namespace PassPay {

PassPayout pay(const PassReward& reward, WalletSource source = WalletSource::Pass);

}  // namespace PassPay
