// The coin of a counted help: it flies from the help button into the page's
// coin counter, which shows the coins as they land.
#include "engine/component_ref.h"
#include "engine/resources.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "game/MyTeam/ask_item.h"
#include "game/MyTeam/team_control.h"
#include "game/MyTeam/team_helps.h"
#include "game/frame/home_screen.h"
#include "game/frame/utils.h"
#include "game/state/const_value.h"

namespace tween = engine::tween;

namespace {

constexpr float COUNTER_WAIT = 0.02f;  // the counter shows before the coin leaves
constexpr float FADE = 0.1f;
constexpr float FLIGHT = 1;
constexpr float SHRINK_AT = 0.5f;
constexpr float SHRINK = 0.8f;
constexpr float REST = 0.3f;

// The coin reached the counter: its burst, and the counter and the home screen show the coins.
void land(engine::Node* canvas, engine::Vec2 at) {
  Utils::createEffect(AskItem::COIN_COLLECT, canvas, at);
  if (TeamControl* page = TeamControl::Instance()) page->CoinsLanded(TeamHelps::HELP_COINS);
  if (HomeScreen* home = HomeScreen::current()) home->refreshBalances();
}

void flight(engine::Node* canvas, engine::Vec2 from) {
  const engine::Vec2 to = canvas->toLocal({ConstValue::coinPos.x, ConstValue::coinPos.y});
  auto done = [] {
    if (TeamControl* page = TeamControl::Instance()) page->ShowTitle();
  };
  std::unique_ptr<engine::Node> made = engine::Resources::global().instantiate(AskItem::COIN_TEXT);
  if (!made) {
    land(canvas, to);
    return done();
  }
  engine::Node* coin = canvas->addChild(std::move(made));
  coin->setPosition(from);
  coin->setGroupAlpha(0);
  tween::fadeGroupTo(coin, 1, FADE);
  tween::sequence(coin)
      .append(tween::moveTo(coin, to, FLIGHT).ease(engine::Ease::InBack))
      .insert(SHRINK_AT, tween::scaleTo(coin, SHRINK, FLIGHT - SHRINK_AT))
      .appendCallback([canvas, to] { land(canvas, to); })
      .append(tween::fadeGroupTo(coin, 0, FADE))
      .appendInterval(REST)
      .onComplete([coin, done] {
        coin->destroy();
        done();
      });
}

}  // namespace

void AskItem::flyCoin() {
  TeamControl* page = TeamControl::Instance();
  HomeScreen* home = HomeScreen::current();
  engine::Node* button = m_helpBtn.get();
  if (!page || !home || !button) return;
  page->ShowCoinBar(TeamHelps::HELP_COINS);
  engine::Node* canvas = home->canvasNode();
  const engine::Vec2 from = canvas->toLocal(button->worldPosition());
  engine::Scheduler::global().after(canvas, COUNTER_WAIT, [canvas, from] { flight(canvas, from); });
}
