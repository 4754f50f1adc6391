/*
 * Runs one reward cell of the pass, from its picture to the claim. An Init method sets the reward
 * and the track, SetClaim switches the cell's look, and a click goes to the claim method of its
 * track. A level's claim pays, records the index and saves before anything is shown. After that
 * the reward popup, the sticker packs and the closing screen follow one another through callbacks,
 * with rewardPool and cardBack_ carrying what is still to be shown.
 */
#include "game/features/pass/pass_item.h"

#include <string>

#include "engine/widgets.h"
#include "game/features/pass/pass_payout.h"
#include "game/features/pass/pass_rules.h"
#include "game/frame/cue.h"
#include "game/frame/gift_box_small.h"
#include "game/frame/reward_popup.h"
#include "game/frame/utils.h"
#include "game/services/debug_mgr.h"
#include "game/state/time_manger.h"

namespace {

constexpr float PREVIEW_ABOVE = 110;

// A card back's reward picture; the other codes show the preview bubble's pictures.
std::string iconOf(int32_t code) {
  const Rewards::Code decoded = Rewards::decode(code);
  if (decoded.type == Rewards::Code::Type::CardBack) return "Reward/card" + std::to_string(decoded.value);
  return Rewards::codeSprite(code);
}

// A card back shows no amount. Codes in a PassReward are the kind plus one, so coins, the one code
// written as money, are COIN + 1 here.
std::string amountOf(int32_t code, int32_t amount) {
  if (Rewards::decode(code).type == Rewards::Code::Type::CardBack) return "";
  return "x" + (code == RewardKind::COIN + 1 ? Utils::FormatMoney(amount) : std::to_string(amount));
}

void setText(const engine::NodeRef& label, const std::string& text) {
  if (auto* shown = label.as<engine::Text>()) shown->setText(text);
}

void setActive(const engine::NodeRef& node, bool active) {
  if (node) node->setActive(active);
}

}  // namespace

void PassItem::awake() {
  engine::Node* root = node();
  imgIcon = root->find("imgIcon");
  btnClaim = root->find("btnClaim");
  textNum = root->find("textNum");
  objLock = root->find("objLock");
  spGou = root->find("spGou");
  menbanObj = root->find("menbanObj");
  if (auto* claimButton = btnClaim.as<engine::Button>())
    claimButton->addClickListener([self = engine::NodeRef(root), this] {
      if (!self) return;
      if (first_)
        OnClainFirst();
      else if (isGold)
        OnClaimGold();
      else
        OnClaimFree();
    });
  if (auto* icon = imgIcon.as<engine::Button>())
    icon->addClickListener([self = engine::NodeRef(root), this] {
      if (self && m_rewordConfig.box > 0) ShowLiheReward();
    });
  // Until SetClaim is called the cell shows neither a claim button nor a claimed mark, which is
  // the look of a level not reached.
  setActive(btnClaim, false);
  setActive(spGou, false);
  setActive(menbanObj, false);
}

void PassItem::InitFree(const PassReward& reward, int32_t index) { init(reward, index, false); }

void PassItem::InitGold(const PassReward& reward, int32_t index) { init(reward, index, true); }

void PassItem::InitFirst() {
  first_ = true;
  init({0, {{RewardKind::COIN + 1, PassRules::START_COINS}}}, 0, false);
}

void PassItem::init(const PassReward& reward, int32_t index, bool gold) {
  m_rewordConfig = reward;
  m_index = index;
  isGold = gold;
  // Only the gold track is locked (until the gold pass is bought).
  if (!gold) setActive(objLock, false);
  auto* icon = imgIcon.as<engine::Image>();
  // A box hides its contents: no amount is shown, and a tap on the icon opens the preview instead.
  if (reward.box > 0) {
    if (icon) {
      icon->setSprite("Reward/lihe" + std::to_string(reward.box));
      icon->setNativeSize();
    }
    setText(textNum, "");
    return;
  }
  if (reward.items.empty()) return;
  const auto [code, amount] = reward.items.front();
  if (icon) icon->setSprite(iconOf(code));
  setText(textNum, amountOf(code, amount));
}

