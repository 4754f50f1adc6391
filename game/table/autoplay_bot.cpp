/*
 * Plays a level frame by frame: each step looks at the live screen and makes at most one tap.
 * playStep runs until the board is cleared or the bot gives up, endingStep then works through the
 * popups, and after the collect tap the bot waits for the screen to go. Moves come from
 * chooseMove, and nextMove turns to boosters when it finds none, with tried_ and undoFloor_
 * keeping undos from going in circles. last_ is refreshed on each step while the screen lives, so
 * a summary can still be given once it has gone.
 */
#include "game/table/autoplay_bot.h"

#include <cmath>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/app.h"
#include "engine/input.h"
#include "engine/widgets.h"
#include "game/frame/feature_host.h"
#include "game/frame/result_popups.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"
#include "game/table/card.h"
#include "game/table/game_control.h"
#include "game/table/game_grade.h"
#include "game/frame/level_target.h"
#include "game/table/rules/challenge_config.h"
#include "game/table/rules/target_player.h"
#include "game/table/rules/visible_player.h"
#include "game/table/tap_point.h"

namespace {

constexpr double THINK = 0.25;  // a player's pause between two taps
// How long a stuck player looks for the give-up button before walking away.
constexpr double GIVE_UP_SEARCH = 2.0;
// The buttons a player presses on the popups of the level's end.
constexpr const char* GIVE_UP_BUTTONS[] = {"continueBtn", "bg/continueBtn"};
constexpr const char* COLLECT_BUTTON = "bg/claimBtn";

int32_t coins() { return DataManager::GetGameData().coin; }

// A popup on the screen: its root is named after its template's last part.
engine::Node* popupOn(const engine::Node* screen, std::string_view templateName) {
  // For "a/b/Name" this searches for "Name". Without a slash rfind gives npos, and npos + 1 wraps
  // to 0, so the whole name is used.
  return screen->find(templateName.substr(templateName.rfind('/') + 1));
}

// The first of the paths under `parent` that names a node.
template <size_t N>
engine::Node* findAny(const engine::Node* parent, const char* const (&paths)[N]) {
  for (const char* path : paths)
    if (engine::Node* n = parent->find(path)) return n;
  return nullptr;
}

// The screen's buttons as offers.
BoosterOffers offersOn(const GameControl& gc) {
  auto shown = [](const engine::NodeRef& ref) {
    // A button that no longer exists, is hidden with a parent, or is greyed out counts as not
    // shown, so nextMove will not choose its booster.
    const auto* button = ref.as<engine::Button>();
    return button && button->activeInHierarchy() && button->interactable();
  };
  const BoosterBar& bar = gc.boosterBar();
  BoosterOffers out;
  out[boosterIndex(Booster::Undo)] = BoosterOffer::of(shown(bar.undoBtn), bar.toolUndoNum, bar.freeUndo, Booster::Undo,
                                              bar.undoStartCost, bar.useUndo_num);
  out[boosterIndex(Booster::Wild)] = BoosterOffer::of(shown(bar.wildBtn), bar.toolWildNum, bar.freeWild, Booster::Wild,
                                              bar.wildStartCost, bar.useWild_num);
  out[boosterIndex(Booster::Add5)] = BoosterOffer::of(shown(bar.add5Btn), bar.toolAdd5Num, bar.freeAdd5, Booster::Add5,
                                              bar.add5StartCost, bar.useAdd5_num);
  return out;
}

}  // namespace

BotSetup BotSetup::fromSave(bool boosters) {
  const GameData& data = DataManager::GetGameData();
  const TimeInfo& info = TimeManger::GetTimeInfo();
  BotSetup s;
  s.boosters = boosters;
  s.coins = data.coin;
  // The order must match boosterIndex: undo, wild, +5.
  s.owned = {data.tool_back, data.tool_wild, data.tool_add5};
  s.freeUndoUsed = data.freeUndo;
  s.freeWildUsed = data.freeWild;
  s.freeAdd5Used = data.freeAdd5;
  s.winCount = info.winCount;
  s.goldPass = info.buyGoldPass;
  s.openStreakLevel = ConstValue::OpenStreakLv;
  return s;
}

