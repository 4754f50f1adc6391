// GameControl: choosing and reading the level file, dealing the tableau and
// the pile with their animations, the opening flip and the first draw.
#include <algorithm>

#include "engine/core/random.h"
#include "engine/resources.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "game/frame/audio_manger.h"
#include "game/frame/cue.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/table/game_control.h"
#include "game/table/game_grade.h"
#include "game/table/pile_layout.h"
#include "game/table/rules/card_kinds.h"
#include "game/table/rules/pre_level_step.h"

namespace {

// Seconds between one card's start and the next, shared by the tableau, the pile and the waits in
// checkFlipCard(), so a change here shifts the whole opening together.
constexpr float DEAL_STEP = 0.05f;
const engine::Vec2 DEAL_START{0, -800};

}  // namespace

// A false return leaves the reason in loadError. mapData is replaced only after a successful
// parse, while mapName may already name the file that failed.
bool GameControl::loadMap() {
  // A file set in levelFile goes before the level number and both special modes.
  if (!levelFile.empty()) {
    mapName = levelFile;
    auto parsed = readMapDataFile(levelFile);
    if (!parsed) {
      loadError = parsed.error;
      return false;
    }
    mapData = std::move(*parsed.value);
    return true;
  }
  int32_t n = curLevel;
  if (ConstValue::isChamption) n = engine::Random::rules().range(50, ConstValue::MaxLevel - 2);
  // The challenge is checked last, so its level replaces a championship pick if both flags are
  // set. Challenge level 7 reads "challenge_maps/map7"; ordinary level 12 reads "Maps/map12".
  if (ConstValue::isChallenge) {
    n = gameData().challengeLevel;
    mapName = "challenge_maps/map" + std::to_string(n);
  } else {
    mapName = "Maps/map" + std::to_string(n);
  }
  const auto text = engine::Resources::global().text(mapName);
  if (!text) {
    loadError = mapName + ": the level file is missing";
    return false;
  }
  auto parsed = parseMapData(*text, mapName);
  if (!parsed) {
    loadError = parsed.error;
    return false;
  }
  mapData = std::move(*parsed.value);
  return true;
}

void GameControl::initGameCard() {
  // This step has to come before the deal, because the model and the views below are both built
  // from mapData.
  if (winnableDealsOnly()) fixWinnableDeal();
  model_->deal(mapData, ConstValue::OpenDiamondGame);
  const int count = static_cast<int>(mapData.gameCardList.size());
  // The position in the list serves as the card's id, so views must be made with the same index
  // the model uses.
  for (int i = 0; i < count; ++i) createGameCard(mapData.gameCardList[static_cast<size_t>(i)], i);
}

Card* GameControl::createGameCard(const CardData& d, int index) {
  Card* card = createCardView(index);
  engine::Node* view = card->node();
  view->setName("card" + std::to_string(d.key));
  view->setPosition(DEAL_START);
  view->setRotation(d.rotate);
  card->showKind();

  auto fly = engine::tween::moveTo(view, {d.position.x, d.position.y}, 0.5f);
  // The key sets the order of flight: key 10 waits 10 * 0.05 + 0.1 = 0.6 seconds and lands at 1.1.
  // The scaling below waits equally long and settles 0.1 seconds after the landing.
  fly.ease(engine::Ease::OutSine).delay(static_cast<float>(d.key) * DEAL_STEP + 0.1f);
  auto grow = engine::tween::sequence(view);
  grow.appendInterval(static_cast<float>(d.key) * DEAL_STEP + 0.1f);
  grow.append(engine::tween::scaleTo(view, 1.5f, 0.4f));
  grow.append(engine::tween::scaleTo(view, 1.0f, 0.2f));
  return card;
}

