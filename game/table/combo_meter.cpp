// ComboMeter: what a match and a broken streak show and sound like: the
// match cues, the coins won dropping into the balance, the flying coins, the
// combo meter's dots and its rewards. The counters themselves are the model's.
#include "game/table/combo_meter.h"

#include <algorithm>
#include <string>

#include "engine/core/random.h"
#include "engine/resources.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/frame/utils.h"
#include "game/table/fly_dot.h"
#include "game/table/game_control.h"
#include "game/table/game_grade.h"

namespace {

constexpr float DOT_STEP = 25.6f;
// With the 0.2 s growth of the icon that follows, a reward is handed out 1.1 s after the match, by
// when the last dot's 0.6 s flight has landed.
constexpr float REWARD_PAUSE = 0.9f;
constexpr int32_t METER_COINS_FLYING = 10;
const engine::Vec2 METER_COINS_FROM{-20, 540};

engine::Random& fx() { return engine::Random::effects(); }

const char* const REWARD_CUES[] = {"hit_wild_card", "hit_card", "hit_coin"};

// A coin picture under `parent`, drawn over its other children.
engine::Image* spawnCoin(engine::Node* parent, engine::Vec2 at, engine::Vec2 size) {
  auto* coin = parent->add<engine::Image>("flyCoin", "ui/coin");
  coin->setSize(size);
  coin->setPosition(at);
  return coin;
}

// How the decorative coins of a match, a meter reward and a coin card fly.
struct CoinBurst {
  float delayMin = 0, delayMax = 0;  // a random wait before each coin
  float growTime = 0.5f;
  float heightMin = 450, heightMax = 650;
  float yMin = -550, yMax = -350;
  engine::Vec2 jitter{0, 0};  // x: +-jitter.x; y: -jitter.y..0
};

// The coins are decoration and touch no counter. A coin starts transparent and fades in when its
// own wait ends, so waiting coins stay unseen; the jump shares that wait and destroys the coin as
// it lands.
void flyCoins(engine::Node* board, engine::Vec2 from, int count, const CoinBurst& b) {
  if (!board) return;
  for (int i = 0; i < count; ++i) {
    const engine::Vec2 at{from.x + fx().range(-b.jitter.x, b.jitter.x), from.y + fx().range(-b.jitter.y, 0.0f)};
    engine::Image* coin = spawnCoin(board, at, {48, 48});
    coin->setGroupAlpha(0);
    const float wait = b.delayMax > 0 ? fx().range(b.delayMin, b.delayMax) : 0;
    const engine::Vec2 to{fx().range(-400.0f, 400.0f), fx().range(b.yMin, b.yMax)};
    engine::tween::fadeGroupTo(coin, 1, 0.2f).delay(wait);
    engine::tween::scaleTo(coin, fx().range(0.6f, 1.2f), b.growTime).delay(wait);
    engine::tween::jumpTo(coin, to, fx().range(b.heightMin, b.heightMax), 1, 0.6f)
        .ease(engine::Ease::Linear)
        .delay(wait)
        .onComplete([ref = engine::NodeRef(coin)] {
          if (ref) ref->destroy();
        });
  }
}

}  // namespace

// Has to run before the other methods, which test a part before using it, so that a missing part
// costs its effect and nothing more.
void ComboMeter::bind() {
  coinAddObj = gc_.screenPart("topBg/coinBg/coinAdd");
  comboBar = gc_.screenPart("combo");
  dotBg = gc_.screenPart("combo/dotBg");
  hitRewardBg = gc_.screenPart("combo/hitRewardBg");
  hitReward = gc_.screenPart("combo/hitRewardBg/hitReward");
  hitGuang = gc_.screenPart("combo/hitRewardBg/hitGuang");
}

void ComboMeter::showMatch(const PlayResult& played) {
  const int m = played.streak;
  // Streaks 1 to 10 have a cue each; from 11 on the fire cues run in a cycle of 18, so streak 11
  // plays match_card_fire11, 18 plays match_card_fire18 and 19 starts again at match_card_fire1.
  playCue(m <= 10 ? "match_card" + std::to_string(m) : "match_card_fire" + std::to_string((m - 1) % 18 + 1));
  addGold(m);
  Card* current = gc_.curCard();
  if (current) getHitCoin(current->node()->position(), m);
  gc_.levelEnd().updataScore(0.2f);
  const MeterStep& step = played.meter;
  if (step.dot == 0 || !current) return;  // the meter does not run on level 1

  // The new dot has to be in hitDotList before giveComboReward runs, since that sends off the
  // whole list, this match's dot included.
  addHitDot(current->state(), step.dot);
  if (step.wildTip) ShowWildTip(step.dot);
  if (hitGuang) hitGuang->setActive(step.oneShort);
  if (step.reward >= 0) giveComboReward(step.reward);
}

