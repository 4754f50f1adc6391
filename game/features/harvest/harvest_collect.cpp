// The harvest's collections: the collect button, the video's bonus, and the
// animation that shows a collection already paid.
#include <memory>

#include "engine/core/random.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/features/harvest/harvest_layer.h"
#include "game/frame/coin_flight.h"
#include "game/frame/cue.h"
#include "game/frame/event_manager.h"
#include "game/frame/game_events.h"
#include "game/frame/home_screen.h"
#include "game/frame/utils.h"
#include "game/frame/wallet.h"
#include "game/services/cloud_services.h"
#include "game/services/debug_mgr.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"

namespace tween = engine::tween;

namespace {

// Also the time busy_ stays set, so the steps timed inside playCollection have to fit into it.
constexpr float COLLECTION_TIME = 5;  // the collection's animation, before the garden grows on screen
constexpr float BONUS_TO_COLLECTION = 1;
constexpr engine::Vec2 HOME_COINS_FROM{0, -100};
constexpr engine::Vec2 PLANT_HOME{-4, 21.2f};
constexpr const char* SPARK = "Particals/carrot";
constexpr const char* GLOW = "Particals/Emissive01";

int32_t level() { return DataManager::GetGameData().curlevel; }

}  // namespace

// Returns 0 and changes nothing when the garden is not ripe, which collectClick takes as no
// collection. Otherwise the harvest is restarted, the coins credited and the time info saved
// before anybody is told, so listeners to the two events already see the new state.
int32_t HarvestLayer::pay(bool withVideo) {
  if (!garden().ripe) return 0;
  const int32_t coins = HarvestRules::GetNum(level()) + (withVideo ? HarvestRules::videoBonus(level()) : 0);
  HarvestRules::collect(TimeManger::GetTimeInfo(), TimeManger::nowStamp());
  Wallet::credit(Currency::Coin, coins, WalletSource::Harvest);
  TimeManger::SetTimeInfo();
  DebugMgr::Log("harvest: credited " + std::to_string(coins) + ", coins " +
                std::to_string(Wallet::balance(Currency::Coin)));
  GameEvents::publish(events::HarvestCollected{coins});
  EventManager::Instance().TriggerEvent(REFRESH_HARVEST);
  return coins;
}

void HarvestLayer::collectClick() {
  if (busy_) return;
  // This view shows the change itself: its own refresh must not jump ahead of the animation.
  busy_ = true;
  const int32_t paid = pay(false);
  busy_ = false;
  // Nothing was ripe after all, so the view is redrawn from the saved state and no animation
  // plays.
  if (paid == 0) {
    applyState(false);
    return;
  }
  playCollection(paid);
}

void HarvestLayer::videoClick() {
  if (busy_) return;
  playCue("button");
  goSpeed = false;
  // Nothing is paid here: the wish for the bonus is noted before the ad is requested with this
  // view as its receiver.
  asked_ = Asked::Bonus;
  SDKApiToolClass::showRewardedAds(this);
  CloudServices::AnalyticsEvent("video_harvest_click", "level", level());
}

// Shows the video bonus without crediting anything: the label counts up to the base amount plus
// the bonus while six coins fly, and a second after the start playCollection takes over with that
// total.
void HarvestLayer::freeCoin() {
  playCue("flyCoin");
  CloudServices::AnalyticsEvent("video_harvest_success", "level", level());
  const int32_t bonus = HarvestRules::videoBonus(level());
  // busy_ is not set until playCollection runs, so hiding both buttons is what keeps another tap
  // out during that second.
  for (engine::NodeRef* button : {&collectBtn, &videoBtn})
    if (*button) (*button)->setActive(false);
  CoinFlight flight;
  flight.count = 6;
  flight.from = videoBtn ? videoBtn->position() : engine::Vec2{158, -406};
  flight.to = coinText && coinText->parent() ? coinText->parent()->position() : engine::Vec2{80, -141};
  flight.startScale = 0.8f;
  flight.growScale = 1.3f;
  flight.growTime = 0.3f;
  flight.growAfter = 0.2f;
  flight.jumpHeight = 80;
  flight.jumpTime = 0.6f;
  const engine::Vec2 landing = flight.to;
  flight.fly(node(), [this, bonus, landing](int i) {
    Utils::createEffect(SPARK, node(), landing);
    // The division drops the remainder, so the last coin shows the exact sum. With GetNum 100 and
    // bonus 50 a step is 8, and the label reads 108, 116, 124, 132, 140 and then 150.
    const int32_t shown = i == 5 ? GetNum + bonus : GetNum + bonus / 6 * (i + 1);
    setText(coinText, Utils::FormatMoney(shown));
  });
  engine::Scheduler::global().after(node(), BONUS_TO_COLLECTION, [this, bonus] { playCollection(GetNum + bonus); });
}