AutoplaySummary AutoplayBot::summaryOf(const TableModel& model) {
  AutoplaySummary s;
  s.level = model.level();
  // A table that never had any cards has nothing left to clear either; the slots check keeps it
  // from being reported as a win.
  s.won = model.boardCleared() && !model.slots().empty();
  s.cardsLeft = model.cardsLeft();
  s.draws = model.counters.drawCount;
  s.matches = model.counters.matchCount;
  s.longestStreak = model.counters.longestStreak;
  s.score = model.counters.scoreNum;
  s.coinsWon = model.counters.totalMatchNum;
  return s;
}

BoosterOffer BoosterOffer::of(bool shown, int32_t owned, bool free, Booster kind, int32_t startCost,
                              int32_t paidUses) {
  return {shown, owned > 0 || free ? 0 : boosterPrice(kind, startCost, paidUses)};
}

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
  j["boosters"] = {{"undo", boosters[boosterIndex(Booster::Undo)]},
                   {"wild", boosters[boosterIndex(Booster::Wild)]},
                   {"add5", boosters[boosterIndex(Booster::Add5)]}};
  j["coinsSpent"] = coinsSpent;
  // Rounded to hundredths: 12.3456 is written as 12.35.
  j["seconds"] = std::round(seconds * 100) / 100;
  // These keys are left out until a result was noted, so a reader can tell "no result" from a
  // result with zero stars.
  if (result) {
    j["stars"] = stars;
    j["coinsPaid"] = coinsPaid;
    j["nextLevel"] = nextLevel;
  }
  if (!error.empty()) j["error"] = error;
  return j.dump();
}

BotMove AutoplayBot::chooseMove(const TableModel& model, const std::set<CardId>* avoid) {
  // On a challenge level the bot plays for the streak target until it is met.
  const GameControl* gc = ConstValue::gameControl;
  // Without a game screen there is no target to follow, so a bare model is played by the
  // visible-run rules.
  const LevelTarget* target = gc ? gc->challengeMgr : nullptr;
  const ChallengeData* level = ConstValue::challengeData.get();
  const bool aiming = ConstValue::isChallenge && level && target && !target->targetComplete();
  const PlayerMove move = aiming ? chooseTargetMove(model, level->target, target->targetProgress(), avoid)
                                 : chooseVisibleMove(model, avoid);
  switch (move.kind) {
    case PlayerMove::Kind::Play:
      return {BotMove::Kind::Play, move.card};
    case PlayerMove::Kind::Draw:
      return {BotMove::Kind::Draw, move.card};
    case PlayerMove::Kind::None:
      break;
  }
  return {};
}

BotMove AutoplayBot::nextMove(const TableModel& model, const BoosterOffers& offers, int32_t coins) {
  // Tried cards are filed under the length of the undo history. If the seventh card is undone, the
  // history is back to 6 and the card is found under 6, so it is avoided only at that place.
  const auto tried = tried_.find(model.undoList().size());
  const BotMove move = chooseMove(model, tried == tried_.end() ? nullptr : &tried->second);
  if (move.kind != BotMove::Kind::None || !boosters_ || model.boardCleared()) return move;

  // Stuck: the cheapest booster that would give a move, never more than the coins.
  auto useful = [this, &model](Booster kind) {
    switch (kind) {
      case Booster::Undo:
        return undoHelps(model);
      case Booster::Wild: {
        const CardId current = model.current();
        // With a wild already on top, another would open no new play.
        if (current != NO_CARD && model.card(current).specialType == CardSpecial::Wild) return false;
        // The wild is tried on a copy, so the live table stays as it is. Only a play counts as
        // help; a draw does not justify the cost.
        TableModel trial = model;
        trial.playWild();
        return chooseMove(trial).kind == BotMove::Kind::Play;
      }
      case Booster::Add5:
        return model.pile().empty();
    }
    return false;
  };
  BotMove best;
  int32_t bestCost = 0;
  for (Booster kind : ALL_BOOSTERS) {
    const BoosterOffer& offer = offers[boosterIndex(kind)];
    if (!offer.shown || offer.cost > coins || !useful(kind)) continue;
    // The comparison is strict, so on equal prices the earlier one in ALL_BOOSTERS wins. bestCost
    // means nothing until a first booster has been chosen.
    if (best.kind == BotMove::Kind::None || offer.cost < bestCost) {
      best = {BotMove::Kind::Booster, NO_CARD, kind};
      bestCost = offer.cost;
    }
  }
  return best;
}

