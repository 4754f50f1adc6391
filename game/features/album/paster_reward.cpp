/*
 * Plays the opening of a sticker pack: the pack enters, shakes, tears and drops away while cards
 * jump out and flip to their faces. The stickers are in the album before show(pack) runs, so what
 * follows is animation timed by delays that must fit together. show sets packageId and counts,
 * which addCard, openPack and close rely on. The OK button leads to close, which collects the
 * cards and ends in finish, where listeners and the receiver are told and the popup is destroyed.
 */
#include "game/features/album/paster_reward.h"

#include "engine/resources.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/features/album/paster_manager.h"
#include "game/features/album/paster_sprites.h"
#include "game/frame/cue.h"
#include "game/frame/event_manager.h"
#include "game/frame/game_events.h"
#include "game/frame/screen_adapt.h"
#include "game/frame/tween_clips.h"
#include "game/frame/utils.h"
#include "game/services/debug_mgr.h"

namespace {

using engine::Node;
namespace tween = engine::tween;

constexpr engine::Vec2 CARD_START{0, -150};
constexpr engine::Vec2 OK_AT{0, -380};

// Clip names count from 1 while levels count from 0: "tear0" with level 2 gives "tear03".
std::string clip(const char* name, int32_t level) { return name + std::to_string(level + 1); }

}  // namespace

// Places card i by the pack's size, in rows from the top: 3 and 2, then 3, 3 and 1, then 3, 3 and
// 3, and for eleven 4, 4 and 3. The offset takes back the cards of earlier rows: in a pack of 9,
// card 6 gets 209 * 6 - 1463 = -209, the left column again. Another count stacks the cards in the
// centre.
engine::Vec2 PasterReward::slot(int i, int count) {
  const auto x = static_cast<float>(i);
  switch (count) {
    case 3:
      return {209 * x - 209, 200};
    case 5:
      return i < 3 ? engine::Vec2{209 * x - 209, 300} : engine::Vec2{209 * x - 732, 0};
    case 7:
      if (i < 3) return {209 * x - 209, 400};
      return i < 6 ? engine::Vec2{209 * x - 836, 120} : engine::Vec2{0, -160};
    case 9:
      if (i < 3) return {209 * x - 209, 400};
      return i < 6 ? engine::Vec2{209 * x - 836, 120} : engine::Vec2{209 * x - 1463, -160};
    case 11:
      if (i < 4) return {180 * x - 270, 400};
      return i < 8 ? engine::Vec2{180 * x - 990, 120} : engine::Vec2{180 * x - 1620, -160};
    default:
      return {0, 0};
  }
}

void PasterReward::awake() {
  Node* root = node()->find("root");
  if (!root) root = node();
  okBtn = root->find("okBtn");
  box = root->find("box");
  if (auto* ok = okBtn.as<engine::Button>()) {
    ok->addClickListener([self = engine::NodeRef(node()), this] {
      if (self) close();
    });
    // Hidden from the start, so the pack cannot be closed before its cards are on their way.
    ok->setActive(false);
  }
}

void PasterReward::start() {
  if (Node* parent = node()->parent()) node()->setSize(parent->size());
  if (Node* root = node()->find("root")) root->setScale(ScreenAdapt::factor());
  playCue("paster");
}

void PasterReward::show(int32_t level) {
  std::optional<StickerPack> pack = PasterManager::DrawPack(level);
  // Without a pack, finish still runs, so a caller waiting for the popup to close is not left
  // hanging.
  if (!pack) {
    DebugMgr::LogError("sticker pack of level " + std::to_string(level) + ": there is none; nothing granted");
    finish();
    return;
  }
  show(*pack);
}

void PasterReward::show(const StickerPack& pack) {
  packageId = pack.level;
  counts = static_cast<int32_t>(pack.stickers.size());
  // The album holds them already: a game closed from here on keeps every one.
  DebugMgr::Log("pasterReward: credited " + std::to_string(counts) + " stickers");
  const std::string look = std::to_string(packageId + 1);
  if (auto* pictured = box.as<engine::Image>()) pictured->setSprite("paster/pack_" + look);
  if (auto* flap = box ? box->find<engine::Image>("flap") : nullptr) flap->setSprite("paster/pack_top_" + look);
  if (auto* clips = box ? box->getComponent<TweenClips>() : nullptr) clips->play(clip("entering0", packageId));
  // stickers and fresh run in parallel, one entry per card. counts has to be set before this loop,
  // since addCard takes both slot and scale from it.
  for (int i = 0; i < counts; ++i) addCard(i, pack.stickers[static_cast<size_t>(i)], pack.fresh[static_cast<size_t>(i)]);
  engine::Scheduler::global().after(node(), 0.5f, [this] { openPack(); });
  if (Node* ok = okBtn.get()) {
    ok->setPosition(OK_AT);
    // The button waits longer for bigger packs: 2.6 seconds for 3 stickers, 4.2 for 11.
    engine::Scheduler::global().after(ok, 2.0f + 0.2f * static_cast<float>(counts), [ok] {
      Utils::popScale(ok, 0);
      ok->setGroupAlpha(0);
      tween::fadeGroupTo(ok, 1, 0.5f);
    });
  }
}

