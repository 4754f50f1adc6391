/*
 * Works out which page and level the saved progress falls on, binds the page's buttons, and runs
 * the chain that follows a won level. start() chooses between a still page and winRoutine(), which
 * goes on through afterWinStep() and, where a gift is due, Reward(), payCredits(), OnReceive() and
 * giftPaid(). These steps are linked by timers and popup callbacks, and busy_ stays set across the
 * gaps so that the tap handlers return at once. gift_ holds the gift being paid, and
 * challengeLevel counts within the page, reaching 11 once its tenth level is won.
 */
#include "game/features/challenge/challenge_layer.h"

#include <algorithm>

#include "engine/app.h"
#include "engine/scheduler.h"
#include "engine/widgets.h"
#include "game/features/challenge/challenge_ui.h"
#include "game/features/challenge/target_start.h"
#include "game/frame/cue.h"
#include "game/frame/event_manager.h"
#include "game/frame/gift_box_small.h"
#include "game/frame/reward_popup.h"
#include "game/frame/screen_adapt.h"
#include "game/frame/sticker_packs.h"
#include "game/frame/utils.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"

namespace {

constexpr float GIFT_PREVIEW_SCALE = 0.8f;
constexpr float TICK_FROM = 3;
constexpr float PORTRAIT = 720.0f / 1280.0f;

// Gives null both for an empty button and for too few children, so callers test only the result.
engine::Node* child(const engine::NodeRef& button, size_t i) {
  if (!button || button->children().size() <= i) return nullptr;
  return button->children()[i].get();
}

void setSprite(const engine::NodeRef& button, const char* sprite) {
  if (auto* image = button.as<engine::Image>()) image->setSprite(sprite);
}

}  // namespace

// Right after a win the page is chosen by the level just won: saved level 11 gives (11 - 2) / 10 =
// page 0 with level 11, while without a win it gives (11 - 1) / 10 = page 1 with level 1. Level 1
// after a win gives -1 / 10, which truncates to page 0.
ChallengePlace ChallengeLayer::placeOf(int32_t level, bool playNext) {
  const int32_t l = std::max(level, 1);
  ChallengePlace place;
  place.page = (l - 2 + (playNext ? 0 : 1)) / CHALLENGE_PAGE_SIZE;
  place.challengeLevel = l - CHALLENGE_PAGE_SIZE * place.page;
  // Past the end of the track the last page stays up as finished: level 71 without a win gives
  // page 7 and level 1, which become page 6 and level 11.
  if (place.page > CHALLENGE_PAGES - 1) {
    place.page = CHALLENGE_PAGES - 1;
    place.challengeLevel += CHALLENGE_PAGE_SIZE;
  }
  return place;
}

void ChallengeLayer::awake() { bindParts(); }

void ChallengeLayer::bindParts() {
  engine::Node* root = node();
  closeBtn = root->find("top/closebtn");
  panelObj = root->find("panelObj");
  // Each part takes a slot even when it is not found, so a slot's index stays equal to the
  // button's index on the page.
  for (int32_t i = 0; i < CHALLENGE_PAGE_SIZE; ++i) lvBtns.emplace_back(root->find("panelObj/lv" + std::to_string(i + 1)));
  for (int32_t k = 0; k < CHALLENGE_GIFTS; ++k) liheBtn.emplace_back(root->find("panelObj/lihe" + std::to_string(k + 1)));
  challenge_ui::onClick(closeBtn.get(), root, [this] { OnCloseEvent(); });
  for (int32_t i = 0; i < CHALLENGE_PAGE_SIZE; ++i)
    challenge_ui::onClick(lvBtns[static_cast<size_t>(i)].get(), root, [this, i] { OnLvBtnClick(i); });
  for (int32_t k = 0; k < CHALLENGE_GIFTS; ++k)
    challenge_ui::onClick(liheBtn[static_cast<size_t>(k)].get(), root, [this, k] { OnLiheClick(k); });
}

