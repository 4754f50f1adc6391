/*
 * Carries a level result popup from its layout to leaving the level. bindParts must come first,
 * because the other methods reach the layout through the references it fills. showLines then sets
 * the base total, collect opens the chest and schedules the exit, and payVideoCoins credits a
 * video's coins and flies them into the total line. The number on show is kept apart from the
 * total, so it can climb while coins land.
 */
#include "game/screens/level_result_layer.h"

#include <string>

#include "engine/scheduler.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/frame/tween_clips.h"
#include "game/frame/utils.h"
#include "game/frame/wallet.h"
#include "game/screens/level_result_rules.h"
#include "game/services/debug_mgr.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/table/game_control.h"

namespace {

namespace tween = engine::tween;

constexpr engine::Vec2 COIN_FROM{155, -426};  // the video button
constexpr engine::Vec2 COIN_TO{265, -265};    // the total line's coin
constexpr float COIN_SIZE = 0.8f;
// The features' lines stand left of the box, opposite the balloons' line.
constexpr engine::Vec2 FEATURE_LINES_FROM{-215, 60};
// Row 0 stands at y 60, row 1 at 0 and row 2 at -60.
constexpr engine::Vec2 FEATURE_LINE_STEP{0, -60};

void setText(const engine::NodeRef& node, const std::string& text) {
  if (auto* label = node.as<engine::Text>()) label->setText(text);
}

}  // namespace

// Later calls return at once, so the subclass's bindOwnParts runs a single time however often the
// popup is bound. A missing part is logged but does not stop the popup: the methods that use these
// references test them first.
void LevelResultLayer::bindParts() {
  if (bound_) return;
  bound_ = true;
  engine::Node* root = node();
  // The backdrop covers the whole canvas and keeps taps off the board.
  if (engine::Node* parent = root->parent()) root->setSize(parent->size());
  root->setTakesTaps(true);
  TextMatch = root->find("bg/panel/matchLine/Text");
  TextStar = root->find("bg/panel/starLine/Text");
  TextClear = root->find("bg/panel/clearLine/Text");
  TextTotal = root->find("bg/panel/totalLine/Text");
  claimBtn = root->find("bg/claimBtn");
  adBtn = root->find("bg/adBtn");
  diamondText = root->find("bg/diamondLine/Text");
  for (engine::NodeRef* part : {&TextMatch, &TextStar, &TextClear, &TextTotal, &claimBtn, &adBtn, &diamondText})
    if (!*part) DebugMgr::LogError("result popup: a part of the layout is missing", root);
  bindOwnParts();
}

// Does nothing when the reference is empty or its node is not a button, so a gap in the layout
// costs only that button.
void LevelResultLayer::onClick(engine::NodeRef& button, std::function<void()> handler) {
  if (auto* b = button.as<engine::Button>()) b->addClickListener(std::move(handler));
}

void LevelResultLayer::after(float seconds, std::function<void()> fn) {
  engine::Scheduler::global().after(node(), seconds, std::move(fn));
}

TweenClips* LevelResultLayer::chest() const {
  engine::Node* ani = node()->find("bg/box1/boxAni");
  return ani ? ani->getComponent<TweenClips>() : nullptr;
}

// Sets both the base total and the number on show: 120 + 150 + 30 starts each at 300.
void LevelResultLayer::showLines(int32_t matches, int32_t starCoins, int32_t clearBonus) {
  total = matches + starCoins + clearBonus;
  shown_ = total;
  setText(TextMatch, Utils::FormatMoney(matches));
  setText(TextStar, Utils::FormatMoney(starCoins));
  setText(TextClear, Utils::FormatMoney(clearBonus));
  setText(TextTotal, Utils::FormatMoney(total));
}

void LevelResultLayer::popButtons(bool withVideo, float collectAt, float videoAt) {
  // Only x changes, so the button keeps the height the template gave it.
  if (!withVideo && claimBtn) claimBtn->setPosition(0, claimBtn->position().y);
  Utils::popScale(claimBtn.get(), collectAt, 1);
  if (withVideo)
    Utils::popScale(adBtn.get(), videoAt, 1);
  else if (adBtn)
    adBtn->setActive(false);
}

// The result tells the caller whether this press was the one that counted. The latch also keeps
// the two timers below from being started twice, which would ask to leave the level a second time.
bool LevelResultLayer::collect(const char* cue) {
  if (isClick) return false;
  isClick = true;
  if (TweenClips* box = chest()) box->play(CHEST_OPEN);
  playCue(cue);
  after(0.8f, [this] { winGuang(); });
  after(2.2f, [this] { jump(); });
  return true;
}