void GameControl::initDrawCard() {
  const int n = mapData.drawCardSize;
  const int tableau = static_cast<int>(mapData.gameCardList.size());
  const PileLayout layout = pileLayout(n);
  // The model's order decides which card lies where. The pile must hold at least drawCardSize
  // cards, as the loop indexes it without a check.
  const std::vector<CardId> pile = model_->pile();
  for (int p = 0; p < n; ++p) {
    const CardId id = pile[static_cast<size_t>(p)];
    Card* card = createCardView(id);
    engine::Node* view = card->node();
    view->setName("draw" + std::to_string(p));
    view->setSiblingIndex(p);
    // The cards start 400 below their row and 4 wider apart per card, so they close up as they
    // jump into place.
    view->setPosition(layout.x0 + (layout.step + 4) * static_cast<float>(p), curPosY - 400);
    card->showKind();
    // The pile follows the tableau: with 28 tableau cards, pile card 3 waits 0.15 + 1.4 = 1.55
    // seconds.
    const float wait = static_cast<float>(p) * DEAL_STEP + static_cast<float>(tableau) * DEAL_STEP;
    engine::tween::jumpTo(view, {layout.x(p), curPosY}, 200, 1, 0.5f).delay(wait);
    auto grow = engine::tween::sequence(view);
    grow.appendInterval(wait);
    grow.append(engine::tween::scaleTo(view, 1.4f, 0.4f));
    grow.append(engine::tween::scaleTo(view, 1.0f, 0.1f));
  }
}

void GameControl::checkFlipCard() {
  const float tableau = static_cast<float>(model_->slots().size());
  const float pile = static_cast<float>(mapData.drawCardSize);
  // The panel stays up through the deal until afterDeal() takes it down.
  if (panel) panel->setActive(true);
  AudioManger& sound = AudioManger::getInstance();
  const AudioManger::SourceRef dealSound = sound.PlaySound("appear_game_card", 1);
  const engine::SoundClip* dealClip = dealSound ? dealSound->clip() : nullptr;
  auto& scheduler = engine::Scheduler::global();
  scheduler.after(node(), tableau * DEAL_STEP + 0.4f, [dealSound, dealClip] {
    AudioManger::stopIfPlaying(dealSound, dealClip);
    playCue("appear_draw_card");
  });

  // The flips begin once both deals have had their time: 28 tableau and 20 pile cards give 1.0 +
  // 1.4 + 0.4 = 2.8 seconds.
  const float x = pile * DEAL_STEP + tableau * DEAL_STEP + 0.4f;
  int a = 0;
  for (CardId id : model_->slots()) {
    Card* card = view(id);
    // Covered cards stay face down and do not raise the counter, so the open ones turn at an even
    // 0.1 seconds with no gaps.
    if (!card || card->isCovered()) continue;
    ++a;
    scheduler.after(card->node(), x + static_cast<float>(a) * 0.1f, [ref = engine::ComponentRef<Card>(card)] {
      if (Card* c = ref.get()) {
        playCue("flip");
        c->canClick = true;  // before the flip: a card collected as it turns takes taps away again
        c->flipCard();
      }
    });
  }
  // The opening draw shares its moment with the last flip: with x at 2.8 and five open cards, both
  // come at 3.3 seconds.
  scheduler.after(node(), x + static_cast<float>(a) * 0.1f, [self = engine::ComponentRef<GameControl>(this)] {
    GameControl* gc = self.get();
    if (!gc || gc->model_->pile().empty()) return;
    gc->drawFlipCard(gc->model_->openingDraw());
    playCue("flip");
    // The table may be gone by the time this second wait ends, so the reference is looked up again
    // instead of reusing gc.
    engine::Scheduler::global().after(gc->node(), 0.4f, [self] {
      if (GameControl* live = self.get()) live->afterDeal();
    });
  });
}

void GameControl::afterDeal() {
  dealt = true;
  playCue("show5card");
  // Up to level 4 the wild button is not touched. On level 5 it slides up if the saved freeWild is
  // set, otherwise the free wild is offered; from level 6 it just slides up.
  if (engine::Node* wild = boosterBar_.wildBtn.get(); wild && curLevel > 4) {
    wild->setActive(true);
    if (curLevel > 5 || gameData().freeWild) {
      BoosterBar::slideUp(wild);
    } else {
      // The free wild is the answer to "no more matches": its tip waits for that moment.
      boosterBar_.offerFreeWild();
      freeWildTipWaits_ = true;
    }
  }
  // The panel goes down before the pre-level step, because BringTools() may put it up again for
  // its own animation. A challenge ends here, with neither grade nor pre-level step.
  if (panel) panel->setActive(false);
  if (ConstValue::isChallenge) return;
  gameGrade->showGrade(true);
  if (choosePreLevelStep(curLevel, ruleRandom_) == PreLevelStep::Tools)
    BringTools();
  else
    openPreLevelOffer();
}
