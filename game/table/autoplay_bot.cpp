#include "game/table/autoplay_bot.h"

#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/app.h"
#include "engine/input.h"
#include "game/state/const_value.h"
#include "game/table/card.h"
#include "game/table/game_control.h"
#include "game/table/game_grade.h"
#include "game/table/pre_level_step.h"
#include "game/table/table_timeline.h"

namespace {

constexpr double THINK = 0.25;  // a player's pause between two taps
constexpr int TAP_GRID = 5;     // points tried across a card for a visible spot

// Cards that this play would uncover.
int freedBy(const TableModel& model, const TableCard& card) {
  int freed = 0;
  for (CardId below : card.below)
    if (model.card(below).aboveCount == 1) ++freed;
  return freed;
}

// Another face-up card that the match rule would let follow this one at once.
bool hasFollowUp(const TableModel& model, CardId id) {
  const TableCard& card = model.card(id);
  for (CardId other : model.slots()) {
    if (other == NO_CARD || other == id) continue;
    const TableCard& o = model.card(other);
    if (!o.faceUp || o.covered()) continue;
    if (matchRuleAllows(o.asMatchCard(), card.asMatchCard())) return true;
  }
  return false;
}

// What a play is worth: the cards it frees first, then a follow-up. A +2
// card pays out, so it goes early; a wild card is kept for when nothing
// else plays, because as the current card it blocks the pile.
int playScore(const TableModel& model, CardId id) {
  const TableCard& card = model.card(id);
  int score = freedBy(model, card) * 10 + (hasFollowUp(model, id) ? 5 : 0) + card.key % 5;
  if (card.specialType == CardSpecial::Give) score += 40;
  if (card.specialType == CardSpecial::Wild) score -= 100;
  return score;
}

// A wild card that frees nothing and has nothing to follow it would leave
// the pile blocked: drawing is better while the pile lasts.
bool wildWouldStrand(const TableModel& model, CardId id) {
  const TableCard& card = model.card(id);
  return card.specialType == CardSpecial::Wild && freedBy(model, card) == 0 && !hasFollowUp(model, id) &&
         model.canDraw();
}

AutoplaySummary summaryOf(const TableModel& model) {
  AutoplaySummary s;
  s.level = model.level();
  s.won = model.boardCleared() && !model.slots().empty();
  s.cardsLeft = model.cardsLeft();
  s.draws = model.counters.drawCount;
  s.matches = model.counters.matchCount;
  s.longestStreak = model.counters.longestStreak;
  s.score = model.counters.scoreNum;
  s.coinsWon = model.counters.totalMatchNum;
  return s;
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

BotMove AutoplayBot::chooseMove(const TableModel& model) {
  BotMove best;
  int bestScore = std::numeric_limits<int>::min();
  for (CardId id : model.slots()) {
    if (id == NO_CARD || !model.canPlay(id)) continue;
    const int score = playScore(model, id);
    if (score > bestScore) {
      best = {BotMove::Kind::Play, id};
      bestScore = score;
    }
  }
  if (best.kind == BotMove::Kind::Play && wildWouldStrand(model, best.card)) best = {};
  if (best.kind == BotMove::Kind::None && model.canDraw()) best = {BotMove::Kind::Draw, model.pile().back()};
  return best;
}

bool AutoplayBot::boardIdle(const GameControl& gc) {
  if (gc.clickNum > 0 || gc.addCarding > 0) return false;
  if (gc.panel && gc.panel->activeInHierarchy()) return false;
  const TableModel& model = gc.model();
  if (model.uncoveredWaiting()) return false;
  for (CardId id : model.slots()) {
    const Card* card = gc.view(id);
    if (card && card->isFaceUp() && !card->isCovered() && !card->canClick) return false;
    if (card && card->m_jumping()) return false;  // an ice card under a hammer's strike
  }
  if (!model.pile().empty()) {
    const Card* top = gc.view(model.pile().back());
    if (top && !top->canClick) return false;
  }
  return true;
}

std::optional<engine::Vec2> AutoplayBot::tapPoint(const Card& card) {
  engine::Node* view = card.node();
  engine::Node& root = engine::App::current().root();
  const engine::Vec2 size = view->size();
  // The centre first, then a grid over the card: a neighbour may lie over part of it.
  for (int i = -1; i < TAP_GRID * TAP_GRID; ++i) {
    engine::Vec2 local{0, 0};
    if (i >= 0) {
      local.x = (static_cast<float>(i % TAP_GRID) / (TAP_GRID - 1) - 0.5f) * size.x * 0.9f;
      local.y = (static_cast<float>(i / TAP_GRID) / (TAP_GRID - 1) - 0.5f) * size.y * 0.9f;
    }
    const engine::Vec2 point = view->toWorld(local);
    if (engine::Input::hitTest(root, point) == view) return point;
  }
  return std::nullopt;
}

AutoplaySummary AutoplayBot::summary(double now) const {
  AutoplaySummary s;
  const GameControl* gc = ConstValue::gameControl;
  if (!gc) {
    s.error = "no game screen";
    return s;
  }
  s = summaryOf(gc->model());
  s.level = gc->curLevel;
  s.seconds = (gc->endTime >= 0 ? gc->endTime : now) - gc->startTime;
  s.error = gc->loadError;
  return s;
}

bool AutoplayBot::step(engine::App& app, double now) {
  if (finished_) return true;
  GameControl* gc = ConstValue::gameControl;
  if (!gc) return false;  // the scene is still loading
  if (!gc->loadError.empty() || gc->boardCleared()) return finished_ = true;
  if (!boardIdle(*gc)) return false;
  if (lastTap_ < 0) lastTap_ = now;  // the board just became playable
  if (now - lastTap_ < THINK) return false;
  if (const auto next = gc->gameGrade ? gc->gameGrade->continuePoint() : std::nullopt) {
    app.tap(*next);  // a tip waits for "continue"
    lastTap_ = now;
    return false;
  }
  const BotMove move = chooseMove(gc->model());
  if (move.kind == BotMove::Kind::None) return finished_ = true;  // out of moves: a player would give up here
  const Card* card = gc->view(move.card);
  const auto point = card ? tapPoint(*card) : std::nullopt;
  if (!point) return finished_ = true;  // nothing of the card can be reached
  app.tap(*point);
  lastTap_ = now;
  return false;
}

AutoplaySummary AutoplayBot::play(engine::App& app, double timeLimit) {
  const double deadline = app.gameTime() + timeLimit;
  AutoplayBot bot;
  while (app.gameTime() < deadline && !bot.step(app, app.gameTime())) app.advanceFrames(1);
  return bot.summary(app.gameTime());
}

AutoplaySummary AutoplayBot::playOnModel(const MapData& map, int level, RuleRandom& random) {
  TableModel model(random, level);
  model.setFirstHitType();
  model.deal(map, false);
  TableTimeline timeline(model);
  timeline.add2WaitsForTap = level == GameGrade::ADD2_TIP_LEVEL;
  timeline.openingFlip([level, &random] { choosePreLevelStep(level, random); });
  timeline.settle();
  for (;;) {
    const BotMove move = chooseMove(model);
    if (move.kind == BotMove::Kind::None || model.boardCleared()) break;
    if (move.kind == BotMove::Kind::Play)
      timeline.tap(move.card);
    else
      timeline.draw();
    timeline.settle();
  }
  return summaryOf(model);
}
