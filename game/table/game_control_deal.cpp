// GameControl: choosing and reading the level file, dealing the tableau and
// the pile with their animations, the opening flip and the first draw.
#include <algorithm>

#include "engine/audio.h"
#include "engine/random.h"
#include "engine/resources.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "game/features/videos/game_ad3_card.h"
#include "game/frame/audio_manger.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/table/card_kinds.h"
#include "game/table/game_control.h"
#include "game/table/game_grade.h"
#include "game/table/pile_layout.h"

namespace {

constexpr float DEAL_STEP = 0.05f;
const engine::Vec2 DEAL_START{0, -800};

void play(const char* cue) { AudioManger::getInstance().PlaySound(cue, 1); }

// A sound we may cut short: the source only if it still plays our clip.
struct RunningCue {
  engine::NodeRef host;
  engine::AudioSource* source = nullptr;
  const engine::SoundClip* clip = nullptr;

  void stop() const {
    if (!host || !source) return;
    for (const auto& c : host->components())
      if (c.get() == source && source->clip() == clip && source->isPlaying()) source->stop();
  }
};

RunningCue playCue(const char* cue) {
  RunningCue running;
  running.source = AudioManger::getInstance().PlaySound(cue, 1);
  if (running.source) {
    running.host = running.source->node();
    running.clip = running.source->clip();
  }
  return running;
}

}  // namespace

bool GameControl::loadMap() {
  int32_t n = curLevel;
  if (ConstValue::isChamption) n = engine::Random::range(50, ConstValue::MaxLevel - 2);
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
  const int count = static_cast<int>(mapData.gameCardList.size());
  gameCards.assign(static_cast<size_t>(count), CardRef());
  if (ConstValue::OpenDiamondGame)
    for (int i = 0; i < 5; ++i) diamondCardList.push_back(engine::Random::range(0, count));
  for (int i = 0; i < count; ++i) createGameCard(mapData.gameCardList[static_cast<size_t>(i)], i);
  for (int i = 0; i < count; ++i) {
    Card* card = gameCards[static_cast<size_t>(i)].get();
    if (card->m_point == 0) {
      const int32_t n = getCard();
      card->initCard(suitOfNumber(n), rankOfNumber(n), CardSpecial::Normal);
    }
    for (int32_t k : mapData.gameCardList[static_cast<size_t>(i)].preCardList) {
      if (k == 0) continue;
      Card* above = gameCards[static_cast<size_t>(k)].get();
      card->addAboveCardList(above);
      above->addBelowCardList(card);
    }
  }
}

Card* GameControl::createGameCard(const CardData& d, int index) {
  Card* card = Card::create(board(), this);
  engine::Node* view = card->node();
  view->setName("card" + std::to_string(d.key));
  view->setPosition(DEAL_START);
  view->setRotation(d.rotate);
  gameCards[static_cast<size_t>(index)] = card;
  card->m_key = d.key;
  card->m_group = CardGroup::Game;
  if (ConstValue::OpenDiamondGame &&
      std::find(diamondCardList.begin(), diamondCardList.end(), index) != diamondCardList.end())
    card->isDiamond = true;

  if (d.specialType > 0) {
    const int32_t rank = d.point != 0 ? d.point : engine::Random::range(1, 14);
    card->initSpecial(CardColor::Diamond, rank, d.specialType);
  } else if (d.point != 0) {
    // A file suit of 0 leaves the suit to chance, among the first three.
    const int32_t suit = d.color != 0 ? d.color : engine::Random::range(1, 4);
    if (subCard(cardNumber(suit, d.point))) card->initCard(suit, d.point, CardSpecial::Normal);
  }

  auto fly = engine::tween::moveTo(view, {d.position.x, d.position.y}, 0.5f);
  fly.ease(engine::Ease::OutSine).delay(static_cast<float>(d.key) * DEAL_STEP + 0.1f);
  auto grow = engine::tween::sequence(view);
  grow.appendInterval(static_cast<float>(d.key) * DEAL_STEP + 0.1f);
  grow.append(engine::tween::scaleTo(view, 1.5f, 0.4f));
  grow.append(engine::tween::scaleTo(view, 1.0f, 0.2f));
  return card;
}

void GameControl::analyDrawCard() {
  for (const std::string& entry : mapData.drawCardList) {
    // The parser has checked every entry already.
    auto parsed = parseDrawListEntry(entry, mapData.drawCardSize);
    if (parsed) drawDict[std::to_string(parsed.value->position)] = parsed.value->value;
  }
}