// Puts the real dot into the meter, hidden, and sends a separate flying dot from the current card
// to its place. On landing the flying one fades out and the real one pops in.
void ComboMeter::addHitDot(const TableCard& played, int32_t index) {
  engine::Node* dots = comboBar ? comboBar->find("dots") : nullptr;
  if (!dots) return;
  std::unique_ptr<engine::Node> made =
      engine::Resources::global().instantiate(isRedSuit(played.color) ? "Prefabs/redDot" : "Prefabs/blackDot");
  if (!made) return;
  engine::Node* dot = dots->addChild(std::move(made));
  // Dots count from 1: index 1 sits at 25.6 - 9 = 16.6 and index 2 at 42.2.
  dot->setPosition(static_cast<float>(index) * DOT_STEP - 9, 0);
  dot->setActive(false);
  hitDotList.emplace_back(dot);

  std::unique_ptr<engine::Node> flying = engine::Resources::global().instantiate("Prefabs/flydot");
  if (!flying || !gc_.curCard()) return;
  engine::Node* board = gc_.board();
  engine::Node* fly = board->addChild(std::move(flying));
  if (auto* look = fly->getComponent<FlyDot>()) look->SetIndex(played.color);
  fly->setPosition(gc_.curCard()->node()->position());
  fly->setScale(0);
  fly->setAsLastSibling();
  engine::tween::sequence(fly)
      .append(engine::tween::scaleTo(fly, 1.6f, 0.4f))
      .append(engine::tween::scaleTo(fly, 1.0f, 0.2f));
  // The flying dot is a child of the board while its goal hangs under the meter, so the place is
  // converted through world coordinates.
  const engine::Vec2 target = board->toLocal(dot->worldPosition());
  engine::tween::jumpTo(fly, target, 60, 1, 0.6f)
      .ease(engine::Ease::Linear)
      .onComplete([flyRef = engine::NodeRef(fly), dotRef = engine::NodeRef(dot)] {
        if (flyRef)
          engine::tween::fadeGroupTo(flyRef.get(), 0, 0.1f).onComplete([flyRef] {
            if (flyRef) flyRef->destroy();
          });
        // A broken streak or an undo may have destroyed the meter's dot during the flight; then
        // the flying dot just fades.
        if (!dotRef) return;
        Utils::popScale(dotRef.get(), 0, 1);
        if (engine::Node* glow = Utils::createEffect("Particals/glow1", dotRef->parent(), dotRef->position()))
          glow->setScale(0.5f);
      });
}

// Works in two timed parts: the full meter's dots shrink away after 1 s, and the reward itself
// follows at 1.1 s, counted in comboRewardsPending until then.
void ComboMeter::giveComboReward(int32_t type) {
  for (engine::NodeRef& dot : hitDotList) {
    if (!dot) continue;
    engine::tween::sequence(dot.get())
        .appendInterval(1.0f)
        .append(engine::tween::scaleTo(dot.get(), 0, 0.05f))
        .appendCallback([dot] {
          if (dot) dot->destroy();
        });
  }
  // Emptied at once, while the old dots are still on screen, so that a match within the next
  // second starts a fresh list; the sequences hold their own references to the old dots.
  hitDotList.clear();
  gc_.reportComboMeterFilled();
  comboRewardsPending += 1;
  // Without the icon the screen's node carries the sequence, so the reward is still handed out.
  engine::Node* icon = hitReward ? hitReward.get() : gc_.node();
  engine::tween::sequence(icon)
      .appendInterval(REWARD_PAUSE)
      .append(engine::tween::scaleTo(icon, 1.1f, 0.2f))
      .appendCallback([self = engine::ComponentRef<GameControl>(&gc_), type] {
        GameControl* gc = self.get();
        if (!gc) return;
        ComboMeter& meter = gc->comboMeter();
        meter.comboRewardsPending -= 1;
        playCue(REWARD_CUES[std::clamp(type, 0, 2)]);
        if (type == 0)
          gc->drawPile().addWildCard();
        else if (type == 1)
          gc->drawPile().add1Card();
        else
          meter.addCoin();
        if (type == 1 && gc->curLevel == 2 && gc->gameGrade && gc->gameGrade->gradeStep == 6)
          gc->gameGrade->showGrade_Combo();
        meter.showHitType();
      })
      .append(engine::tween::scaleTo(icon, 1.0f, 0.2f));
}

// When the model reports dots taken, all of them go; the glow goes out even if the draw took none.
void ComboMeter::showStreakBroken(const DrawResult& drawn) {
  if (gc_.curLevel == 1) return;
  if (drawn.dotsTaken > 0) {
    for (engine::NodeRef& dot : hitDotList)
      if (dot) dot->destroy();
    hitDotList.clear();
  }
  if (hitGuang) hitGuang->setActive(false);
}

