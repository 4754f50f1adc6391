/*
 * Shows rewards as popping entries and, on a claim, sends each one up towards the coin counter of
 * the screen that is up. ShowReward builds the entries so that rewardLists and rewardDicts match
 * by index, and close passes each index to sendUp. A coin entry raises flights_ and its flight
 * ends in flightHome, which closes the popup when none is left; without coin entries a timer
 * closes it. Both ways end in GoDestroy, which runs the callback and removes the node. Balances
 * are only read and displayed here.
 */
#include "game/screens/my_reward.h"

#include <memory>

#include "engine/resources.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/frame/utils.h"
#include "game/screens/main_scene.h"
#include "game/services/debug_mgr.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/table/game_control.h"

namespace tween = engine::tween;

namespace {

constexpr float ENTRY_STEP = 0.1f;     // between two entries popping in
constexpr float CLAIM_STEP = 0.2f;     // between two entries leaving
constexpr float TOP_BAR_DROP = 120;    // the home top bar comes down from this far above
constexpr float TOP_BAR_SLIDE = 0.4f;
// The coins' light at the counter, just below its middle (the top bar's offset).
constexpr engine::Vec2 SPARK_OFFSET{-10, -40};
constexpr const char* SPARK = "Particals/carrot";

// Where the coin counter of the screen that is up stands, in canvas space.
engine::Vec2 counterOnCanvas(engine::Node* canvas) {
  // The home screen wins when both screens are set. With no screen, no counter node or no canvas
  // the result is a fixed point, so callers need no check of their own.
  engine::Node* counter = nullptr;
  if (MainScene* home = ConstValue::main)
    counter = home->node()->find("topBg/coinBg/Image");
  else if (GameControl* game = ConstValue::gameControl)
    counter = game->node()->find("topBg/coinBg/Image");
  return counter && canvas ? canvas->toLocal(counter->worldPosition()) : engine::Vec2{-10, 590};
}

}  // namespace

engine::Vec2 MyReward::entryPosition(int i, int n) {
  static const engine::Vec2 TWO[] = {{-100, 60}, {100, 60}};
  static const engine::Vec2 THREE[] = {{-200, 60}, {0, 60}, {200, 60}};
  static const engine::Vec2 FOUR[] = {{-100, 180}, {100, 180}, {-100, -80}, {100, -80}};
  static const engine::Vec2 FIVE[] = {{-200, 180}, {0, 180}, {200, 180}, {-100, -80}, {100, -80}};
  // This check must stay ahead of the tables: each holds exactly n points, so a larger i would
  // read past its end. A single reward takes the default branch and stands in the middle.
  if (i < 0 || i >= n) return {0, 60};
  switch (n) {
    case 2:
      return TWO[i];
    case 3:
      return THREE[i];
    case 4:
      return FOUR[i];
    case 5:
      return FIVE[i];
    default:
      return {0, 60};
  }
}

void MyReward::awake() {
  claimBtn = node()->find("claimBtn");
  if (auto* claim = claimBtn.as<engine::Button>()) {
    // The listener holds a NodeRef beside the raw this, and tests it first, so a click arriving
    // after the popup is gone does nothing.
    claim->addClickListener([self = engine::NodeRef(node()), this] {
      if (self) close();
    });
    claim->setActive(false);  // it pops in after the entries
  }
}

void MyReward::start() { playCue("reward"); }

void MyReward::SetReceive(std::function<void()> callback) { receiveCb = std::move(callback); }