void ChallengeLayer::start() {
  ConstValue::OpenPassSwitch = false;
  adapt();
  GameData& data = DataManager::GetGameData();
  // A record that has not started the track holds 0; it becomes level 1 here, before the place is
  // worked out.
  if (data.challengeLevel == 0) data.challengeLevel = 1;
  const ChallengePlace place = placeOf(data.challengeLevel, ConstValue::playNext);
  page = place.page;
  challengeLevel = place.challengeLevel;
  config = ChallengeConfigs::load(page);
  if (config) {
    ConstValue::windCost = config->config.windCost;
    ConstValue::undoCost = config->config.undoCost;
    ConstValue::add5Cost = config->config.add5Cost;
  } else {
    challenge_ui::showUnreadable();
  }
  // Right after a win the page shows the won level as current, then plays the win.
  const bool justWon = ConstValue::playNext;
  // Saved level 11 after a win arrives as level 11 of page 0 and is shown as 10, still selected
  // and without its tick. afterWinStep() adds the 1 back.
  if (justWon) challengeLevel -= 1;
  showButtons();
  if (justWon) winRoutine();
}

void ChallengeLayer::adapt() {
  const engine::Vec2 canvas = engine::App::current().canvasSize();
  const float s = ScreenAdapt::factor();
  if (canvas.x / canvas.y < PORTRAIT) {
    for (const char* part : {"panelObj", "top/title", "top/closebtn", "dianBg"})
      if (engine::Node* n = node()->find(part)) n->setScale(s);
  } else if (engine::Node* bg = node()->find("bg")) {
    // On wider screens only the background grows, by the canvas's aspect ratio over 9:16: a 960 by
    // 1280 canvas gives 1228800 / 921600, about 1.33.
    bg->setScale(canvas.x * 1280 / (canvas.y * 720));
  }
}

void ChallengeLayer::showButtons() {
  for (int32_t i = 0; i < CHALLENGE_PAGE_SIZE; ++i) {
    const engine::NodeRef& button = lvBtns[static_cast<size_t>(i)];
    // Child 1 of a level button is its tick, shown on the levels below the current one only.
    if (engine::Node* tick = child(button, 1)) tick->setActive(i + 1 < challengeLevel);
    setSprite(button, i + 1 == challengeLevel ? SELECT : NOMAL);
  }
  // A gift counts as opened once the level before it is done, so the gift after level 4 is marked
  // from level 5 on. During a win the level is still 4 here, and giftPaid() brings the mark in
  // later.
  const int32_t openedFrom[CHALLENGE_GIFTS] = {5, 8, 11};
  for (int32_t k = 0; k < CHALLENGE_GIFTS; ++k)
    if (engine::Node* mark = child(liheBtn[static_cast<size_t>(k)], 1)) mark->setActive(challengeLevel >= openedFrom[k]);
}

void ChallengeLayer::after(float seconds, std::function<void()> fn) {
  engine::Scheduler::global().after(node(), seconds, std::move(fn));
}

void ChallengeLayer::ShowLevelAni() {
  for (int32_t i = 0; i < CHALLENGE_PAGE_SIZE; ++i) {
    // The extra time leaves room for the gifts in the path's order: the fourth level comes at 0.6,
    // the first gift at 0.8 and the fifth level at 0.8 + 0.2 = 1.0. The later gifts fit in the
    // same way, at 1.6 between 1.4 and 1.8, and at 2.4 after the last level's 2.2.
    const float extra = i >= 7 ? 0.4f : i >= 4 ? 0.2f : 0.0f;
    Utils::popScale(lvBtns[static_cast<size_t>(i)].get(), 0.2f * static_cast<float>(i) + extra);
  }
  const float giftAt[CHALLENGE_GIFTS] = {0.8f, 1.6f, 2.4f};
  for (int32_t k = 0; k < CHALLENGE_GIFTS; ++k) Utils::popScale(liheBtn[static_cast<size_t>(k)].get(), giftAt[k]);
}

