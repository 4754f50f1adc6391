// GameControl: the pre-level step (the win streak's tools with their
// banner, the season pass's three cards), the video offers' rewards, the
// in-level video box, and tableau cards taken away by the streak's tools.
#include <string>

#include "engine/resources.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/frame/utils.h"
#include "game/state/const_value.h"
#include "game/state/time_manger.h"
#include "game/table/game_control.h"
#include "game/table/rules/streak_tools.h"

namespace {

constexpr int32_t AD_BOX_FROM_LEVEL = 15;
constexpr size_t AD_BOX_PILE = 6;  // the pile before the draw that leaves five cards
const engine::Vec2 AD_BOX_PLACE{-305, -474};
const engine::Vec2 TOOLS_FROM{0, 0};

// A banner template on the board, drawn over the cards.
engine::Node* openBanner(engine::Node* board, const char* name) {
  // The instance is owned here until addChild() takes it over, so with no board it is simply
  // released and callers get null.
  std::unique_ptr<engine::Node> made = engine::Resources::global().instantiate(name);
  if (!board || !made) return nullptr;
  engine::Node* banner = board->addChild(std::move(made));
  banner->setPosition(0, 0);
  banner->setAsLastSibling();
  return banner;
}

// The streak banner's animation: it pops in; the longer streaks light their badge too.
void playBannerAnimation(engine::Node* banner, const std::string& animation) {
  banner->setScale(0);
  engine::tween::sequence(banner)
      .append(engine::tween::scaleTo(banner, 1.1f, 0.2f))
      .append(engine::tween::scaleTo(banner, 1.0f, 0.15f));
  // An empty name means a streak without a badge; the banner's own pop is already running by then.
  if (animation.empty()) return;
  engine::Node* badge = banner->find(animation);
  if (!badge) return;
  badge->setActive(true);
  badge->setScale(0);
  engine::tween::sequence(badge)
      .appendInterval(0.25f)
      .append(engine::tween::scaleTo(badge, 1.3f, 0.2f))
      .append(engine::tween::scaleTo(badge, 1.0f, 0.2f))
      .append(engine::tween::rotateTo(badge, 8, 0.15f))
      .append(engine::tween::rotateTo(badge, -8, 0.15f))
      .append(engine::tween::rotateTo(badge, 0, 0.15f));
}

}  // namespace

// The result tells whether the streak's tools were started. It is false when only the season
// pass's cards are given, so it does not mean that nothing happens.
bool GameControl::BringTools() {
  const TimeInfo& info = TimeManger::GetTimeInfo();
  const int32_t wins = info.winCount;
  const bool goldPass = info.buyGoldPass;
  if (!streakToolsApply(curLevel, ConstValue::OpenStreakLv, wins)) {
    if (goldPass) {
      // The panel goes up here only above OpenStreakLv, while the pass's cards are given at any
      // level.
      if (curLevel > ConstValue::OpenStreakLv && panel) panel->setActive(true);
      GoldPassAddCard();
    }
    return false;
  }
  if (panel) panel->setActive(true);
  const StreakTools tools = streakToolsFor(wins);
  engine::Node* banner = openBanner(board(), "Prefabs/bringToolBg");
  if (banner) playBannerAnimation(banner, tools.animation);
  playCue("bring_start_en");
  auto& scheduler = engine::Scheduler::global();
  const engine::ComponentRef<GameControl> self(this);
  // Only the win count is captured; BringToolAni() derives the same tools from it, so the cards
  // given match the banner shown.
  scheduler.after(node(), 0.9f, [self, wins] {
    if (GameControl* gc = self.get()) gc->BringToolAni(wins);
  });
  // Times count from the call: the tools come at 0.9, the fade runs from 1.3 to 1.8, and
  // closingWait is added after that. A closingWait of 0.5 would end it at 2.3 seconds.
  const float fadeAt = 0.9f + 0.4f;
  const float goneAt = fadeAt + 0.5f + tools.closingWait;
  if (banner) engine::tween::fadeGroupTo(banner, 0, 0.5f).delay(fadeAt);
  scheduler.after(node(), goneAt, [self, bannerRef = engine::NodeRef(banner), goldPass] {
    // The banner is removed before the table is checked, so it goes even if the table has gone
    // first.
    if (bannerRef) bannerRef->destroy();
    GameControl* gc = self.get();
    if (!gc) return;
    // With the pass the panel is left up, since its three cards follow straight on; without it the
    // table is released here.
    if (goldPass)
      gc->GoldPassAddCard();
    else if (gc->panel)
      gc->panel->setActive(false);
  });
  return true;
}

void GameControl::BringToolAni(int32_t wins) {
  const StreakTools tools = streakToolsFor(wins);
  // Exactly one extra card takes the first branch; any other number brings two.
  if (tools.extraCards == 1)
    drawPile_.Bring1Card(TOOLS_FROM);
  else
    drawPile_.Bring2Card(TOOLS_FROM);
  if (tools.removed == 0) return;
  // The removal waits so that it follows the cards just brought in, and it is skipped if the table
  // has gone by then.
  engine::Scheduler::global().after(node(), tools.removeAfter,
                                    [self = engine::ComponentRef<GameControl>(this), count = tools.removed] {
                                      if (GameControl* gc = self.get()) gc->remove3Card(count);
                                    });
}

