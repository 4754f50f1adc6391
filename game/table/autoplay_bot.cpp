#include "game/table/autoplay_bot.h"

#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/app.h"
#include "game/state/const_value.h"
#include "game/table/card.h"
#include "game/table/game_control.h"

namespace {

constexpr double THINK = 0.25;  // a player's pause between two taps

// Cards that this play would uncover.
int freedBy(const Card& card) {
  int freed = 0;
  for (const CardRef& below : card.belowCardLists)
    if (below && below->aboveCardLists.size() == 1) ++freed;
  return freed;
}

// Another face-up card that could follow this one at once.
bool hasFollowUp(const GameControl& gc, const Card& card) {
  for (const CardRef& slot : gc.gameCards) {
    const Card* other = slot.get();
    if (!other || other == &card || !other->isFaceUp() || other->isCovered()) continue;
    const int d = std::abs(other->m_point - card.m_point);
    if (d == 1 || d == 12) return true;
  }
  return false;
}

}  // namespace

std::string AutoplaySummary::toJson() const {
  nlohmann::ordered_json j;
  j["level"] = level;
  j["won"] = won;
  j["cardsLeft"] = cardsLeft;
  j["draws"] = draws;
  j["matches"] = matches;
  j["longestStreak"] = longestStreak;
  j["score"] = score;
  j["coinsWon"] = coinsWon;
  j["seconds"] = std::round(seconds * 100) / 100;
  if (!error.empty()) j["error"] = error;
  return j.dump();
}

bool AutoplayBot::boardIdle(const GameControl& gc) {
  if (gc.clickNum > 0 || gc.addCarding > 0) return false;
  if (gc.panel && gc.panel->activeInHierarchy()) return false;
  for (const CardRef& slot : gc.gameCards)
    if (slot && !slot->isCovered() && !slot->isFaceUp()) return false;
  if (!gc.drawCards.empty()) {
    const Card* top = gc.drawCards.back().get();
    if (top && !top->canClick) return false;
  }
  return true;
}

Card* AutoplayBot::choosePlay(GameControl& gc) {
  Card* best = nullptr;
  int bestScore = -1;
  for (const CardRef& slot : gc.gameCards) {
    Card* card = slot.get();
    if (!card || !card->canClick || !card->isFaceUp() || card->isCovered() || !gc.checkPickCard(*card)) continue;
    const int score = freedBy(*card) * 10 + (hasFollowUp(gc, *card) ? 5 : 0) + card->m_key % 5;
    if (score > bestScore) {
      best = card;
      bestScore = score;
    }
  }
  return best;
}

Card* AutoplayBot::drawable(GameControl& gc) {
  if (gc.drawCards.empty()) return nullptr;
  Card* top = gc.drawCards.back().get();
  return top && top->canClick ? top : nullptr;
}

AutoplaySummary AutoplayBot::summary(double now) const {
  AutoplaySummary s;
  const GameControl* gc = ConstValue::gameControl;
  if (!gc) {
    s.error = "no game screen";
    return s;
  }
  s.level = gc->curLevel;
  s.won = gc->boardCleared() && !gc->gameCards.empty();
  s.cardsLeft = gc->cardsLeft();
  s.draws = gc->drawCount;
  s.matches = gc->matchCount;
  s.longestStreak = gc->longestStreak;
  s.score = gc->scoreNum;
  s.coinsWon = gc->totalMatchNum;
  s.seconds = (gc->endTime >= 0 ? gc->endTime : now) - gc->startTime;
  s.error = gc->loadError;
  return s;
}

bool AutoplayBot::step(double now) {
  if (finished_) return true;
  GameControl* gc = ConstValue::gameControl;
  if (!gc) return false;  // the scene is still loading
  if (!gc->loadError.empty() || gc->boardCleared()) return finished_ = true;
  if (!boardIdle(*gc)) return false;
  if (lastTap_ < 0) lastTap_ = now;  // the board just became playable
  if (now - lastTap_ < THINK) return false;
  Card* move = choosePlay(*gc);
  if (!move) move = drawable(*gc);
  if (!move) return finished_ = true;  // out of moves: a player would give up here
  move->clickEvent();
  lastTap_ = now;
  return false;
}

AutoplaySummary AutoplayBot::play(engine::App& app, double timeLimit) {
  const double deadline = app.gameTime() + timeLimit;
  AutoplayBot bot;
  while (app.gameTime() < deadline && !bot.step(app.gameTime())) app.advanceFrames(1);
  return bot.summary(app.gameTime());
}