void ChallengeLayer::select(const engine::NodeRef& button) {
  setSprite(button, SELECT);
  if (button) Utils::createEffect(STAR, button.get(), {0, 0});
}

void ChallengeLayer::winRoutine() {
  busy_ = true;
  // The win is used up here, so a page opened later in the same session does not play it again.
  ConstValue::playNext = false;
  // The clamp keeps the index within the ten buttons, also when start() has lowered level 1 to 0.
  const engine::NodeRef& won = lvBtns[static_cast<size_t>(std::clamp(challengeLevel, 1, CHALLENGE_PAGE_SIZE) - 1)];
  setSprite(won, NOMAL);
  if (engine::Node* tick = child(won, 1)) Utils::PopScale4(tick, TICK_FROM, 1, STEP);
  after(STEP, [this] { afterWinStep(); });
}

void ChallengeLayer::afterWinStep() {
  const int32_t won = challengeLevel;
  challengeLevel += 1;
  // With a gift due, busy_ stays set and the next level is not selected yet; giftPaid() does both
  // once the gift is through. Without one the routine ends here.
  const int32_t k = challengeGiftAfter(won);
  if (k >= 0) {
    select(liheBtn[static_cast<size_t>(k)]);
    after(STEP, [this, k] { Reward(k); });
    return;
  }
  playCue("streaks1");
  if (challengeLevel <= CHALLENGE_PAGE_SIZE) select(lvBtns[static_cast<size_t>(challengeLevel - 1)]);
  DataManager::SetGameData();
  busy_ = false;
}

void ChallengeLayer::Reward(int32_t k) {
  busy_ = true;
  _index = k;
  rewardPool.clear();
  // The gift's level: the one just won, the level before the page's current one.
  const int32_t level = page * CHALLENGE_PAGE_SIZE + challengeLevel - 1;
  gift_ = ChallengeGiftDue::recorded();
  // A record for this same level is used as it stands, so credits already taken from it are not
  // built again. Any other record is replaced by a gift made from the page's config.
  if (!gift_ || gift_->level != level) {
    // Without a config there is nothing to build the gift from, but the routine still has to go
    // on, or busy_ would stay set and block the page.
    if (!config) {
      giftPaid();
      return;
    }
    gift_ = ChallengeGiftDue::of(level, k, config->gifts.data[static_cast<size_t>(k)]);
    // Recorded before the first credit, so that a game closed during payment finds the rest on its
    // next start.
    ChallengeGiftDue::record(*gift_);
  }
  payCredits();
}

void ChallengeLayer::payCredits() {
  rewardPool = gift_->packs;
  const RewardList credited = ChallengeGiftDue::creditAll(*gift_);
  // The items are credited before the popup opens, so closing it only leads on to the packs. The
  // reference comes up empty if the page is gone by then.
  RewardPopup::show(credited, [self = engine::ComponentRef<ChallengeLayer>(this)] {
    if (ChallengeLayer* layer = self.get()) layer->OnReceive();
  });
}

void ChallengeLayer::payRecorded(const ChallengeGift& gift) {
  // Makes OnReceive() stop after the last pack: this gift's win was played earlier, so neither its
  // animation nor the move to the next page may run again.
  resumed_ = true;
  busy_ = true;
  _index = gift.gift;
  gift_ = gift;
  rewardPool = gift_->packs;
  // Only what is left: no popup when the credits were all paid.
  if (gift_->credits.empty()) {
    OnReceive();
    return;
  }
  payCredits();
}