// The chest is a direct child of "bg", so its position can be used as it is for an effect placed
// under "bg". Without the chest the effect plays at the origin.
void LevelResultLayer::createWinLizi() {
  engine::Node* box = node()->find("bg/box1");
  Utils::createEffect("Prefabs/winLizi", node()->find("bg"), box ? box->position() : engine::Vec2{});
}

void LevelResultLayer::jump() {
  if (GameControl* gc = ConstValue::gameControl) gc->leaveLevel();
}

void LevelResultLayer::onCloseCallBack() { DebugMgr::Log("视频失败 onCloseCallBack"); }  // video failed

// Slides the collect button to the middle once the video button beside it has been hidden.
void LevelResultLayer::moveBtn() {
  if (claimBtn) tween::moveX(claimBtn.get(), 0, 0.2f);
}

void LevelResultLayer::payVideoCoins(int32_t coins, int flights, int32_t perLanding) {
  isPlayAd = true;
  // Disabled at once, because the button could otherwise still be pressed while it shrinks.
  if (auto* video = adBtn.as<engine::Button>()) video->setInteractable(false);
  Utils::hideScale(adBtn.get(), 0);
  after(0.5f, [this] { moveBtn(); });
  // Credited before any coin flies, so leaving the popup during the flight costs only the
  // animation and not the coins.
  Wallet::credit(Currency::Coin, coins, WalletSource::ResultVideo);
  playCue("flyCoin");

  // The goal is worked out from the base total, not from the number on show, and total itself
  // stays as it was.
  shownAfterVideo_ = addedCoins(total, coins);
  engine::Node* layout = node()->find("bg");
  for (int i = 0; i < flights; ++i) {
    engine::Node* coin = Utils::createEffect("Prefabs/coin_spine", layout, COIN_FROM);
    if (!coin) continue;
    coin->setScale(COIN_SIZE);
    // Each coin is made now but waits for its turn, so it stays invisible until its own fade
    // begins.
    coin->setGroupAlpha(0);
    if (engine::Node* face = coin->find("coin"))
      tween::scaleX(face, 0.2f, 0.15f).ease(engine::Ease::InOutSine).loops(-1, engine::LoopType::Yoyo);
    // Coin 4 waits 0.4 s, fades in for 0.1 s and jumps for 0.6 s, so it lands 1.1 s after the
    // start.
    const float wait = static_cast<float>(i) * 0.1f;
    const bool last = i == flights - 1;
    tween::sequence(coin)
        .appendInterval(wait)
        .append(tween::fadeGroupTo(coin, 1, 0.1f))
        .append(tween::jumpTo(coin, COIN_TO, 80, 1, 0.6f).ease(engine::Ease::Linear))
        .join(tween::scaleTo(coin, 1.3f, 0.3f))
        .insert(wait + 0.3f, tween::scaleTo(coin, COIN_SIZE, 0.2f))
        .appendCallback([this, perLanding, last] { landCoin(perLanding, last); })
        .append(tween::fadeGroupTo(coin, 0, 0.1f))
        .appendCallback([coin] { coin->destroy(); });
  }
}

// The last coin sets the stored goal instead of adding its share, which absorbs rounding. From 300
// with 100 coins, three flights and 33 per landing, the line shows 333, 366 and then 400.
void LevelResultLayer::landCoin(int32_t perLanding, bool last) {
  Utils::createEffect("Particals/carrot", node()->find("bg"), COIN_TO);
  shown_ = last ? shownAfterVideo_ : addedCoins(shown_, perLanding);
  setText(TextTotal, Utils::FormatMoney(shown_));
}

void LevelResultLayer::showFeatureLines(const LevelResult& result) {
  engine::Node* bg = node()->find("bg");
  if (!bg) return;
  int row = 0;
  for (const ResultLine& line : FeatureHost::Instance().resultLines()) {
    // A line without a text function is dropped here, before the call below.
    if (!(result.won ? line.onWin : line.onLose) || !line.text) continue;
    // An empty result means the feature has nothing to say about this level.
    const std::optional<std::string> text = line.text(result);
    if (!text) continue;
    engine::Node* made =
        Utils::createEffect(line.templateName, bg, FEATURE_LINES_FROM + FEATURE_LINE_STEP * static_cast<float>(row));
    if (!made) continue;
    if (auto* label = made->find<engine::Text>("Text")) label->setText(*text);
    // Only lines that were really made take a row, so skipped ones leave no gap.
    row += 1;
  }
}

void LevelResultLayer::showDiamondLine(int32_t n) {
  setText(diamondText, "+" + std::to_string(n));
  // The text's parent is the whole line, so that is what gets switched on.
  if (engine::Node* line = diamondText ? diamondText->parent() : nullptr) line->setActive(true);
}
