/*
 * Plays challenge attempts by driving the real scenes one frame at a time. step picks the handler
 * by the current scene: onTrack answers popups, closes a finished attempt and starts the next,
 * while onTable lets the bot play. The two share current_, which is set when Play is tapped and
 * cleared by finishAttempt once the track is back. stop writes the totals line and sets finished_,
 * after which step returns false.
 */
#include "game/challenge_autoplay.h"

#include <iostream>
#include <memory>

#include <nlohmann/json.hpp>

#include "engine/app.h"
#include "engine/input.h"
#include "engine/scheduler.h"
#include "game/features/challenge/challenge_gift_due.h"
#include "game/features/challenge/challenge_layer.h"
#include "game/features/challenge/challenge_level.h"
#include "game/features/challenge/target_start.h"
#include "game/frame/level_target.h"
#include "game/frame/utils.h"
#include "game/launch_options.h"
#include "game/session_home.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/table/game_control.h"

namespace {

// Null while the canvas, its ChallengeLevel or the layer is absent, so onTrack simply tries again
// on a later frame.
ChallengeLayer* currentPage() {
  engine::Node* canvas = Utils::canvas();
  auto* track = canvas ? canvas->getComponent<ChallengeLevel>() : nullptr;
  return track ? track->layer() : nullptr;
}

// A fade or a blocker on top, or a finger down: something is still moving.
bool idle(engine::App& app) {
  engine::Node* canvas = Utils::canvas();
  if (!canvas) return false;
  if (engine::Node* fade = canvas->find("loadImage"); fade && fade->activeInHierarchy()) return false;
  return !app.input().pressed();
}

}  // namespace

std::string ChallengeAttempt::toJson() const {
  nlohmann::ordered_json j;
  j["level"] = level;
  j["label"] = label;
  j["target"] = target;
  j["board"] = board;
  j["won"] = won();
  j["coinsBefore"] = coinsBefore;
  j["coinsAfter"] = coinsAfter;
  j["gift"] = gift >= 0 ? nlohmann::ordered_json(gift) : nlohmann::ordered_json(nullptr);
  return j.dump();
}

ChallengeAutoplay::ChallengeAutoplay(int attempts, bool boosters, std::ostream& out)
    : attempts_(attempts), boosters_(boosters), out_(out) {}

// Each step is followed by one app frame, because the taps and waits made in a step need game time
// to pass before the next one can see their effect.
void ChallengeAutoplay::run(engine::App& app) {
  while (step(app)) app.advanceFrames(1);
}

bool ChallengeAutoplay::step(engine::App& app) {
  if (finished_) return false;
  // The -1 start value marks the balance as not read yet, so it is taken once, on the first step
  // and before any fee is paid.
  if (coinsStart_ < 0) coinsStart_ = DataManager::GetGameData().coin;
  // Nothing is touched while a scene change is queued or the SETTLE pause after an action still
  // runs; true keeps the caller stepping.
  if (!app.scenes().queuedName().empty() || app.gameTime() < settleUntil_) return true;
  // The limit is 900 seconds of game time for a single attempt, counted from the tap on Play.
  // Between attempts current_ is empty and no limit applies.
  if (current_ && app.gameTime() - attemptStart_ > ATTEMPT_TIME_LIMIT) {
    stop("challenge level " + std::to_string(current_->level) + " took too long");
    return false;
  }
  const std::string& scene = app.scenes().currentName();
  if (scene == ChallengeLevel::NAME)
    onTrack(app);
  else if (scene == ChallengeLevel::GAME_SCENE)
    onTable(app);
  return !finished_;
}