bool AutoplayBot::undoHelps(const TableModel& model) const {
  if (!model.canUndo()) return false;
  // The history length as it will be after the undo, which is the key used in tried_.
  const size_t place = model.undoList().size() - 1;
  const CardId last = model.undoList().back();
  // An undone draw would leave the bot where it drew; it only takes back plays.
  if (place < undoFloor_ || model.card(last).group != CardGroup::Game) return false;
  TableModel trial = model;
  trial.undo();
  std::set<CardId> avoid;
  if (auto it = tried_.find(place); it != tried_.end()) avoid = it->second;
  // The card about to be undone is barred as well; otherwise the trial would find that same card
  // playable and the undo would look useful when it leads nowhere new.
  avoid.insert(last);
  return chooseMove(trial, &avoid).kind == BotMove::Kind::Play;
}

// Call this before the undo takes effect: it reads the card to be undone from the end of the
// history.
void AutoplayBot::usedBooster(const TableModel& model, Booster kind) {
  if (kind != Booster::Undo || !model.canUndo()) return;
  const size_t place = model.undoList().size() - 1;
  tried_[place].insert(model.undoList().back());
  // The floor only rises. After an undo to length 6, a card played there may be undone again, but
  // an undo from 6 to 5 is refused by undoHelps.
  undoFloor_ = std::max(undoFloor_, place);
}

bool AutoplayBot::boardIdle(const GameControl& gc) {
  if (gc.clickNum > 0 || gc.drawPile().addCarding > 0 || gc.comboMeter().comboRewardsPending > 0) return false;
  if (gc.panel && gc.panel->activeInHierarchy()) return false;
  const TableModel& model = gc.model();
  if (model.uncoveredWaiting()) return false;
  for (CardId id : model.slots()) {
    const Card* card = gc.view(id);
    // A face-up, uncovered card that cannot be clicked yet is still settling, and a tap on it
    // would come too early.
    if (card && card->isFaceUp() && !card->isCovered() && !card->canClick) return false;
    if (card && card->m_jumping()) return false;  // an ice card under a hammer's strike
  }
  if (!model.pile().empty()) {
    const Card* top = gc.view(model.pile().back());
    if (top && !top->canClick) return false;
  }
  return true;
}

std::optional<engine::Vec2> AutoplayBot::tapPoint(const Card& card) { return visibleTapPoint(*card.node()); }

AutoplaySummary AutoplayBot::summary(double now) const {
  // Once the bot has joined a screen it reports on that one alone, even if ConstValue::gameControl
  // already points to the next level's screen.
  const GameControl* gc = seenGame_ ? game_.get() : ConstValue::gameControl;
  if (!gc) {
    if (seenGame_) return last_;  // the level's screen has gone: as it was last seen
    AutoplaySummary s;
    s.error = "no game screen";
    return s;
  }
  AutoplaySummary s = summaryOf(gc->model());
  s.level = gc->curLevel;
  for (Booster kind : ALL_BOOSTERS) s.boosters[boosterIndex(kind)] = gc->boostersUsed[boosterIndex(kind)];
  s.coinsSpent = gc->coinsSpent;
  // The clock stops at endTime once it is set; a negative value means the level is still running.
  s.seconds = (gc->endTime >= 0 ? gc->endTime : now) - gc->startTime;
  s.error = gc->loadError;
  // The rest of the summary is rebuilt from the screen, but the result fields exist only in last_.
  // Since step assigns this summary back to last_, leaving them out here would erase a noted
  // result on the next frame.
  s.result = last_.result;
  s.stars = last_.stars;
  s.coinsPaid = last_.coinsPaid;
  s.nextLevel = last_.nextLevel;
  return s;
}

