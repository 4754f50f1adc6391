// GameControl: the match rule on the board, a card leaving the table,
// drawing from the pile, the help card and the out-of-cards step.
#include "engine/app.h"
#include "engine/random.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "game/features/missions/task_manager.h"
#include "game/frame/audio_manger.h"
#include "game/frame/utils.h"
#include "game/services/cloud_services.h"
#include "game/services/stats_sdk.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/table/card_kinds.h"
#include "game/table/game_control.h"
#include "game/table/game_grade.h"
#include "game/table/match_rule.h"

namespace {

constexpr float WIN_PAUSE = 0.8f;

MatchCard asMatchCard(const Card& c) { return {c.m_specialType, c.m_color, c.m_point}; }

}  // namespace

bool GameControl::checkPickCard(const Card& tapped) const {
  const Card* current = curCard.get();
  if (!current) return false;
  return matchRuleAllows(asMatchCard(tapped), asMatchCard(*current));
}

bool GameControl::isPlayableCandidate(const Card* card) const {
  return card && card->isFaceUp() && !card->m_jumping && checkPickCard(*card);
}

bool GameControl::checkGameCanPick(bool wiggle) {
  bool found = false;
  for (const CardRef& slot : gameCards) {
    Card* card = slot.get();
    if (!isPlayableCandidate(card)) continue;
    found = true;
    if (!wiggle) return true;
    if (!GuideSwitch) card->showTipAction();
  }
  return found;
}

Card* GameControl::GetCanPickCard() {
  for (const CardRef& slot : gameCards) {
    Card* card = slot.get();
    if (isPlayableCandidate(card)) return card;
  }
  return nullptr;
}

void GameControl::pickOut(int32_t key) {
  if (gameGrade && gameGrade->showGrade(false)) {
    if (gamePanel) {
      gamePanel->setActive(true);
      gamePanel->setAsLastSibling();
    }
    engine::Scheduler::global().after(node(), 0.6f, [this] { showGrade(); });
  }
  if (key < 0 || static_cast<size_t>(key) >= gameCards.size()) return;
  CardRef& slot = gameCards[static_cast<size_t>(key)];
  if (slot && slot->m_specialType == CardSpecial::Normal) TaskManager::DOTask(slot->m_color, 1, 1);
  slot = CardRef();
  if (!boardCleared()) return;

  endTime = engine::App::current().gameTime();
  if (panel) panel->setActive(true);
  if (!ConstValue::isChallenge) {
    CloudServices::AnalyticsEvent("level_success", "level", curLevel);
    StatsSdk::FinishLevel(curLevel);
  }
  engine::Scheduler::global().after(node(), WIN_PAUSE, [this] { showWin(); });
}

void GameControl::drawFlipCard() {
  const CardRef prev = curCard;
  if (drawCards.empty()) return;
  const CardRef topRef = drawCards.back();
  Card* top = topRef.get();
  if (!top) return;
  if (top->m_point == 0) {
    int32_t n = 0;
    if (missNum > 5) {
      n = getRightCard();
      missNum = 0;
    } else {
      n = getCard();
    }
    top->initCard(suitOfNumber(n), rankOfNumber(n), CardSpecial::Normal);
  }
  missNum += 1;
  clickNum += 1;
  top->flipCard();
  engine::tween::jumpTo(top->node(), {curPosX, curPosY}, 50, 1, 0.4f).onComplete([this, prev, topRef] {
    clickNum -= 1;
    if (prev && prev != topRef) prev->node()->setActive(false);
  });
  curCard = topRef;
  drawCards.pop_back();
  if (drawCards.empty()) {
    engine::Scheduler::global().after(node(), 0.3f, [this] { showNoCard(); });
    return;
  }
  engine::Scheduler::global().after(node(), 0.1f, [this] {
    resetDrawPos();
    engine::Scheduler::global().after(node(), 0.2f, [this] {
      if (!drawCards.empty())
        if (Card* next = drawCards.back().get()) next->canClick = true;
    });
  });
}

int32_t GameControl::getRightCard() {
  for (const CardRef& slot : gameCards) {
    const Card* card = slot.get();
    if (!card || !card->isFaceUp() || card->m_specialType == CardCode::Ice) continue;
    const int32_t p = card->m_point;
    const int32_t rank = p == RANK_ACE ? RANK_KING : rankAbove(p);
    const int32_t suit = engine::Random::range(1, 5);
    return cardNumber(suit, rank);
  }
  return getCard();
}

void GameControl::showNoCard() {
  if (addCarding > 0) return;
  AudioManger::getInstance().PlaySound("show5card", 1);
  if (add5Btn) add5Btn->setActive(true);
  if (!gameData().freeAdd5) {
    showAdd5Tip();
    return;
  }
  if (add5Btn) {
    const engine::Vec2 place = add5Btn->position();
    add5Btn->setPosition(place.x, 0);
    engine::tween::moveTo(add5Btn.get(), place, 0.2f).ease(engine::Ease::Linear);
  }
  if ((curLevel <= 10 || alreadyShowAd == 2) && exitGame) Utils::popScale(exitGame.get(), 0, 1);
}

void GameControl::showGrade() {
  if (gameGrade) gameGrade->showGrade(true);
}