void ChallengeLayer::OnReceive() {
  const engine::ComponentRef<ChallengeLayer> self(this);
  // Captures only the component reference, by value, because the pack screen may call it long
  // after this method has returned.
  auto again = [self] {
    if (ChallengeLayer* layer = self.get()) layer->OnReceive();
  };
  if (gift_) {
    // One pack is handled per call. If its screen opens, that screen calls back for the next one;
    // if not, the method calls itself at once, so a missing screen does not stop the chain. The
    // record is cleared only when no pack is left to draw.
    if (std::optional<StickerPack> pack = ChallengeGiftDue::drawNext(*gift_)) {
      rewardPool = gift_->packs;
      StickerPacks* packs = StickerPacks::get();
      if (packs && packs->show(*pack, again)) return;
      again();
      return;
    }
  }
  rewardPool.clear();
  ChallengeGiftDue::clear();
  gift_.reset();
  if (resumed_) {
    resumed_ = false;
    busy_ = false;
    return;
  }
  giftPaid();
}

void ChallengeLayer::giftPaid() {
  if (_index >= 0) {
    const engine::NodeRef& box = liheBtn[static_cast<size_t>(_index)];
    setSprite(box, NOMAL);
    if (engine::Node* mark = child(box, 1)) Utils::PopScale4(mark, TICK_FROM, 1, STEP);
  }
  after(STEP, [this] {
    // Cleared before the event, because on the last page the scene ignores NEXT_LAYER and this
    // page stays in use. On the other pages the handler destroys this page's node, so nothing may
    // follow the event but the return.
    busy_ = false;
    if (challengeLevel > CHALLENGE_PAGE_SIZE) {
      EventManager::Instance().TriggerEvent(EventManager::NEXT_LAYER);
      return;
    }
    playCue("streaks1");
    select(lvBtns[static_cast<size_t>(challengeLevel - 1)]);
  });
}

void ChallengeLayer::OnLvBtnClick(int32_t index) {
  if (busy_) return;
  playCue("button");
  const int32_t unlock = challengePageLevel(page);
  // The page's own unlock level is tested against the main progress first, so a locked page gives
  // this message for each of its levels.
  if (DataManager::GetGameData().curlevel < unlock) {
    Utils::showTxt("Reach level " + std::to_string(unlock) + " to Unlock!");
    return;
  }
  const int32_t level = index + 1;
  // A finished level does nothing beyond the button sound; only the current one gets as far as the
  // start popup.
  if (level < challengeLevel) return;
  if (level > challengeLevel) {
    Utils::showTxt("The level is not unlocked!");
    return;
  }
  if (!config) {
    challenge_ui::showUnreadable();
    return;
  }
  engine::Node* popup = Utils::instantiateOnCanvas(TargetStart::TEMPLATE);
  if (auto* start = popup ? popup->getComponent<TargetStart>() : nullptr)
    start->InitConfig(config->config.data[static_cast<size_t>(index)]);
}

void ChallengeLayer::OnLiheClick(int32_t index) {
  if (busy_) return;
  playCue("button");
  // One preview at a time: giftBoxShow refers to the open one.
  if (giftBoxShow || !config) return;
  RewardList codes;
  // The word struct is needed because the method Reward hides the type of the same name in this
  // class. The preview's codes are one above the config's types, so type 0 is passed as 1.
  for (const struct Reward& item : config->gifts.data[static_cast<size_t>(index)].reward)
    codes.emplace_back(item.type + 1, item.num);
  engine::Node* box = liheBtn[static_cast<size_t>(index)].get();
  engine::Node* canvas = Utils::canvas();
  if (!box || !canvas) return;
  // The gift's origin goes through world space into the canvas's own coordinates, since the two
  // nodes have different parents.
  const engine::Vec2 at = canvas->toLocal(box->toWorld({0, 0}));
  if (GiftBoxSmall* preview = GiftBoxSmall::open(codes, at)) {
    preview->node()->setScale(GIFT_PREVIEW_SCALE);
    giftBoxShow = preview->node();
  }
}

void ChallengeLayer::OnCloseEvent() {
  if (busy_) return;
  playCue("button");
  EventManager::Instance().TriggerEvent(EventManager::JUMP_SCENE, std::string("MainScene"));
}