void GameControl::remove3Card(int32_t count) {
  // The model chooses the cards, and the loop goes by the length of its answer, not by count. They
  // leave 0.2 seconds apart, so the third waits 0.4.
  const std::vector<CardId> taken = model_->removableCards(count);
  for (size_t i = 0; i < taken.size(); ++i)
    if (Card* card = view(taken[i])) card->removeOut(0.2f * static_cast<float>(i));
}

void GameControl::removeOut(Card& card, float delay) {
  // The model drops the card at once, before any delay, so the rules no longer see it while it is
  // still on screen. Only the release of the cards it covered is held back until the fade ends.
  const RemoveResult removed = model_->removeFromTableau(card.id());
  card.canClick = false;
  pickOut(card.m_key());
  if (removed.collectedBalloon) sendBalloon(card);
  engine::Node* root = card.node();
  root->setAsLastSibling();
  const engine::ComponentRef<GameControl> self(this);
  engine::tween::sequence(root)
      .appendInterval(delay)
      .appendCallback([ref = engine::NodeRef(root)] {
        if (!ref) return;
        // The effect is hung on the card's parent, not on the card, so it does not fade along with
        // it.
        Utils::createEffect("Particals/zhuaheng", ref->parent(), ref->position());
        playCue("remove");
      })
      .appendInterval(0.4f)
      .appendCallback([self, ref = engine::ComponentRef<Card>(&card)] {
        Card* gone = ref.get();
        if (!gone) return;
        // The cards it covered are told once it has faded.
        gone->fadeOut(1, [self, id = gone->id()] {
          if (GameControl* gc = self.get()) gc->scheduleUncoverFlips(gc->model_->releaseCovers(id));
        });
      });
}

void GameControl::GoldPassAddCard() {
  engine::Node* banner = openBanner(board(), "Season/GoldPassAddCard");
  const engine::ComponentRef<GameControl> self(this);
  if (!banner) {
    // A missing banner must not cost the player the cards, so they are given without it.
    Add3Card();
    return;
  }
  banner->setScale(0);
  // The cards start after 0.1 + 0.2 + 0.2 + 0.2 = 0.7 seconds, with the banner settled; it then
  // fades for half a second and is destroyed.
  engine::tween::sequence(banner)
      .appendInterval(0.1f)
      .append(engine::tween::scaleTo(banner, 1.1f, 0.2f))
      .append(engine::tween::scaleTo(banner, 1.0f, 0.2f))
      .appendInterval(0.2f)
      .appendCallback([self] {
        if (GameControl* gc = self.get()) gc->Add3Card();
      })
      .append(engine::tween::fadeGroupTo(banner, 0, 0.5f))
      .appendCallback([ref = engine::NodeRef(banner)] {
        if (ref) ref->destroy();
      });
}

// rewardType is a code, not a number of cards: 0, 1 and 2 give two, three and five cards, and any
// other value gives a wild.
void GameControl::WatchBringVideo(int32_t rewardType) {
  switch (rewardType) {
    case 0:
      drawPile_.Add3CardBegin(2);
      break;
    case 1:
      drawPile_.Add3CardBegin(3);
      break;
    case 2:
      drawPile_.Add3CardBegin(5);
      break;
    default:
      drawPile_.AddWildBegin();
      break;
  }
}

void GameControl::showAdBox(size_t pileBeforeDraw) {
  // The pile must have held exactly six cards before the draw; passing that count by any other
  // step shows no box. alreadyShowAd is set before the animation, so a repeated call is refused.
  if (curLevel < AD_BOX_FROM_LEVEL || pileBeforeDraw != AD_BOX_PILE || alreadyShowAd != 0 || !adbox) return;
  alreadyShowAd = 1;
  // The box follows the board's scale, or 1 without a board node. At 0.9 it swells to 0.972,
  // settles at 0.792 and lands at x -274.5; y stays at -474.
  const float s = gameNode ? gameNode->scale().x : 1.0f;
  playCue("adbox");
  engine::Node* box = adbox.get();
  Utils::createEffect("Particals/glow1", box->parent(), box->position());
  box->setActive(true);
  box->setAsLastSibling();
  auto* button = dynamic_cast<engine::Button*>(box->find("btn"));
  // Taps are off until the box has landed, 1.2 seconds after the start. A box without "btn" still
  // plays its animation, as both uses check for null.
  if (button) button->setInteractable(false);
  box->setScale(0);
  engine::tween::sequence(box)
      .append(engine::tween::scaleTo(box, s * 1.08f, 0.2f))
      .append(engine::tween::scaleTo(box, s * 0.88f, 0.2f))
      .appendInterval(0.2f)
      .append(engine::tween::jumpTo(box, {AD_BOX_PLACE.x * s, AD_BOX_PLACE.y}, 220, 1, 0.6f).ease(engine::Ease::Linear))
      .appendCallback([ref = engine::NodeRef(button)] {
        if (auto* b = ref.as<engine::Button>()) b->setInteractable(true);
      });
}