bool AutoplayBot::tap(engine::App& app, const engine::Node* target) {
  const auto point = target ? visibleTapPoint(*target) : std::nullopt;
  if (!point) return false;
  app.tap(*point);
  return true;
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
  // Taken before anything else in the frame, because the screen may be gone at the next step and
  // noteLeft then relies on these values.
  last_ = summary(now);
  screenStars_ = gc->levelEnd().starNum;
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
    // noteResult later subtracts this balance to find what the result paid, so it is read on
    // entering the ending.
    coinsBefore_ = coins();
    phase_ = Phase::Ending;
    return false;
  }
  // The pre-level video offer waits in front of the board: the bot turns it down.
  if (engine::Node* offer = popupOn(gc.node(), PRE_LEVEL_OFFER_TEMPLATE)) {
    tapWhenReady(app, offer->find(PRE_LEVEL_OFFER_CLOSE), now);
    return false;
  }
  if (!boardIdle(gc)) return false;
  // The first tap also waits: a board that becomes playable at 5.00 gets its first tap no earlier
  // than 5.25.
  if (lastTap_ < 0) lastTap_ = now;  // the board just became playable
  if (now - lastTap_ < THINK) return false;
  if (const auto next = gc.gameGrade ? gc.gameGrade->continuePoint() : std::nullopt) {
    app.tap(*next);  // a tip waits for "continue"
    lastTap_ = now;
    return false;
  }
  const BotMove move = nextMove(gc.model(), offersOn(gc), gc.boosterBar().coinNum);
  const engine::Node* target = nullptr;
  switch (move.kind) {
    case BotMove::Kind::None:
      // Out of moves: a player gives up here, through the button when it shows.
      if (goal_ == BotGoal::ClearBoard) return finished_ = true;
      if (stuckSince_ < 0) stuckSince_ = now;
      // tapWhenReady needs the button reachable for THINK seconds on end, so several frames pass
      // here before the give-up tap. The ending phase starts only once that tap is made.
      if (tapWhenReady(app, gc.exitGame.get(), now)) {
        coinsBefore_ = coins();
        phase_ = Phase::Ending;
        return false;
      }
      // Stuck since 40.0 with no reachable button, the bot stops just after 42.0. The phase is
      // still Play, so no result is recorded.
      return finished_ = now - stuckSince_ > GIVE_UP_SEARCH;
    case BotMove::Kind::Play:
    case BotMove::Kind::Draw:
      if (const Card* card = gc.view(move.card)) target = card->node();
      break;
    case BotMove::Kind::Booster: {
      // Noted ahead of the tap, while the card to be undone is still last in the history.
      usedBooster(gc.model(), move.booster);
      const BoosterBar& bar = gc.boosterBar();
      // Indexed by boosterIndex, so the order has to stay undo, wild, +5; a different order would
      // tap the wrong button.
      const engine::NodeRef buttons[] = {bar.undoBtn, bar.wildBtn, bar.add5Btn};
      target = buttons[boosterIndex(move.booster)].get();
      break;
    }
  }
  if (!tap(app, target)) return finished_ = true;  // nothing of it can be reached
  lastTap_ = now;
  return false;
}

void AutoplayBot::gaveUp() {
  coinsBefore_ = coins();
  phase_ = Phase::Ending;
  // The waiting timer may belong to another button, so it starts over. Clearing finished_ lets a
  // bot that had already stopped go on from here.
  readySince_ = -1;
  finished_ = false;
}