void PasterReward::addCard(int i, int32_t sticker, bool fresh) {
  Node* root = node()->find("root");
  std::unique_ptr<Node> made = engine::Resources::global().instantiate(rewardItem);
  if (!root || !made) return;
  Node* card = root->addChild(std::move(made));
  itemLists.emplace_back(card);
  // A copy, so the flip later shows this sticker without reaching into the album again.
  const Paster p = pasterAt(PasterManager::GetPasters(), sticker);
  card->setPosition(CARD_START);
  card->setActive(false);
  // Eleven cards stand four to a row with 180 between them, so they are drawn smaller to fit.
  const float scale = counts == 11 ? 0.9f : 1.0f;
  card->setScale(scale);
  auto* face = dynamic_cast<engine::Image*>(card);
  if (face) face->setSprite(PasterSprites::back(p));
  if (Node* mark = card->find("new")) mark->setActive(false);
  const float appear = 1.8f + 0.1f * static_cast<float>(i);
  // For the first card of a pack of 5: it appears at 1.8 seconds, lands at 2.6, waits 0.5 and
  // starts to turn at 3.1. Later cards run the same steps, 0.1 seconds apart.
  tween::sequence(card)
      .appendInterval(appear)
      .appendCallback([card] { card->setActive(true); })
      .append(tween::jumpTo(card, slot(i, counts), 200, 1, 0.8f))
      .appendInterval(0.1f * static_cast<float>(counts))
      .append(tween::scaleX(card, 0, 0.15f))
      .appendCallback([card, face, p, fresh] {
        // The picture changes while the card is squeezed to zero width, so the swap is not seen.
        if (face) face->setSprite(PasterSprites::front(p));
        if (Node* mark = card->find("new")) mark->setActive(fresh);
        playCue("flip");
      })
      .append(tween::scaleX(card, scale, 0.15f));
}

// Starts half a second after show. The pack shakes for 1.6 seconds, is brought to the front and
// torn at 0.8, and falls while fading at 1.6, when the first cards are already out.
void PasterReward::openPack() {
  Node* pack = box.get();
  Node* root = node()->find("root");
  if (!pack || !root) return;
  Utils::createEffect("Particals/cardHide", root, {0, 0});
  tween::shakePosition(pack, 1.6f, 40, 20, 150);
  engine::Scheduler::global().after(pack, 0.8f, [this, pack] {
    pack->setAsLastSibling();
    if (auto* clips = pack->getComponent<TweenClips>()) clips->play(clip("tear0", packageId));
    playCue("paster1");
  });
  engine::Scheduler::global().after(pack, 1.6f, [pack] {
    tween::moveY(pack, -800, 0.4f);
    tween::fadeGroupTo(pack, 0, 0.4f);
  });
}

void PasterReward::close() {
  // A second tap would schedule finish again, so the first one closes the door.
  if (isTouch) return;
  isTouch = true;
  playCue("button");
  for (size_t i = 0; i < itemLists.size(); ++i) {
    Node* card = itemLists[i].get();
    if (!card) continue;
    if (Node* mark = card->find("new")) mark->setActive(false);
    const float at = 0.2f * static_cast<float>(i);
    tween::fadeGroupTo(card, 0, 0.3f).delay(0.2f + at);
    engine::Scheduler::global().after(card, at, [card] {
      playCue("collect");
      if (Node* parent = card->parent()) Utils::createEffect("Particals/cardBagLizi", parent, card->position());
    });
  }
  if (okBtn) Utils::hideScale(okBtn.get(), 0);
  // The last card's fade ends at 0.2 * counts + 0.3 seconds, which leaves 0.3 to spare: with 5
  // cards, 1.3 against 1.6.
  engine::Scheduler::global().after(node(), 0.2f * static_cast<float>(counts) + 0.6f, [this] { finish(); });
}

// Shared end of a normal close and of a pack that does not exist. The album change is announced
// first, then the receiver runs from a local it was moved into, and the node is destroyed last, as
// the steps before still use this popup.
void PasterReward::finish() {
  GameEvents::publish(events::AlbumChanged{});
  EventManager::Instance().TriggerEvent(EventManager::REFRESS_MISS);
  if (auto then = std::move(receiveCb)) then();
  node()->destroy();
}
