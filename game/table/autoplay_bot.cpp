#include "game/table/autoplay_bot.h"

#include <cmath>
#include <limits>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/app.h"
#include "engine/input.h"
#include "game/frame/result_popups.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/table/card.h"
#include "game/table/game_control.h"
#include "game/table/game_grade.h"
#include "game/table/pre_level_step.h"
#include "game/table/table_timeline.h"

namespace {

constexpr double THINK = 0.25;  // a player's pause between two taps
constexpr int TAP_GRID = 5;     // points tried across a card for a visible spot
// How long a stuck player looks for the give-up button before walking away.
constexpr double GIVE_UP_SEARCH = 2.0;
// The buttons a player presses on the popups of the level's end.
constexpr const char* GIVE_UP_BUTTONS[] = {"continueBtn", "bg/continueBtn"};
constexpr const char* COLLECT_BUTTON = "bg/claimBtn";

int32_t coins() { return DataManager::GetGameData().coin; }

// A popup on the screen: its root is named after its template's last part.
engine::Node* popupOn(const engine::Node* screen, std::string_view templateName) {
  return screen->find(templateName.substr(templateName.rfind('/') + 1));
}

// The first of the paths under `parent` that names a node.
template <size_t N>
engine::Node* findAny(const engine::Node* parent, const char* const (&paths)[N]) {
  for (const char* path : paths)
    if (engine::Node* n = parent->find(path)) return n;
  return nullptr;
}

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
  if (result) {
    j["stars"] = stars;
    j["coinsPaid"] = coinsPaid;
    j["nextLevel"] = nextLevel;
  }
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
  const GameControl* gc = seenGame_ ? game_.get() : ConstValue::gameControl;
  if (!gc) {
    if (seenGame_) return last_;  // the level's screen has gone: as it was last seen
    AutoplaySummary s;
    s.error = "no game screen";
    return s;
  }
  AutoplaySummary s = summaryOf(gc->model());
  s.level = gc->curLevel;
  s.seconds = (gc->endTime >= 0 ? gc->endTime : now) - gc->startTime;
  s.error = gc->loadError;
  s.result = last_.result;
  s.stars = last_.stars;
  s.coinsPaid = last_.coinsPaid;
  s.nextLevel = last_.nextLevel;
  return s;
}

bool AutoplayBot::step(engine::App& app, double now) {
  if (finished_) return true;
  if (!seenGame_) {
    GameControl* current = ConstValue::gameControl;
    if (!current) return false;  // the scene is still loading
    game_ = current;
    seenGame_ = true;
  }
  GameControl* gc = game_.get();
  if (!gc) {
    // The level's screen has gone: the level ended without a result popup
    // (the first level, or a give-up with nothing won).
    noteLeft();
    return finished_ = true;
  }
  last_ = summary(now);
  screenStars_ = gc->starNum;
  if (!gc->loadError.empty()) return finished_ = true;
  switch (phase_) {
    case Phase::Play:
      return playStep(app, *gc, now);
    case Phase::Ending:
      return endingStep(app, *gc, now);
    case Phase::Leaving:
      return false;  // until the scene changes
  }
  return false;
}

bool AutoplayBot::playStep(engine::App& app, GameControl& gc, double now) {
  if (gc.boardCleared()) {
    if (goal_ == BotGoal::ClearBoard) return finished_ = true;
    coinsBefore_ = coins();
    phase_ = Phase::Ending;
    return false;
  }
  if (!boardIdle(gc)) return false;
  if (lastTap_ < 0) lastTap_ = now;  // the board just became playable
  if (now - lastTap_ < THINK) return false;
  if (const auto next = gc.gameGrade ? gc.gameGrade->continuePoint() : std::nullopt) {
    app.tap(*next);  // a tip waits for "continue"
    lastTap_ = now;
    return false;
  }
  const BotMove move = chooseMove(gc.model());
  if (move.kind == BotMove::Kind::None) {
    // Out of moves: a player gives up here, through the button when it shows.
    if (goal_ == BotGoal::ClearBoard) return finished_ = true;
    if (stuckSince_ < 0) stuckSince_ = now;
    if (tapWhenReady(app, gc.exitGame.get(), now)) {
      coinsBefore_ = coins();
      phase_ = Phase::Ending;
      return false;
    }
    return finished_ = now - stuckSince_ > GIVE_UP_SEARCH;
  }
  const Card* card = gc.view(move.card);
  const auto point = card ? tapPoint(*card) : std::nullopt;
  if (!point) return finished_ = true;  // nothing of the card can be reached
  app.tap(*point);
  lastTap_ = now;
  return false;
}

void AutoplayBot::gaveUp() {
  coinsBefore_ = coins();
  phase_ = Phase::Ending;
  readySince_ = -1;
  finished_ = false;
}

bool AutoplayBot::endingStep(engine::App& app, GameControl& gc, double now) {
  const engine::Node* screen = gc.node();
  const engine::Node* confirm = popupOn(screen, QUIT_TEMPLATE);
  if (!confirm) confirm = popupOn(screen, QUIT_STREAK_TEMPLATE);
  if (confirm) {
    tapWhenReady(app, findAny(confirm, GIVE_UP_BUTTONS), now);
    return false;
  }
  const engine::Node* win = popupOn(screen, WinResultPopup::TEMPLATE);
  const engine::Node* popup = win ? win : popupOn(screen, LoseResultPopup::TEMPLATE);
  if (!popup) return false;
  if (!last_.result) noteResult(&gc, win != nullptr);
  engine::Node* collect = popup->find(COLLECT_BUTTON);
  if (goal_ == BotGoal::ReachResult) {
    // Stop once the collect button stands ready, so a screenshot shows the popup whole.
    const bool ready = collect && collect->activeInHierarchy() && collect->scale().x >= 0.999f;
    if (!ready) {
      readySince_ = -1;
      return false;
    }
    if (readySince_ < 0) readySince_ = now;
    return finished_ = now - readySince_ >= THINK;
  }
  if (tapWhenReady(app, collect, now)) phase_ = Phase::Leaving;
  return false;
}

bool AutoplayBot::tapWhenReady(engine::App& app, engine::Node* button, double now) {
  if (!button || !button->activeInHierarchy()) {
    readySince_ = -1;
    return false;
  }
  const engine::Vec2 point = button->toWorld({0, 0});
  if (engine::Input::hitTest(app.root(), point) != button) {
    readySince_ = -1;
    return false;
  }
  if (readySince_ < 0) readySince_ = now;
  if (now - readySince_ < THINK) return false;
  app.tap(point);
  readySince_ = -1;
  lastTap_ = now;
  return true;
}

void AutoplayBot::noteResult(const GameControl* gc, bool won) {
  last_.result = true;
  last_.stars = won ? ConstValue::starNum : (gc ? gc->starNum : 0);
  last_.coinsPaid = coins() - coinsBefore_;
  last_.nextLevel = DataManager::GetGameData().curlevel;
}

void AutoplayBot::noteLeft() {
  if (last_.result || phase_ == Phase::Play) return;
  // No popup: the screen's own stars, and whatever the end paid.
  noteResult(nullptr, false);
  last_.stars = screenStars_;
}

AutoplaySummary AutoplayBot::play(engine::App& app, double timeLimit, BotGoal goal) {
  const double deadline = app.gameTime() + timeLimit;
  AutoplayBot bot(goal);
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