// Puts dots back at places 1 to restored, without a flight. It does not clear hitDotList, so it
// relies on the list being empty, as showStreakBroken leaves it.
void ComboMeter::undoHit(int32_t restored) {
  engine::Node* dots = comboBar ? comboBar->find("dots") : nullptr;
  if (!dots) return;
  for (int32_t i = 1; i <= restored; ++i) {
    // The dots come back red whatever the cards were: the meter keeps no suits.
    std::unique_ptr<engine::Node> made = engine::Resources::global().instantiate("Prefabs/redDot");
    if (!made) return;
    engine::Node* dot = dots->addChild(std::move(made));
    dot->setPosition(static_cast<float>(i) * DOT_STEP - 10, 0);
    hitDotList.emplace_back(dot);
  }
}

// The list is in playing order, so the newest dot is at the back.
void ComboMeter::subOneHit() {
  if (hitDotList.empty()) return;
  if (hitDotList.back()) hitDotList.back()->destroy();
  hitDotList.pop_back();
}

void ComboMeter::addGold(int32_t streak) {
  // The gap between coins is 0.1 s up to streak 5 and shrinks beyond it, which keeps the shower
  // under half a second: streak 10 gives 0.05 s, and its last coin appears at 9 * 0.05 + 0.35 =
  // 0.8 s. The max avoids a division by zero.
  const float step = std::min(0.5f / static_cast<float>(std::max(streak, 1)), 0.1f);
  if (coinAddObj) {
    engine::Node* parent = coinAddObj->parent();
    const engine::Vec2 home = coinAddObj->position();
    for (int32_t i = 0; i < streak; ++i) {
      engine::Image* coin = spawnCoin(parent, home + engine::Vec2{fx().range(-5.0f, 5.0f), 0}, coinAddObj->size());
      coin->setActive(false);
      const float wait = static_cast<float>(i) * step + 0.35f;
      engine::Scheduler::global().after(coin, wait, [ref = engine::NodeRef(coin), home] {
        if (!ref) return;
        ref->setActive(true);
        engine::tween::moveY(ref.get(), home.y - 80, 0.3f).onComplete([ref] {
          if (ref) ref->destroy();
        });
      });
    }
  }
  engine::Scheduler::global().after(gc_.node(), 0.35f, [streak] { playCue(streak < 4 ? "add_gold" : "add_gold_more3"); });
}

void ComboMeter::getHitCoin(engine::Vec2 at, int32_t count) { flyCoins(gc_.board(), at, count, CoinBurst{}); }

void ComboMeter::addCoin() {
  gc_.model().giveMeterReward(2);
  flyCoins(gc_.board(), METER_COINS_FROM, METER_COINS_FLYING, CoinBurst{.delayMin = 0.1f, .delayMax = 0.4f});
}

void ComboMeter::addCoinCard(engine::Vec2 at) {
  playCue("tielian");
  flyCoins(gc_.board(), at, 20,
           CoinBurst{.delayMin = 0.1f, .delayMax = 0.4f, .growTime = 0.4f, .heightMin = 500, .heightMax = 750,
                     .yMin = -850, .yMax = -650, .jitter = {15, 10}});
}

void ComboMeter::ShowWildTip(int32_t index) {
  engine::Scheduler::global().after(gc_.node(), 0.5f, [self = engine::ComponentRef<GameControl>(&gc_), index] {
    GameControl* gc = self.get();
    engine::Node* button = gc ? gc->boosterBar().wildBtn.get() : nullptr;
    // The count may have moved on during the half second, through another match or a broken
    // streak: a hint asked for at 4 is dropped once hitNums is 5.
    if (!button || gc->model().counters.hitNums != index) return;
    engine::tween::sequence(button)
        .append(engine::tween::scaleTo(button, 1.16f, 0.3f))
        .append(engine::tween::rotateTo(button, 20, 0.2f))
        .append(engine::tween::rotateTo(button, -20, 0.2f))
        .append(engine::tween::rotateTo(button, 10, 0.2f))
        .append(engine::tween::rotateTo(button, 0, 0.2f))
        .join(engine::tween::scaleTo(button, 1.0f, 0.2f));
    playCue("streak22");
  });
}

// Without a type the model picks one at random. Either way the model changes first, since
// showHitType reads the type back from it.
void ComboMeter::setHitType(std::optional<int32_t> type) {
  if (type)
    gc_.model().setHitType(*type);
  else
    gc_.model().setRandomHitType();
  showHitType();
}

void ComboMeter::showHitType() {
  const int32_t type = gc_.model().counters.hitType;
  if (auto* bg = dotBg.as<engine::Image>()) {
    bg->setSprite("ui/combo_bg" + std::to_string(type));
    bg->setNativeSize();
  }
  if (auto* icon = hitReward.as<engine::Image>()) {
    icon->setSprite("ui/combo_reward" + std::to_string(type));
    icon->setNativeSize();
  }
  // A higher type moves the badge one dot step further left: type 0 sits at x 5, type 1 at -20.6
  // and type 2 at -46.2.
  if (hitRewardBg) hitRewardBg->setPosition(static_cast<float>(type) * -DOT_STEP + 5, hitRewardBg->position().y);
}