bool AutoplayBot::endingStep(engine::App& app, GameControl& gc, double now) {
  const engine::Node* screen = gc.node();
  const engine::Node* confirm = popupOn(screen, QUIT_TEMPLATE);
  if (!confirm) confirm = popupOn(screen, QUIT_STREAK_TEMPLATE);
  // The confirmation is handled before the result popups, and it stays the only thing tapped while
  // it is up.
  if (confirm) {
    tapWhenReady(app, findAny(confirm, GIVE_UP_BUTTONS), now);
    return false;
  }
  // A challenge level's result comes first: the bot confirms it.
  for (const char* result : {ChallengeResultPopup::COMPLETE_TEMPLATE, ChallengeResultPopup::LOSE_TEMPLATE})
    if (const engine::Node* shown = popupOn(screen, result)) {
      tapWhenReady(app, shown->find(ChallengeResultPopup::OK_BUTTON), now);
      return false;
    }
  const engine::Node* win = popupOn(screen, WinResultPopup::TEMPLATE);
  const engine::Node* popup = win ? win : popupOn(screen, LoseResultPopup::TEMPLATE);
  if (!popup) return false;
  // Noted once, on the first frame the popup is seen and before collect is tapped; the later
  // frames keep those figures.
  if (!last_.result) noteResult(&gc, win != nullptr);
  engine::Node* collect = popup->find(COLLECT_BUTTON);
  if (goal_ == BotGoal::ReachResult) {
    // Stop once the collect button stands ready, so a screenshot shows the popup whole.
    const bool ready = collect && collect->activeInHierarchy() && collect->scale().x >= 0.999f;
    // A button still growing in has a scale below 1. Any frame in which it is not ready restarts
    // the wait, so it must stand still for THINK seconds without a break.
    if (!ready) {
      readySince_ = -1;
      return false;
    }
    if (readySince_ < 0) readySince_ = now;
    return finished_ = now - readySince_ >= THINK;
  }
  // From here step does nothing but wait until the game reference goes empty, which ends the run.
  if (tapWhenReady(app, collect, now)) phase_ = Phase::Leaving;
  return false;
}

bool AutoplayBot::tapWhenReady(engine::App& app, engine::Node* button, double now) {
  if (!button || !button->activeInHierarchy()) {
    readySince_ = -1;
    return false;
  }
  const engine::Vec2 point = button->toWorld({0, 0});
  // The button itself must be the top thing at its own centre. If a popup or effect covers it, the
  // wait starts again.
  if (engine::Input::hitTest(app.root(), point) != button) {
    readySince_ = -1;
    return false;
  }
  // Reachable from 10.00 on, the button is tapped at the first frame at or after 10.25. False
  // until then means "call again next frame", not failure.
  if (readySince_ < 0) readySince_ = now;
  if (now - readySince_ < THINK) return false;
  app.tap(point);
  readySince_ = -1;
  lastTap_ = now;
  return true;
}

void AutoplayBot::noteResult(const GameControl* gc, bool won) {
  last_.result = true;
  // A win takes its stars from ConstValue, a loss from the screen's level end, and with no screen
  // the count is 0.
  last_.stars = won ? ConstValue::starNum : (gc ? gc->levelEnd().starNum : 0);
  last_.coinsPaid = coins() - coinsBefore_;
  last_.nextLevel = DataManager::GetGameData().curlevel;
}

void AutoplayBot::noteLeft() {
  // A result already noted is kept, and a screen that vanished during play has no ending to
  // report.
  if (last_.result || phase_ == Phase::Play) return;
  // No popup: the screen's own stars, and whatever the end paid.
  noteResult(nullptr, false);
  // noteResult had no screen to ask and left 0 here, so the stars seen on the last live frame
  // replace it.
  last_.stars = screenStars_;
}

AutoplaySummary AutoplayBot::play(engine::App& app, double timeLimit, BotGoal goal, bool boosters) {
  // The limit counts game time, not real time. When it runs out the summary is still returned,
  // showing the level as far as it got.
  const double deadline = app.gameTime() + timeLimit;
  AutoplayBot bot(goal, boosters);
  while (app.gameTime() < deadline && !bot.step(app, app.gameTime())) app.advanceFrames(1);
  return bot.summary(app.gameTime());
}