// Plays the show for `paid` coins that are already in the wallet. While busy_ is set, the timer
// and the refresh event leave the picture alone.
void HarvestLayer::playCollection(int32_t paid) {
  busy_ = true;
  stopTimer();
  // Set by hand, so the applyState at the end does not call showGrowing and build the look over
  // again. The steps below therefore do that work themselves: buttons, flower, marker, bar and
  // plants.
  look_ = Look::Growing;
  if (ziObj) {
    tween::killTweensOf(ziObj.get());
    ziObj->setActive(false);
    if (auto* hint = ziObj.as<engine::Image>()) hint->setSprite(ziSps[0]);
  }
  if (auto* collect = collectBtn.as<engine::Button>()) collect->setInteractable(false);
  playCue("harvest");
  engine::Scheduler::global().after(node(), 0.6f, [this] {
    engine::Node* glow = Utils::createEffect(GLOW, node(), tudiObject ? tudiObject->position() : engine::Vec2{});
    if (glow) tween::scaleTo(glow, 0, 0.3f).delay(3);
  });
  harvestPlants();

  totalTime = ConstValue::HARVEST_TIME;
  // The left end of the bar, where showCountdown puts the marker for an empty bar. It is still
  // hidden from the ripe look and appears once the bar has drained.
  if (yaObj) yaObj->setPosition(-barWidth / 2, yaObj->position().y);
  for (engine::NodeRef* button : {&collectBtn, &videoBtn, &videoBtn2})
    if (*button) (*button)->setActive(false);
  if (flowerObj) flowerObj->setActive(false);
  // The bar drains from 4 s to 4.5 s, done before the countdown takes it over at 5 s.
  engine::Scheduler::global().after(node(), 4, [this] {
    if (auto* bar = barImage.as<engine::Image>())
      tween::fillTo(bar, 0, 0.5f).onComplete([this] {
        if (yaObj) yaObj->setActive(true);
      });
  });
  // busy_ is cleared first so that later ticks and refreshes work again. The label falls back from
  // any bonus total to the base amount, applyState restarts the timer, and the speed button is
  // asked for separately because showGrowing was skipped.
  engine::Scheduler::global().after(node(), COLLECTION_TIME, [this] {
    busy_ = false;
    setText(coinText, Utils::FormatMoney(GetNum));
    applyState(false);
    showSpeedButton(true);
  });
  flyCoinsHome(paid);
}

void HarvestLayer::harvestPlants() {
  engine::Node* bed = tudiObject.get();
  if (!bed) return;
  engine::Random& cosmetic = engine::Random::effects();
  for (int i = 1; i <= PLOTS; ++i) {
    engine::Node* p = plant(i);
    if (!p) continue;
    engine::Node* plot = p->parent();
    // The ripe pop from showRipe may still be running; it is stopped and scale and alpha are set
    // to full, so each plant starts from the same look.
    tween::killTweensOf(p);
    p->setActive(true);
    p->setScale(1);
    p->setGroupAlpha(1);
    const engine::Vec2 basket{cosmetic.range(-10.0f, 10.0f), cosmetic.range(-148.0f, -135.0f)};
    // Plots start 0.05 s apart. Plot 1 waits 0.05 s, swells for 0.2 s, flies for 0.8 s and fades
    // for 0.5 s, so it is back in its plot as a seedling at 1.55 s and reappears from 3.95 s.
    tween::sequence(p)
        .appendInterval(0.05f * static_cast<float>(i))
        .append(tween::scaleTo(p, 1.3f, 0.2f))
        .appendCallback([p, bed] {
          // Lifted out of its plot, above the whole bed, on its way to the basket.
          const engine::Vec2 world = p->worldPosition();
          // A new parent changes what the local position is measured from; putting back the world
          // position read before keeps the plant from jumping.
          p->setParent(bed);
          p->setWorldPosition(world);
          p->setAsLastSibling();
        })
        .append(tween::moveTo(p, basket, 0.8f))
        .append(tween::fadeGroupTo(p, 0, 0.5f))
        .appendCallback([this, p, plot, i] {
          // setPlant finds the picture by its path under the plot, so the plant must be back there
          // first. Its alpha is still 0, which hides the move and the change of sprite.
          p->setParent(plot);
          p->setPosition(PLANT_HOME);
          p->setScale(1);
          setPlant(i, 1);
        })
        .appendInterval(2.4f)
        .appendCallback([this, p, i] {
          Utils::createEffect(SPARK, p->parent(), p->position());
          // Only the first plot plays the cue, so it sounds once and not for every plant.
          if (i == 1) playCue("hua");
        })
        .append(tween::fadeGroupTo(p, 1, 0.1f));
  }
}

// Counts the home screen's coins up as they land. Flight and cue belong to the canvas and capture
// nothing of this view, so they can go on after the harvest popup is closed.
void HarvestLayer::flyCoinsHome(int32_t paid) {
  HomeScreen* home = HomeScreen::current();
  engine::Node* canvas = home ? home->canvasNode() : Utils::canvas();
  if (!canvas) return;
  // The wallet already holds the payment, so the count starts from the balance without it.
  auto shown = std::make_shared<int32_t>(Wallet::balance(Currency::Coin) - paid);
  CoinFlight flight;
  flight.effect = coinSpine;
  flight.from = HOME_COINS_FROM;
  flight.to = home ? home->coinCounter() : engine::Vec2{-10, 590};
  flight.firstDelay = 2.4f;
  const engine::Vec2 counter = flight.to;
  const int last = flight.count - 1;
  engine::Scheduler::global().after(canvas, flight.firstDelay, [] { playCue("flyCoin"); });
  flight.fly(canvas, [canvas = engine::NodeRef(canvas), shown, paid, counter, last](int i) {
    // The home screen is looked up again at each landing, since it may have changed or gone while
    // the coins were in the air.
    HomeScreen* screen = HomeScreen::current();
    if (!screen || !canvas) return;
    *shown += paid / 10;
    // The steps of paid / 10 are rounded down, so the last coin shows the real balance. For 125
    // paid into 1000, the count goes 1012, 1024 and so on, and ends on 1125.
    screen->showCoins(i == last ? Wallet::balance(Currency::Coin) : *shown);
    Utils::createEffect(SPARK, canvas.get(), counter);
  });
}