void ChallengeAutoplay::onTrack(engine::App& app) {
  engine::Node* canvas = Utils::canvas();
  ChallengeLayer* page = currentPage();
  if (!canvas || !page || !idle(app)) return;
  // The gifts' popups and the sticker packs, as a player answers them.
  for (const auto& child : canvas->children())
    if (!child->isDestroyed() && SessionHome::popup(app, *child)) {
      // One popup is answered per step, and the half-second pause lets the screen change before
      // the children are looked at again.
      settleUntil_ = app.gameTime() + SETTLE;
      return;
    }
  if (page->busy()) return;
  GameData& data = DataManager::GetGameData();
  // Being on the track with an attempt still open means its table is over. The coins are read only
  // here, after the popups and the busy check, so that what the track pays is counted in
  // coinsAfter.
  if (current_) {
    current_->coinsAfter = data.coin;
    finishAttempt();
    settleUntil_ = app.gameTime() + SETTLE;
    return;
  }
  // Checked after the open attempt has been closed, so the last attempt is still written out
  // before the totals.
  if (played_ >= attempts_) {
    stop("");
    return;
  }
  if (data.challengeLevel > CHALLENGE_COUNT) {
    stop("every challenge level is done");
    return;
  }
  if (!page->config) {
    stop("the page of challenge level " + std::to_string(data.challengeLevel) + " cannot be read");
    return;
  }
  for (const auto& child : canvas->children()) {
    auto* start = child->isDestroyed() ? nullptr : child->getComponent<TargetStart>();
    if (!start || !start->challengeData) continue;
    // The fee is compared before Play is tapped; holding exactly the cost is enough.
    if (data.coin < start->challengeData->cost) {
      stop("too few coins: challenge " + start->challengeData->level + " costs " +
           std::to_string(start->challengeData->cost) + ", " + std::to_string(data.coin) + " held");
      return;
    }
    ChallengeAttempt attempt;
    attempt.level = data.challengeLevel;
    attempt.label = start->challengeData->level;
    attempt.coinsBefore = data.coin;
    // The attempt opens only when the tap went through, otherwise the next step tries again.
    // coinsBefore was read before the tap, so the fee shows in the difference to coinsAfter.
    // Dropping the old bot makes onTable build a new one.
    if (SessionHome::tapWhenReady(app, start->playBtn.get())) {
      current_ = attempt;
      attemptStart_ = app.gameTime();
      bot_.reset();
      settleUntil_ = app.gameTime() + SETTLE;
    }
    return;
  }
  if (data.curlevel < challengePageLevel(page->page)) {
    stop("the page of challenge level " + std::to_string(data.challengeLevel) + " opens at level " +
         std::to_string(challengePageLevel(page->page)));
    return;
  }
  // The level on the page counts from 1 and the buttons from 0: level 1 taps lvBtns[0]. A value
  // outside the page taps nothing.
  const int32_t index = page->challengeLevel - 1;
  if (index < 0 || index >= CHALLENGE_PAGE_SIZE) return;
  if (SessionHome::tapWhenReady(app, page->lvBtns[static_cast<size_t>(index)].get()))
    settleUntil_ = app.gameTime() + SETTLE;
}

void ChallengeAutoplay::onTable(engine::App& app) {
  GameControl* gc = ConstValue::gameControl;
  if (!gc || !current_) return;
  if (!gc->loadError.empty()) {
    stop("challenge level " + std::to_string(current_->level) + " cannot be played: " + gc->loadError);
    return;
  }
  if (!bot_) {
    bot_.emplace(BotGoal::LeaveLevel, boosters_);
    gaveUp_ = false;
  }
  // These marks are only ever set during an attempt, so a target once met stays met whatever the
  // table shows later.
  if (gc->challengeMgr && gc->challengeMgr->targetComplete()) current_->target = true;
  if (gc->boardCleared()) current_->board = true;
  if (const auto gift = ChallengeGiftDue::recorded(); gift && gift->level == current_->level) current_->gift = gift->gift;
  // Play goes on while the bot still has steps. When it has none and the board is not cleared, the
  // code below leaves the game, and gaveUp_ keeps that to once per attempt.
  if (!bot_->step(app, app.gameTime()) || gc->boardCleared() || gaveUp_) return;
  // Stuck with the pile still full of cards the bot will not draw: a player gives up.
  gaveUp_ = true;
  gc->ExitGame();
  bot_->gaveUp();  // the bot confirms the result popup and collects the lose popup
}

void ChallengeAutoplay::finishAttempt() {
  played_ += 1;
  if (current_->won()) won_ += 1;
  out_ << current_->toJson() << std::endl;
  current_.reset();
}

// An empty reason is the normal end and leaves "stopped" out of the totals line.
void ChallengeAutoplay::stop(const std::string& reason) {
  finished_ = true;
  stopReason_ = reason;
  nlohmann::ordered_json totals;
  totals["attempts"] = played_;
  totals["won"] = won_;
  totals["coinsStart"] = coinsStart_;
  totals["coinsEnd"] = DataManager::GetGameData().coin;
  totals["nextChallenge"] = DataManager::GetGameData().challengeLevel;
  if (!reason.empty()) totals["stopped"] = reason;
  out_ << totals.dump() << std::endl;
}

std::optional<std::string> launchChallenge(engine::App& app, const LaunchOptions& options) {
  // options.challenge must hold a value here. The shared pointer is captured by the frame
  // callback, which keeps the player alive after this function returns.
  auto player = std::make_shared<ChallengeAutoplay>(*options.challenge, options.boosters, std::cout);
  // A headless run with no frame count plays to the end right here; otherwise the scheduler calls
  // step once per frame and the function returns at once.
  if (app.config().headless && !options.frames) {
    player->run(app);
    return std::nullopt;
  }
  engine::Scheduler::global().everyFrame(nullptr, [&app, player](float) { return player->step(app); });
  return std::nullopt;
}