// Changes the look only; whether a level is claimed is decided by the lists in TimeInfo.
void PassItem::SetClaim(bool claimed) {
  setActive(btnClaim, !claimed);
  setActive(spGou, claimed);
  setActive(menbanObj, claimed);
}

void PassItem::SetUnLock() { setActive(objLock, false); }

void PassItem::OnClaimFree() {
  claim(TimeManger::GetTimeInfo().passFreeClaimList);
}

void PassItem::OnClaimGold() {
  if (!TimeManger::GetTimeInfo().buyGoldPass) return;
  claim(TimeManger::GetTimeInfo().passGoldClaimList);
}

// The given list makes the one method serve both tracks. It stays empty as an optional until the
// track's first claim creates it.
void PassItem::claim(std::optional<std::vector<int32_t>>& list) {
  TimeInfo& info = TimeManger::GetTimeInfo();
  // Index 0 belongs to the starting reward and is refused here. With 7 levels saved, indices 1 to
  // 7 can be claimed, each once per track.
  if (m_index < 1 || m_index > info.passLv || PassRules::claimed(list, m_index)) return;
  playCue("ui_booster");
  PassPayout payout = PassPay::pay(m_rewordConfig);
  if (!list) list = std::vector<int32_t>{};
  list->push_back(m_index);
  SetClaim(true);
  TimeManger::SetTimeInfo();
  DebugMgr::Log(std::string("season pass: claimed ") + (isGold ? "gold" : "free") + " level " + std::to_string(m_index));
  // Kept in members before the popup opens, since OnReceive reads them when it closes.
  rewardPool = std::move(payout.packs);
  cardBack_ = payout.cardBack;
  // A reward of nothing but packs or a card back has no resources to show and goes straight to the
  // next step.
  if (payout.resources.empty()) {
    OnReceive();
    return;
  }
  RewardPopup::show(payout.resources, [self = engine::NodeRef(node()), this] {
    if (self) OnReceive();
  });
}

void PassItem::OnClainFirst() {
  std::optional<std::vector<int32_t>>& list = TimeManger::GetTimeInfo().passFreeClaimList;
  // The starting reward is entry 0 of the free list, apart from the levels, which start at 1. It
  // needs no level reached.
  if (PassRules::claimed(list, 0)) return;
  playCue("ui_booster");
  // The wallet takes the kind itself, so this is COIN, while InitFirst describes the same coins by
  // the code COIN + 1.
  const RewardList coins = {{RewardKind::COIN, PassRules::START_COINS}};
  Wallet::creditAll(coins, WalletSource::Pass);
  if (!list) list = std::vector<int32_t>{};
  list->push_back(0);
  SetClaim(true);
  TimeManger::SetTimeInfo();
  DebugMgr::Log("season pass: claimed the starting reward");
  RewardPopup::show(coins);
}

void PassItem::OnReceive() {
  // The pool is emptied before the show, so another call cannot show the same packs again.
  std::vector<StickerPack> packs = std::move(rewardPool);
  rewardPool.clear();
  StickerPacks::showAll(std::move(packs), [self = engine::NodeRef(node()), this] {
    if (self) afterPacks();
  });
}

void PassItem::afterPacks() {
  // A card back takes precedence: the profile opens and the offer below is skipped. Without one,
  // the offer follows only a free claim by a player who has not bought the gold pass.
  if (cardBack_) {
    cardBack_.reset();
    if (isGold) playCue("reward");
    Utils::instantiateOnCanvas(PROFILE_TEMPLATE);
    return;
  }
  if (!isGold && !TimeManger::GetTimeInfo().buyGoldPass) Utils::instantiateOnCanvas(OFFER_TEMPLATE);
}

void PassItem::ShowLiheReward() {
  engine::Node* icon = imgIcon.get();
  if (!icon) return;
  engine::Vec2 at = icon->worldPosition() + engine::Vec2{0, PREVIEW_ABOVE};
  // Only a preview of exactly four items is shifted sideways, in opposite directions for the two
  // tracks; other counts stay straight above the icon.
  if (m_rewordConfig.items.size() == 4) at.x += isGold ? FOUR_ITEM_SHIFT : -FOUR_ITEM_SHIFT;
  GiftBoxSmall::open(m_rewordConfig.items, at);
}
