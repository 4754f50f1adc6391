/*
 * Draws the garden either ripe or growing, from the saved time info. applyState is the centre: it
 * reads garden and shows the full bar with the collect buttons, or the countdown. start, the
 * one-second timer and the REFRESH_HARVEST event all lead to it. look_ holds the look on screen,
 * so a look is built only when it changes, while busy_ and applying_ hold refreshes back. awake
 * has to come before start, because it finds the parts that start fills.
 */
#include "game/features/harvest/harvest_layer.h"

#include <cstdio>
#include <cstdlib>
#include <functional>

#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/frame/event_manager.h"
#include "game/frame/game_events.h"
#include "game/frame/utils.h"
#include "game/frame/wallet.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"

namespace tween = engine::tween;

namespace {

constexpr float MARKER_Y = 12.8f;
constexpr const char* FULL = "F U L L";
constexpr engine::Vec2 TUTORIAL_COLLECT{0, -409};
constexpr int FLOWER_PLOTS = 8;
const engine::Color DISABLED = engine::Color::hex("#B8B8B8");

int32_t level() { return DataManager::GetGameData().curlevel; }

// Does nothing when the reference holds no button. The handler runs only while `owner` exists,
// which matters for the close button: it belongs to the frame around this view.
void bind(const engine::NodeRef& ref, engine::Node* owner, std::function<void()> handler) {
  if (auto* button = ref.as<engine::Button>())
    button->addClickListener([self = engine::NodeRef(owner), handler = std::move(handler)] {
      if (self) handler();
    });
}

void setClickable(const engine::NodeRef& ref, bool on) {
  if (auto* button = ref.as<engine::Button>()) button->setInteractable(on);
}

}  // namespace

// Reading can also repair the time info. A repair is saved and announced at once, so the other
// listeners redraw from the mended state.
HarvestNow HarvestLayer::garden() {
  bool mended = false;
  const HarvestNow now = HarvestRules::read(TimeManger::GetTimeInfo(), TimeManger::nowStamp(), mended);
  if (mended) {
    TimeManger::SetTimeInfo();
    EventManager::Instance().TriggerEvent(REFRESH_HARVEST);
  }
  return now;
}

HarvestLayer* HarvestLayer::onHomePage(engine::Node* homeCanvas) {
  engine::Node* page = homeCanvas ? homeCanvas->find("PageView/content/harvestPage/harvestLayer") : nullptr;
  return page ? page->getComponent<HarvestLayer>() : nullptr;
}

void HarvestLayer::awake() {
  findParts();
  bindButtons();
  EventManager::Instance().AddEventListener(REFRESH_HARVEST, {node(), REFRESH_HARVEST}, [this](const EventPayload&) {
    // busy_ leaves the picture to the collection animation; applying_ keeps applyState from
    // entering itself when its own call of garden raises this event.
    if (!busy_ && !applying_) applyState(false);
  });
  GameEvents::subscribe<events::PageShown>(node(), [this](const events::PageShown& shown) {
    if (shown.index == 0) ShowZi();
  });
  GameEvents::subscribe<events::FlowerEarned>(node(), [this](const events::FlowerEarned&) { AddFlower(); });
}

// A part that is not found leaves an empty reference, which is why the drawing code tests a part
// before using it.
void HarvestLayer::findParts() {
  engine::Node* root = node();
  tudiObject = root->find("tudi");
  collectBtn = root->find("collectBtn");
  videoBtn = root->find("videoBtn");
  videoBtn2 = root->find("speedBtn");
  harvestTxt = root->find("bar/Text");
  yaObj = root->find("bar/ya");
  barImage = root->find("bar/fill");
  coinText = root->find("coinBg/Text");
  adsNumText = root->find("videoBtn/num");
  huasaObj = root->find("huasa");
  flowerObj = root->find("flower");
  speedText = root->find("speedBtn/badge/num");
  ziObj = root->find("zi");
}

void HarvestLayer::bindButtons() {
  bind(collectBtn, node(), [this] { collectClick(); });
  bind(videoBtn, node(), [this] { videoClick(); });
  bind(videoBtn2, node(), [this] { videoClick222(); });
}

void HarvestLayer::start() {
  // The view's frame: the page holds the lock, the popup its close button.
  const bool locked = level() < HarvestRules::UNLOCK_LEVEL;
  if (engine::Node* frame = node()->parent()) {
    if (engine::Node* lock = frame->find("lock")) lock->setActive(locked);
    bind(frame->find("closeBtn"), node(), [this] { closeClick(); });
  }
  // The base amount for the labels and animations is read once here; pay works out the credited
  // amount afresh.
  GetNum = HarvestRules::GetNum(level());
  setText(coinText, Utils::FormatMoney(GetNum));
  setText(adsNumText, "+" + Utils::FormatMoney(HarvestRules::videoBonus(level())));
  for (int i = 1; i <= PLOTS; ++i)
    if (engine::Node* p = plant(i)) p->setActive(true);
  if (huasaObj) huasaObj->setActive(false);
  if (ziObj) ziObj->setActive(false);
  InitSpeed();
  applyState(false);
}

