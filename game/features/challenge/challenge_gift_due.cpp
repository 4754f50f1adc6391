/*
 * Stores one gift at a time as JSON under a single preference key. recordWin() builds it with of()
 * and writes it; later recorded() reads it back, and creditAll() and drawNext() take items off the
 * caller's copy and rewrite the record. Once paid() holds, the record stays in place, empty, until
 * clear() is called.
 */
#include "game/features/challenge/challenge_gift_due.h"

#include <nlohmann/json.hpp>

#include "engine/core/prefs.h"
#include "game/features/challenge/challenge_configs.h"
#include "game/frame/sticker_packs.h"
#include "game/frame/wallet.h"
#include "game/services/debug_mgr.h"

namespace {

nlohmann::json toJson(const ChallengeGift& gift) {
  nlohmann::json credits = nlohmann::json::array();
  // Each credit becomes a two-element array, so kind 3 with amount 50 is stored as [3,50];
  // fromJson() reads the elements back by position.
  for (const auto& [kind, amount] : gift.credits) credits.push_back({kind, amount});
  return {{"level", gift.level}, {"gift", gift.gift}, {"credits", credits}, {"packs", gift.packs}};
}

// Damage shows in two ways: a missing field or a wrong type throws out of here, to be caught in
// recorded(), while a value out of range returns nullopt.
std::optional<ChallengeGift> fromJson(const nlohmann::json& json) {
  ChallengeGift gift;
  gift.level = json.at("level").get<int32_t>();
  gift.gift = json.at("gift").get<int32_t>();
  for (const auto& entry : json.at("credits")) gift.credits.emplace_back(entry.at(0).get<int32_t>(), entry.at(1).get<int32_t>());
  gift.packs = json.at("packs").get<std::vector<int32_t>>();
  if (gift.level < 1 || gift.level > CHALLENGE_COUNT || gift.gift < 0 || gift.gift >= CHALLENGE_GIFTS) return std::nullopt;
  for (int32_t pack : gift.packs)
    if (pack < 0 || pack > StickerPacks::MAX_LEVEL) return std::nullopt;
  return gift;
}

}  // namespace

ChallengeGift ChallengeGiftDue::of(int32_t level, int32_t gift, const RewardData& items) {
  ChallengeGift due;
  due.level = level;
  due.gift = gift;
  for (const Reward& item : items.reward) {
    if (item.isPack()) {
      // A pack's level is its type less 20, and its amount becomes that many entries: type 22 with
      // amount 3 adds 2, 2, 2. One entry a pack lets drawNext() strike them off singly.
      due.packs.insert(due.packs.end(), static_cast<size_t>(item.num), item.type - 20);
    } else {
      due.credits.emplace_back(item.type, item.num);
    }
  }
  return due;
}

void ChallengeGiftDue::recordWin(int32_t level) {
  // Subtracting 1 before the remainder and adding it after keeps the result between 1 and
  // CHALLENGE_PAGE_SIZE, so a page's last level does not come out as 0.
  const int32_t inPage = (level - 1) % CHALLENGE_PAGE_SIZE + 1;
  const int32_t gift = challengeGiftAfter(inPage);
  // A level that opens no gift leaves any earlier record as it is.
  if (gift < 0) return;
  const auto page = ChallengeConfigs::load((level - 1) / CHALLENGE_PAGE_SIZE);
  if (!page) return;
  record(of(level, gift, page->gifts.data[static_cast<size_t>(gift)]));
}

// Replaces whatever was recorded before, as there is only the one key.
void ChallengeGiftDue::record(const ChallengeGift& gift) { engine::Prefs::global().setString(PREF, toJson(gift).dump()); }

std::optional<ChallengeGift> ChallengeGiftDue::recorded() {
  const engine::Prefs& prefs = engine::Prefs::global();
  if (!prefs.hasKey(PREF)) return std::nullopt;
  const std::string text = prefs.getString(PREF);
  // The false turns off parse exceptions; broken text gives a discarded value, tested below.
  const nlohmann::json json = nlohmann::json::parse(text, nullptr, false);
  std::optional<ChallengeGift> gift;
  if (!json.is_discarded()) {
    try {
      gift = fromJson(json);
    } catch (const nlohmann::json::exception&) {
      gift.reset();
    }
  }
  if (!gift) {
    DebugMgr::LogError("ChallengeGiftDue: the recorded gift is damaged and is dropped: " + text);
    // Dropping the damaged record keeps the same error from returning at every later read.
    clear();
  }
  return gift;
}

RewardList ChallengeGiftDue::creditAll(ChallengeGift& gift) {
  RewardList credited = std::move(gift.credits);
  // A moved-from vector has no guaranteed content, so it is emptied explicitly before paid() or
  // record() looks at it.
  gift.credits.clear();
  // The wallet saves the credit first and the gift's record follows at once:
  // a game killed between the two pays the items again rather than never.
  Wallet::creditAll(credited, WalletSource::Challenge);
  record(gift);
  return credited;
}

// Returns after one successful draw, so the caller repeats the call until it gets nullopt. A pack
// that could not be drawn is logged and the loop goes on to the next.
std::optional<StickerPack> ChallengeGiftDue::drawNext(ChallengeGift& gift) {
  while (!gift.packs.empty()) {
    const int32_t level = gift.packs.front();
    gift.packs.erase(gift.packs.begin());
    StickerPacks* packs = StickerPacks::get();
    std::optional<StickerPack> drawn = packs ? packs->draw(level) : std::nullopt;
    // Recorded after the draw: a game killed between the two still has the pack on record and
    // draws it again.
    record(gift);
    if (drawn) return drawn;
    DebugMgr::LogError("ChallengeGiftDue: no album took a pack of level " + std::to_string(level));
  }
  return std::nullopt;
}

void ChallengeGiftDue::clear() { engine::Prefs::global().deleteKey(PREF); }