// Expects rewardLists to be empty: entries are appended there, while rewardDicts and count are
// replaced, and close relies on equal indices in both.
void MyReward::ShowReward(const RewardList& rewards) {
  rewardDicts = rewards;
  count = static_cast<int32_t>(rewards.size());
  for (int i = 0; i < count; ++i) {
    const auto [kind, amount] = rewards[static_cast<size_t>(i)];
    std::unique_ptr<engine::Node> made = engine::Resources::global().instantiate(rewardItem);
    // A template that cannot be built is replaced by a bare node, so every reward still has its
    // slot in rewardLists. The icon and the label are then not found and are skipped.
    engine::Node* entry = made ? node()->addChild(std::move(made)) : node()->add<engine::Node>("rewardItem");
    entry->setPosition(entryPosition(i, count));
    if (auto* icon = entry->find<engine::Image>("icon")) {
      icon->setSprite(Rewards::kindSprite(kind));
      icon->setNativeSize();
    }
    if (auto* label = entry->find<engine::Text>("Text"))
      label->setText("+" + (kind == RewardKind::COIN ? Utils::FormatMoney(amount) : std::to_string(amount)));
    Utils::popScale(entry, ENTRY_STEP * static_cast<float>(i));
    rewardLists.emplace_back(entry);
  }
  // With three rewards the entries pop at 0, 0.1 and 0.2 s and the button at 0.3 s.
  if (claimBtn) Utils::popScale(claimBtn.get(), ENTRY_STEP * static_cast<float>(count));
  // The wallet saved the rewards before the popup shows them.
  DebugMgr::Log(node()->name() + ": credited");
}

void MyReward::close() {
  if (isclaim) return;
  isclaim = true;
  playCue("button");
  for (int i = 0; i < count; ++i) sendUp(rewardLists[static_cast<size_t>(i)].get(), i);
  if (claimBtn) Utils::hideScale(claimBtn.get(), 0);
  // Must follow the loop, because sendUp raises flights_ at once for a coin entry. The delay
  // outlasts the last jump: with three entries that one starts at 0.6 s and lands at 1.3 s, and
  // the popup closes at 1.4 s.
  if (flights_ == 0)
    engine::Scheduler::global().after(node(), CLAIM_STEP * static_cast<float>(count) + 0.8f, [this] { GoDestroy(); });
}

void MyReward::sendUp(engine::Node* entry, int i) {
  if (!entry) return;
  const auto [kind, amount] = rewardDicts[static_cast<size_t>(i)];
  const float t = CLAIM_STEP * static_cast<float>(i) + 0.2f;
  MainScene* home = ConstValue::main;
  const bool onScreen = home || ConstValue::gameControl;
  // With neither screen up there is no counter to fly to, so the entry just shrinks. It does not
  // count as a flight, which leaves the closing to the timer.
  if (!onScreen) {
    Utils::hideScale(entry, t);
    return;
  }
  if (kind != RewardKind::COIN) {
    if (home && kind == RewardKind::LIFE) home->RefreshLife();
    engine::Node* canvas = Utils::canvas();
    // The jump moves the entry in the popup's own space, so the counter goes from canvas to world
    // to popup coordinates.
    const engine::Vec2 target = canvas ? node()->toLocal(canvas->toWorld(counterOnCanvas(canvas))) : engine::Vec2{-10, 590};
    // The fade is placed on the sequence's absolute time to end with the jump: entry 0 waits 0.2
    // s, flies until 0.9 s, and fades from 0.7 to 0.9 s.
    tween::sequence(entry)
        .appendInterval(t)
        .append(tween::jumpTo(entry, target, 150, 1, 0.7f))
        .join(tween::scaleTo(entry, 0.4f, 0.7f))
        .insert(CLAIM_STEP * static_cast<float>(i) + 0.7f, tween::fadeGroupTo(entry, 0, 0.2f));
    return;
  }
  // Counted now and not when the delayed flight starts, so that close and an earlier landing
  // already know of this flight.
  flights_ += 1;
  const engine::Vec2 from = entry->position();
  engine::Scheduler::global().after(node(), t, [this, entry = engine::NodeRef(entry), from, amount] {
    if (ConstValue::main)
      flyCoin(from, amount);
    else
      flyCoin2(from, amount);
    showGuang();
    if (entry) entry->setGroupAlpha(0);
  });
}

engine::Vec2 MyReward::toCanvas(engine::Vec2 local) const {
  engine::Node* canvas = Utils::canvas();
  return canvas ? canvas->toLocal(node()->toWorld(local)) : local;
}

CoinFlight MyReward::flightFrom(engine::Vec2 position, engine::Node& canvas) const {
  playCue("flyCoin");
  CoinFlight flight;
  flight.effect = coinTemplate;
  flight.from = toCanvas(position);
  flight.to = counterOnCanvas(&canvas);
  flight.firstDelay = 0.1f;
  return flight;
}