// Runs at start and again whenever the speed button is shown. With none left the button stays
// visible but grey and dead.
void HarvestLayer::InitSpeed() {
  speedNum = HarvestRules::speedsLeft(TimeManger::GetTimeInfo(), TimeManger::today());
  setText(speedText, std::to_string(speedNum));
  canSpeed = true;
  auto* button = videoBtn2.as<engine::Button>();
  if (!button) return;
  button->setInteractable(speedNum > 0);
  button->setColor(speedNum > 0 ? engine::Color::white() : DISABLED);
  // The can on the button nods while a speed-up is left.
  engine::Node* can = button->find("icon");
  if (!can) return;
  // The nod loops without end, so the old one is stopped before another starts; the rotation is
  // reset because a stopped tween leaves the can tilted.
  tween::killTweensOf(can);
  can->setRotation(0);
  if (speedNum > 0)
    tween::sequence(can)
        .append(tween::rotateTo(can, 12, 0.5f).ease(engine::Ease::InOutSine))
        .append(tween::rotateTo(can, 0, 0.5f).ease(engine::Ease::InOutSine))
        .appendInterval(0.6f)
        .loops(-1);
}

// `animate` makes a garden that has just ripened pop in. Only tick passes true, so opening the
// view or a refresh event shows the state at once.
void HarvestLayer::applyState(bool animate) {
  applying_ = true;
  const HarvestNow now = garden();
  applying_ = false;
  if (now.ripe) {
    stopTimer();
    if (look_ != Look::Ripe) showRipe(animate);
    return;
  }
  // The look is built only on a change, but the countdown is redrawn on every call.
  if (look_ != Look::Growing) showGrowing(now.remaining);
  showCountdown(now.remaining);
  startTimer();
}

void HarvestLayer::showRipe(bool animate) {
  look_ = Look::Ripe;
  if (yaObj) yaObj->setActive(false);
  setText(harvestTxt, FULL);
  if (auto* bar = barImage.as<engine::Image>()) bar->setFillAmount(1);
  if (videoBtn2) videoBtn2->setActive(false);
  if (auto* collect = collectBtn.as<engine::Button>()) {
    collect->setSprite(collectSp);
    collect->setInteractable(true);
    if (animate)
      Utils::popScale(collect, 0);
    else
      collect->setActive(true);
  }
  if (videoBtn) {
    setClickable(videoBtn, true);
    if (animate)
      Utils::popScale(videoBtn.get(), 0.1f);
    else
      videoBtn->setActive(true);
  }
  for (int i = 1; i <= PLOTS; ++i) {
    engine::Node* p = plant(i);
    if (!p) continue;
    tween::killTweensOf(p);
    // Picture 0 is the ripe plant and picture 1 the growing one.
    setPlant(i, 0);
    if (!animate) {
      p->setScale(1);
      continue;
    }
    p->setScale(0);
    // The pop spreads outwards from plot 12: it starts at once, plots 11 and 13 follow after 0.06
    // s, and plot 1 after 11 × 0.06 = 0.66 s.
    tween::sequence(p)
        .appendInterval(static_cast<float>(std::abs(i - 12)) * 0.06f)
        .append(tween::scaleTo(p, 1.1f, 0.2f))
        .append(tween::scaleTo(p, 1.0f, 0.2f));
  }
  if (flowerObj) flowerObj->setActive(level() >= HarvestRules::UNLOCK_LEVEL);
  if (auto* hint = ziObj.as<engine::Image>()) hint->setSprite(ziSps[1]);
}

void HarvestLayer::showGrowing(int64_t remaining) {
  // Set before anything else, since showSpeedButton below shows the button only when the look is
  // Growing.
  look_ = Look::Growing;
  for (engine::NodeRef* button : {&collectBtn, &videoBtn})
    if (*button) (*button)->setActive(false);
  for (int i = 1; i <= PLOTS; ++i) setPlant(i, 1);
  if (flowerObj) flowerObj->setActive(false);
  if (yaObj) yaObj->setActive(true);
  showCountdown(remaining);
  showSpeedButton(false);
}