void GameControl::initDrawCard() {
  const int n = mapData.drawCardSize;
  const int tableau = static_cast<int>(mapData.gameCardList.size());
  const PileLayout layout = pileLayout(n);
  for (int p = 0; p < n; ++p) {
    Card* card = Card::create(board(), this);
    engine::Node* view = card->node();
    view->setName("draw" + std::to_string(p));
    view->setSiblingIndex(p);
    view->setPosition(layout.x0 + (layout.step + 4) * static_cast<float>(p), curPosY - 400);
    card->m_group = CardGroup::Draw;
    drawCards.emplace_back(card);
    auto fixed = drawDict.find(std::to_string(p));
    if (fixed != drawDict.end()) {
      const int32_t b = fixed->second;
      if (b == DrawValue::BlackWild)
        card->initSpecial(CardColor::Diamond, 1, CardSpecial::Black_Wild);
      else if (b == DrawValue::RedWild)
        card->initSpecial(CardColor::Diamond, 1, CardSpecial::Red_Wild);
      else if (b == DrawValue::Wild)
        card->initSpecial(CardColor::Diamond, 1, CardSpecial::Wild);
      else
        card->initCard(suitOfNumber(b - 1), rankOfNumber(b - 1), CardSpecial::Normal);
    }
    const float wait = static_cast<float>(p) * DEAL_STEP + static_cast<float>(tableau) * DEAL_STEP;
    engine::tween::jumpTo(view, {layout.x(p), curPosY}, 200, 1, 0.5f).delay(wait);
    auto grow = engine::tween::sequence(view);
    grow.appendInterval(wait);
    grow.append(engine::tween::scaleTo(view, 1.4f, 0.4f));
    grow.append(engine::tween::scaleTo(view, 1.0f, 0.1f));
  }
}

void GameControl::checkFlipCard() {
  const float tableau = static_cast<float>(gameCards.size());
  const float pile = static_cast<float>(mapData.drawCardSize);
  if (panel) panel->setActive(true);
  const RunningCue dealSound = playCue("appear_game_card");
  auto& scheduler = engine::Scheduler::global();
  scheduler.after(node(), tableau * DEAL_STEP + 0.4f, [dealSound] {
    dealSound.stop();
    play("appear_draw_card");
  });

  const float x = pile * DEAL_STEP + tableau * DEAL_STEP + 0.4f;
  int a = 0;
  for (const CardRef& slot : gameCards) {
    Card* card = slot.get();
    if (!card || card->isCovered()) continue;
    ++a;
    scheduler.after(card->node(), x + static_cast<float>(a) * 0.1f, [ref = slot] {
      if (Card* c = ref.get()) {
        play("flip");
        c->flipCard();
        c->canClick = true;
      }
    });
  }
  scheduler.after(node(), x + static_cast<float>(a) * 0.1f, [this] {
    if (drawCards.empty()) return;
    undoCards.push_back(drawCards.back());
    drawFlipCard();
    play("flip");
    engine::Scheduler::global().after(node(), 0.4f, [this] { afterDeal(); });
  });
}

void GameControl::afterDeal() {
  play("show5card");
  if (curLevel > 4 && wildBtn) {
    wildBtn->setActive(true);
    if (curLevel > 5 || gameData().freeWild) {
      const engine::Vec2 place = wildBtn->position();
      wildBtn->setPosition(place.x, 0);
      engine::tween::moveTo(wildBtn.get(), place, 0.2f).ease(engine::Ease::Linear);
    } else {
      showWildTip();
    }
  }
  if (panel) panel->setActive(false);
  if (ConstValue::isChallenge) return;
  gameGrade->showGrade(true);
  if (curLevel < 14) {
    BringTools();
    return;
  }
  const bool offerLevel = curLevel == 14 || curLevel == 15;
  if (!offerLevel) {
    const int r = engine::Random::range(0, 100);
    if (r >= 70 || curLevel == 30 || curLevel == 50) {
      BringTools();
      return;
    }
  }
  GameAd3Card::open(node(), [this](int32_t type) { WatchBringVideo(type); }, [this] { BringTools(); });
}

void GameControl::resetDrawPos() {
  const int n = static_cast<int>(drawCards.size());
  if (n == 0) return;
  const PileLayout layout = pileLayout(n);
  for (int i = 0; i < n; ++i) {
    Card* card = drawCards[static_cast<size_t>(i)].get();
    if (!card) continue;
    card->node()->setSiblingIndex(i);
    if (card->m_jumping) continue;
    engine::tween::moveX(card->node(), layout.x(i), 0.2f);
  }
}
