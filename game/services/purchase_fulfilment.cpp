/*
 * deliver() turns the grant into numbered steps, runs those the ledger does not have as done and
 * leaves at the first failure with confirmed() still false. show() comes after it and saves
 * nothing: it presents the rewards, and each popup's callback leads back into OnReceive() until
 * rewardPool is empty. Those callbacks hold a shared pointer, which keeps the delivery alive while
 * a popup is open.
 */
#include "game/services/purchase_fulfilment.h"

#include <string>
#include <utility>

#include "game/frame/reward_popup.h"
#include "game/frame/wallet.h"
#include "game/services/cloud_services.h"
#include "game/services/debug_mgr.h"
#include "game/state/data_manager.h"
#include "game/state/save_file.h"
#include "game/state/storage_util.h"
#include "game/state/time_manger.h"

namespace {

// The leading slash matters: deliver() writes the name to the ledger from its second character on.
constexpr const char* ALBUM_FILE = "/paster_data.fun";

}  // namespace

// A step's index is its number in the ledger, so one grant must give the same list at every start.
// Coins, a gold pass and two packs give steps 0, 1, 2 and 3; another order would make the numbers
// of an open receipt point at other steps.
std::vector<PurchaseFulfilment::Step> PurchaseFulfilment::steps(const PurchaseGrant& grant) {
  std::vector<Step> list;
  if (!grant.rewards.empty() || grant.removeAds)
    list.push_back({Step::Kind::Balances, 0, StorageUtil::FILE_NAME.data()});
  if (grant.goldPass) list.push_back({Step::Kind::GoldPass, 0, TimeManger::FILE_NAME.data()});
  for (int32_t level : grant.packLevels) list.push_back({Step::Kind::StickerPack, level, ALBUM_FILE});
  return list;
}

std::shared_ptr<PurchaseFulfilment> PurchaseFulfilment::deliver(ReceiptLedger& ledger, const Receipt& receipt,
                                                                const PurchaseGrant& grant) {
  auto delivery = std::make_shared<PurchaseFulfilment>();
  delivery->grant_ = grant;
  const std::vector<Step> list = steps(grant);
  for (size_t i = 0; i < list.size(); ++i) {
    const auto n = static_cast<int32_t>(i);
    // Looked up again in each round, because a successful begin() or done() replaces the ledger's
    // records and leaves older pointers dangling.
    const ReceiptRecord* record = ledger.find(receipt.id);
    if (!record) return delivery;
    if (record->done.contains(n)) continue;
    const std::string path = SaveFile::pathOf(list[i].file);
    if (auto begun = record->begun.find(n); begun != record->begun.end()) {
      // A step a killed game began: its save happened once the file changed.
      if (fileHash(path) != begun->second) {
        // A pack step closed this way is not run, so its pack is not in rewardPool and show() has
        // no popup for it.
        if (!ledger.done(receipt.id, n)) return delivery;
        continue;
      }
    } else if (!ledger.begin(receipt.id, n, list[i].file + 1, fileHash(path))) {
      return delivery;
    }
    if (!delivery->run(list[i])) {
      DebugMgr::LogError("store: receipt " + receipt.id + " step " + std::to_string(n) +
                         " could not be saved; it is delivered at the next start");
      return delivery;
    }
    if (!ledger.done(receipt.id, n)) return delivery;
    DebugMgr::Log("store: receipt " + receipt.id + " step " + std::to_string(n) + " delivered");
  }
  CloudServices::CloudSaveData();
  delivery->confirmed_ = ledger.confirm(receipt.id);
  return delivery;
}

bool PurchaseFulfilment::run(const Step& step) {
  switch (step.kind) {
    case Step::Kind::Balances:
      if (grant_.removeAds && !DataManager::GetGameData().removeAds) {
        DataManager::GetGameData().removeAds = true;
        CloudServices::MarkDirty();
      }
      // The removed ads ride on the credit's one save.
      return grant_.rewards.empty() ? DataManager::SetGameData() : Wallet::creditAll(grant_.rewards, WalletSource::Purchase);
    case Step::Kind::GoldPass:
      TimeManger::GetTimeInfo().buyGoldPass = true;
      return TimeManger::SetTimeInfo();
    case Step::Kind::StickerPack: {
      StickerPacks* packs = StickerPacks::get();
      std::optional<StickerPack> pack = packs ? packs->draw(step.packLevel) : std::nullopt;
      // Missing packs or an empty draw count as a failed step, which leaves the receipt open.
      if (!pack) {
        DebugMgr::LogError("store: no sticker pack of level " + std::to_string(step.packLevel) + " could be drawn");
        return false;
      }
      rewardPool.push_back(std::move(*pack));
      return true;
    }
  }
  return false;
}

void PurchaseFulfilment::show() {
  // A grant of the gold pass alone, for example, has nothing for the reward popup and goes
  // straight on.
  if (grant_.rewards.empty()) {
    OnReceive();
    return;
  }
  RewardPopup::show(grant_.rewards, [self = shared_from_this()] { self->OnReceive(); });
}

void PurchaseFulfilment::OnReceive() {
  while (!rewardPool.empty()) {
    StickerPack pack = std::move(rewardPool.front());
    rewardPool.pop_front();
    StickerPacks* packs = StickerPacks::get();
    // An opened popup ends this call and its callback starts the next one; the loop goes round
    // only when a popup could not open.
    if (packs && packs->show(pack, [self = shared_from_this()] { self->OnReceive(); })) return;
    DebugMgr::LogError("store: a sticker pack popup could not open; its stickers are in the album");
  }
  if (shown_) return;
  // Set before the follow-ups run, so one that calls afterShown() is served at once and a later
  // OnReceive() does not run them again.
  shown_ = true;
  for (auto& then : std::exchange(followUps_, {}))
    if (then) then();
}

void PurchaseFulfilment::afterShown(std::function<void()> then) {
  if (shown_) {
    if (then) then();
    return;
  }
  followUps_.push_back(std::move(then));
}