void MyReward::flyCoin(engine::Vec2 position, int32_t amount) {
  MainScene* home = ConstValue::main;
  engine::Node* canvas = Utils::canvas();
  engine::Node* bar = home ? home->topBg.get() : nullptr;
  // A flight that cannot start still reports home; otherwise flights_ would never reach zero and
  // the popup would stay open.
  if (!home || !canvas || !bar) {
    flightHome();
    return;
  }
  // Place and sibling order are kept because the bar is moved in front of its siblings for the
  // flight and has to be put back afterwards.
  const engine::Vec2 place = bar->position();
  const int order = bar->siblingIndex();
  bar->setAsLastSibling();
  bar->setPosition(place + engine::Vec2{0, TOP_BAR_DROP});
  tween::moveTo(bar, place, TOP_BAR_SLIDE);
  // The stored balance already includes the reward, so the counter starts below it. For 125 coins
  // and a balance of 1125 it shows 1000, gains 12 on each of nine landings to reach 1108, and the
  // tenth sets 1125. The value is shared so that it lasts from one landing to the next.
  auto shown = std::make_shared<int32_t>(DataManager::GetGameData().coin - amount);
  home->RefreshCoin(*shown);
  const CoinFlight flight = flightFrom(position, *canvas);
  const int last = flight.count - 1;
  flight.fly(canvas, [this, self = engine::NodeRef(node()), shown, amount, last, place, order,
                      barRef = engine::NodeRef(bar), canvasRef = engine::NodeRef(canvas)](int i) {
    MainScene* screen = ConstValue::main;
    // The last coin shows the stored balance, so no remainder of the tenths is lost.
    *shown = i == last ? DataManager::GetGameData().coin : *shown + amount / 10;
    if (screen) screen->RefreshCoin(*shown);
    if (barRef && canvasRef) Utils::createEffect(SPARK, canvasRef.get(), barRef->position() + SPARK_OFFSET);
    if (i != last || !barRef) {
      if (i == last && self) flightHome();
      return;
    }
    // The bar slides out upwards first, and only then gets its old place and order back. The popup
    // waits for this before it counts the flight as home.
    tween::moveBy(barRef.get(), {0, TOP_BAR_DROP}, TOP_BAR_SLIDE).onComplete([this, self, barRef, place, order] {
      if (barRef) {
        barRef->setPosition(place);
        barRef->setSiblingIndex(order);
      }
      if (self) flightHome();
    });
  });
}

void MyReward::flyCoin2(engine::Vec2 position, int32_t amount) {
  (void)amount;  // credited already: the counter shows the new balance at once
  GameControl* game = ConstValue::gameControl;
  engine::Node* canvas = Utils::canvas();
  if (game) game->RefreshCoin();
  // Hides the popup's backdrop and title so that the table is visible behind the flying coins.
  for (const char* part : {"bg", "title"})
    if (engine::Node* n = node()->find(part)) n->setActive(false);
  if (!canvas) {
    flightHome();
    return;
  }
  CoinFlight flight = flightFrom(position, *canvas);
  // Smaller coins over the table.
  flight.startScale = 0.8f;
  flight.growScale = 1.2f;
  const int last = flight.count - 1;
  flight.fly(canvas, [this, self = engine::NodeRef(node()), last](int i) {
    if (i == last && self) flightHome();
  });
}

void MyReward::flightHome() {
  flights_ -= 1;
  if (flights_ <= 0) GoDestroy();
}

void MyReward::showGuang() { showGuang(node(), {0, 80}); }

void MyReward::showGuang(engine::Node* parent, engine::Vec2 at) {
  engine::Node* glow = Utils::createEffect(GLOW, parent, at);
  if (!glow) return;
  // Visible for 1 s, shrinking for 0.3 s, then destroyed, so repeated claims leave no glow nodes
  // behind.
  tween::sequence(glow)
      .appendInterval(1.0f)
      .append(tween::scaleTo(glow, 0, 0.3f))
      .appendCallback([glow] { glow->destroy(); });
}

void MyReward::GoDestroy() {
  if (GameControl* game = ConstValue::gameControl) game->RefreshCoin();
  // The callback is taken out of the member before it is called, so a nested or second call cannot
  // run it again. It runs while the popup's node has not yet been destroyed.
  if (receiveCb) std::exchange(receiveCb, nullptr)();
  node()->destroy();
}