void HarvestLayer::showSpeedButton(bool popIn) {
  if (!videoBtn2) return;
  // The level must be above SPEED_UP_LEVEL; at exactly that level the button stays hidden.
  const bool shown = level() > HarvestRules::SPEED_UP_LEVEL && look_ == Look::Growing;
  if (!shown) {
    videoBtn2->setActive(false);
    return;
  }
  if (popIn)
    Utils::popScale(videoBtn2.get(), 0);
  else
    videoBtn2->setActive(true);
  InitSpeed();
}

void HarvestLayer::showCountdown(int64_t remaining) {
  // A period of zero or less counts as 1, so the division below cannot be by zero.
  const int64_t period = ConstValue::HARVEST_TIME > 0 ? ConstValue::HARVEST_TIME : 1;
  totalTime = static_cast<int32_t>(remaining);
  char label[16];
  std::snprintf(label, sizeof label, "%02d:%02d", static_cast<int>(remaining / 60), static_cast<int>(remaining % 60));
  setText(harvestTxt, label);
  // With 125 s left of a 500 s period the label reads 02:05, the fill is 0.75, and the marker
  // stands a quarter of barWidth to the right of the bar's middle.
  const float fill = 1 - static_cast<float>(remaining) / static_cast<float>(period);
  if (auto* bar = barImage.as<engine::Image>()) bar->setFillAmount(fill);
  if (yaObj) yaObj->setPosition(barWidth * fill - barWidth / 2, MARKER_Y);
}

void HarvestLayer::startTimer() {
  // applyState calls this on each tick, so a running timer is kept and not doubled.
  if (timer_) return;
  timer_ = engine::Scheduler::global().every(node(), 1.0f, [this] { tick(); });
}

void HarvestLayer::stopTimer() {
  if (timer_) engine::Scheduler::global().cancel(timer_);
  // Zero stands for no timer, and lets startTimer begin a new one.
  timer_ = 0;
}

void HarvestLayer::tick() {
  if (busy_) return;
  applyState(true);
}

void HarvestLayer::ShowZi() {
  engine::Node* hint = ziObj.get();
  if (!hint || level() <= HarvestRules::SPEED_UP_LEVEL) return;
  // Showing the page again restarts the hint; otherwise the earlier sequence would hide it too
  // soon. One run takes 0.5 + 0.4 + 0.2 + 2 = 3.1 s before the hint is hidden.
  tween::killTweensOf(hint);
  hint->setActive(true);
  hint->setScale(0);
  tween::sequence(hint)
      .appendInterval(0.5f)
      .append(tween::scaleTo(hint, 1.08f, 0.4f))
      .append(tween::scaleTo(hint, 1.0f, 0.2f))
      .appendInterval(2.0f)
      .appendCallback([hint] { hint->setActive(false); });
}

// Leaves collecting as the only choice of the two, with its button at a fixed place.
void HarvestLayer::FirstOpen() {
  if (videoBtn) videoBtn->setActive(false);
  if (collectBtn) collectBtn->setPosition(TUTORIAL_COLLECT);
}

void HarvestLayer::AddFlower() {
  flowerNum = FLOWER_PLOTS;
  // Sets the balance to 8 whatever it was, so several events in a row do not add up.
  Wallet::set(Currency::Flower, FLOWER_PLOTS, WalletSource::MapReward);
  // popScale gets 0.1 more for each plot, from 0.5 for plot 1 to 1.2 for plot 8.
  for (int i = 1; i <= FLOWER_PLOTS; ++i)
    if (engine::Node* p = plant(i)) Utils::popScale(p, 0.4f + 0.1f * static_cast<float>(i));
}

void HarvestLayer::closeClick() {
  playCue("button");
  closed_ = true;
  // The parent is destroyed and not just this node, because the frame with its close button has to
  // go too.
  if (engine::Node* frame = node()->parent()) frame->destroy();
}

// Gives null when the bed, the plot or its plant is absent, so callers have to test the result.
engine::Node* HarvestLayer::plant(int plot) const {
  return tudiObject ? tudiObject->find("ken" + std::to_string(plot) + "/hua") : nullptr;
}

// `sprite` indexes seedSp without a range check, so callers must pass 0 or 1. A plot without a
// picture is passed over.
void HarvestLayer::setPlant(int plot, int sprite) {
  if (auto* picture = dynamic_cast<engine::Image*>(plant(plot))) {
    picture->setSprite(seedSp[static_cast<size_t>(sprite)]);
    // Comes after the new sprite, as the size is taken from it.
    picture->setNativeSize();
  }
}

void HarvestLayer::setText(const engine::NodeRef& label, const std::string& text) {
  if (auto* t = label.as<engine::Text>()) t->setText(text);
}
