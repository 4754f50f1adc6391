/*
 * Plays the game by itself until the wanted number of levels is won or something stops it, writing
 * a JSON line per level and a summary at the end. run() calls step() once a frame; step() waits
 * out scene changes and pauses, answers an ad, then hands over to the handler of the current
 * scene. onHome() opens a level in current_, onGame() lets bot_ play it, and a later quiet moment
 * at home closes it through finishLevel(). Rewards arrive as events in sinceLastLine_ and move
 * into the line written next.
 */
#include "game/session_autoplay.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/app.h"
#include "engine/widgets.h"
#include "game/features/challenge/challenge_layer.h"
#include "game/features/challenge/challenge_level.h"
#include "game/features/offers/offer_pack.h"
#include "game/features/videos/game_ad3_card.h"
#include "game/frame/base_ui.h"
#include "game/frame/game_events.h"
#include "game/frame/screen_adapt.h"
#include "game/frame/utils.h"
#include "game/frame/wallet.h"
#include "game/screens/level_scroll.h"
#include "game/screens/main_scene.h"
#include "game/screens/notice_layer.h"
#include "game/screens/start_scene.h"
#include "game/services/ads_manager.h"
#include "game/services/full_screen_ad.h"
#include "game/session_home.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/table/game_control.h"
#include "game/table/game_scene.h"

namespace {

constexpr double SETTLE = 0.5;       // a player's pause after a screen settles
constexpr double GIVE_UP_AFTER = 2;  // stuck this long: the bot gives the level up
// Levels played (replays included) per level the session is to win before it is called stuck.
constexpr int TRIES_PER_LEVEL = 4;

bool shown(const engine::NodeRef& node) { return node && node->activeInHierarchy(); }

}  // namespace

// ordered_json keeps the keys in the order they are set here. interstitialsBefore is left out, as
// it only serves to work out interstitials.
std::string SessionLevel::toJson() const {
  nlohmann::ordered_json j;
  j["level"] = level;
  j["won"] = won;
  j["stars"] = stars;
  j["coinsBefore"] = coinsBefore;
  j["coinsAfter"] = coinsAfter;
  j["livesBefore"] = livesBefore;
  j["livesAfter"] = livesAfter;
  j["mapReward"] = mapReward;
  j["harvest"] = harvest;
  nlohmann::ordered_json wheel = nlohmann::ordered_json::array();
  for (const Spin& spin : spins) wheel.push_back({{"segment", spin.segment}, {"kind", spin.kind}, {"amount", spin.amount}});
  j["spin"] = wheel;
  j["interstitials"] = interstitials;
  j["claims"] = claims;
  j["packs"] = packs;
  j["stickers"] = stickers;
  j["treasure"] = treasure;
  j["offers"] = offers;
  return j.dump();
}

SessionAutoplay::SessionAutoplay(int levels, bool boosters, std::ostream& out)
    : levels_(levels), boosters_(boosters), out_(out) {
  // The handlers hold a weak pointer, so an event that arrives after the tally is gone is dropped.
  // They count rewards at home as well as those in a level.
  std::weak_ptr<SessionLevel> tally = sinceLastLine_;
  GameEvents::subscribe<events::HarvestCollected>(nullptr, [tally](const events::HarvestCollected& paid) {
    if (auto since = tally.lock()) since->harvest += paid.coins;
  });
  GameEvents::subscribe<events::WheelSpun>(nullptr, [tally](const events::WheelSpun& spun) {
    if (auto since = tally.lock()) since->spins.push_back({spun.segment, spun.kind, spun.amount});
  });
  GameEvents::subscribe<events::MissionClaimed>(nullptr, [tally](const events::MissionClaimed&) {
    if (auto since = tally.lock()) since->claims += 1;
  });
  GameEvents::subscribe<events::CoinsEarned>(nullptr, [tally](const events::CoinsEarned& earned) {
    if (auto since = tally.lock(); since && earned.source == walletSourceName(WalletSource::Treasure))
      since->treasure += earned.coins;
  });
  GameEvents::subscribe<events::StickerPackDrawn>(nullptr, [tally](const events::StickerPackDrawn& pack) {
    if (auto since = tally.lock()) {
      since->packs += 1;
      since->stickers += pack.stickers;
    }
  });
}

void SessionAutoplay::run(engine::App& app) {
  while (step(app)) app.advanceFrames(1);
}

bool SessionAutoplay::step(engine::App& app) {
  if (finished_) return false;
  const GameData& data = DataManager::GetGameData();
  // A negative value marks balances not taken yet. The first step takes them before it taps
  // anything, so the summary compares against the state the session began with.
  if (coinsStart_ < 0) {
    coinsStart_ = data.coin;
    livesStart_ = data.life;
  }
  const std::string& scene = app.scenes().currentName();
  // settleUntil_ is in game time: a tap at 10.0 keeps the session still until 10.5.
  if (!app.scenes().queuedName().empty() || app.gameTime() < settleUntil_) return true;
  if (answerAd(app)) return true;
  if (scene == StartScene::NAME)
    onStart(app);
  else if (scene == MainScene::NAME)
    onHome(app);
  else if (scene == GameScene::NAME)
    onGame(app);
  else if (scene == ChallengeLevel::NAME)
    leaveChallenge(app);
  return !finished_;
}

bool SessionAutoplay::idle(engine::App& app) const {
  // A fade picture or an input blocker on top means a sequence is running.
  engine::Node* canvas = Utils::canvas();
  if (!canvas) return false;
  for (const char* blocker : {"loadImage", "panel"})
    if (engine::Node* n = canvas->find(blocker); n && n->activeInHierarchy()) return false;
  return !app.input().pressed();
}

void SessionAutoplay::leaveChallenge(engine::App& app) {
  // Level 21's tutorial leads to the challenge track; the session goes back to the map.
  engine::Node* canvas = Utils::canvas();
  auto* track = canvas ? canvas->getComponent<ChallengeLevel>() : nullptr;
  ChallengeLayer* page = track ? track->layer() : nullptr;
  if (!page || page->busy() || !idle(app)) return;
  if (SessionHome::tapWhenReady(app, page->closeBtn.get())) settleUntil_ = app.gameTime() + SETTLE;
}

void SessionAutoplay::onStart(engine::App& app) {
  engine::Node* canvas = Utils::canvas();
  if (!canvas) return;
  for (const auto& child : canvas->children())
    if (auto* notice = child->getComponent<NoticeLayer>(); notice && notice->okBtn) {
      app.tap(notice->okBtn->path());
      settleUntil_ = app.gameTime() + SETTLE;
      return;
    }
  engine::Node* play = canvas->find("playBtn");
  // Tapped once its pop-in has grown to full size.
  if (play && play->activeInHierarchy() && idle(app) && play->scale().x >= ScreenAdapt::factor() - 1e-3f) {
    app.tap(play->path());
    settleUntil_ = app.gameTime() + SETTLE;
  }
}

// True as long as an ad is up, even if it cannot be closed yet, so step() leaves the scene
// underneath alone.
bool SessionAutoplay::answerAd(engine::App& app) {
  FullScreenAd* ad = FullScreenAd::current();
  if (!ad) return false;
  if (engine::Node* close = ad->node()->find("closeBtn"); close && ad->closable()) {
    app.tap(close->path());
    settleUntil_ = app.gameTime() + SETTLE;
  }
  return true;
}

bool SessionAutoplay::answerGiftBox(engine::App& app) {
  engine::Node* canvas = Utils::canvas();
  if (!canvas) return false;
  for (const auto& child : canvas->children()) {
    auto* box = child->isDestroyed() ? nullptr : child->getComponent<GameAd3Card>();
    if (!box) continue;
    // A free box is opened and any other is closed. With isTouch set nothing is tapped, but the
    // answer is still true, so the level underneath waits.
    if (!box->isTouch) SessionHome::tapWhenReady(app, box->isFree ? box->xiangziObj.get() : box->closeBtn.get());
    return true;
  }
  return false;
}

// Taken before the start tap, so coins or a life spent on entering the level show up as the
// difference between the before and after values.
SessionLevel SessionAutoplay::startLevel(int32_t level) const {
  const GameData& data = DataManager::GetGameData();
  SessionLevel next;
  next.level = level;
  next.coinsBefore = data.coin;
  next.livesBefore = data.life;
  next.interstitialsBefore = AdsManager::interstitialsShown;
  return next;
}

bool SessionAutoplay::closePopup(engine::App& app) {
  engine::Node* canvas = Utils::canvas();
  if (!canvas) return false;
  for (const auto& child : canvas->children()) {
    auto* popup = child->getComponent<BaseUI>();
    // A popup already closing is passed over, so it is not closed twice. One popup goes per call,
    // and the next waits for the pause.
    if (!popup || !child->activeInHierarchy() || popup->isClosing) continue;
    if (engine::Node* close = child->find("bg/closeBtn"))
      app.tap(close->path());
    else
      popup->OnCloseEvent();
    settleUntil_ = app.gameTime() + SETTLE;
    return true;
  }
  return false;
}

bool SessionAutoplay::declineOffer(engine::App& app) {
  engine::Node* canvas = Utils::canvas();
  if (!canvas) return false;
  for (const auto& child : canvas->children()) {
    if (!child->getComponent<OfferPack>() || !child->activeInHierarchy() || child->isDestroyed()) continue;
    // Until its close button has popped in, the session waits.
    if (engine::Node* close = child->find("bg/closeBtn"); close && app.tap(close->path())) sinceLastLine_->offers += 1;
    // The pause and the true answer also follow a tap that failed, so nothing under the offer is
    // touched; offers counts only taps that went through.
    settleUntil_ = app.gameTime() + SETTLE;
    return true;
  }
  return false;
}

void SessionAutoplay::onHome(engine::App& app) {
  MainScene* home = ConstValue::main;
  if (!home) return;
  // An offer pack stands above whatever the home screen showed before it.
  if (declineOffer(app)) return;
  if (SessionHome::act(app)) {
    settleUntil_ = app.gameTime() + SETTLE;
    return;
  }
  // A tutorial step that lifts the start button over its blocker asks for the next level.
  const bool ready = idle(app) || (SessionHome::startInvited() && !app.input().pressed());
  if (!ready || closePopup(app)) return;
  GameData& data = DataManager::GetGameData();
  // current_ outlives the trip home: it is closed here, and a later step starts the next level. A
  // loss keeps the default stars and mapReward, since those are read only after a win.
  if (current_) {
    // Back home and the map's advance is over: the level is done.
    if (current_->won) current_->stars = ConstValue::starNum;
    current_->coinsAfter = data.coin;
    current_->livesAfter = data.life;
    if (LevelScroll* map = home->levelScroll(); map && current_->won) current_->mapReward = map->m_curRewardType;
    finishLevel();
    settleUntil_ = app.gameTime() + SETTLE;
    return;
  }
  if (won_ >= levels_) {
    stop("");
    return;
  }
  // Caps a session that keeps losing: with 5 levels wanted, it stops at 20 played if fewer than 5
  // were won.
  if (played_ >= levels_ * TRIES_PER_LEVEL) {
    stop("lost too often: " + std::to_string(played_) + " levels played for " + std::to_string(won_) + " won");
    return;
  }
  if (LevelScroll* map = home->levelScroll(); map && !map->dataError.empty()) {
    stop("the map cannot start level " + std::to_string(data.curlevel) + ": " + map->dataError);
    return;
  }
  // Having no lives is not the end while the coins cover the start price; only both shortages
  // together stop the session.
  if (data.life <= 0 && data.coin < MainScene::startPrice(home->curLevel)) {
    stop("out of lives and coins: level " + std::to_string(data.curlevel) + " costs " +
         std::to_string(MainScene::startPrice(home->curLevel)) + " coins, " + std::to_string(data.coin) + " held");
    return;
  }
  const SessionLevel next = startLevel(ConstValue::isChamption ? data.championLevel : data.curlevel);
  current_ = next;
  gaveUp_ = false;
  bot_.reset();
  app.tap(home->startBtn->path());
  settleUntil_ = app.gameTime() + SETTLE;
  // A start that took either queues a scene or sets isTouch. With neither, stop() finds current_
  // already set, so this level still gets its line and counts as played and not won.
  if (app.scenes().queuedName().empty() && !home->isTouch) stop("the start button did not start level " + std::to_string(next.level));
}

void SessionAutoplay::onGame(engine::App& app) {
  GameControl* gc = ConstValue::gameControl;
  if (!gc) return;
  // The first level opens straight from the start screen.
  if (!current_) current_ = startLevel(DataManager::GetGameData().curlevel);
  if (answerGiftBox(app)) {
    settleUntil_ = app.gameTime() + SETTLE;
    return;
  }
  // finishLevel() drops the bot, so each level gets a fresh one; -1 means the stuck clock has not
  // started.
  if (!bot_) {
    bot_.emplace(BotGoal::LeaveLevel, boosters_);  // with boosters it buys undo, wild or +5 itself when stuck
    stuckSince_ = -1;
  }
  if (!gc->loadError.empty()) {
    stop("level " + std::to_string(current_->level) + " cannot be played: " + gc->loadError);
    return;
  }
  // The bot plays on through the result popup, and the win takes the player home.
  if (gc->boardCleared()) current_->won = true;
  // The bot is stepped before the other tests, so it goes on through the result after a win or a
  // give-up. If its step first returns true at game time 30 with the level not won, the clock
  // starts there and the level is given up from 32 on.
  if (!bot_->step(app, app.gameTime()) || current_->won || gaveUp_) return;
  if (stuckSince_ < 0) stuckSince_ = app.gameTime();
  if (app.gameTime() - stuckSince_ < GIVE_UP_AFTER) return;
  // Makes giving up happen once per level; onHome() clears it before the next start.
  gaveUp_ = true;
  if (shown(gc->exitGame))
    app.tap(gc->exitGame->path());
  else
    gc->ExitGame();  // no give-up button on screen yet: give up as it would
  bot_->gaveUp();  // the bot confirms and collects the result
}

// Moves the tally into the level's line, then empties the tally object in place: the event
// handlers point at that same object and would lose count if it were replaced. interstitialsShown
// is a running total, so 3 before and 5 now make 2 for this level.
void SessionAutoplay::finishLevel() {
  current_->harvest = sinceLastLine_->harvest;
  current_->offers = sinceLastLine_->offers;
  current_->spins = std::move(sinceLastLine_->spins);
  current_->claims = sinceLastLine_->claims;
  current_->packs = sinceLastLine_->packs;
  current_->stickers = sinceLastLine_->stickers;
  current_->treasure = sinceLastLine_->treasure;
  *sinceLastLine_ = SessionLevel{};
  current_->interstitials = AdsManager::interstitialsShown - current_->interstitialsBefore;
  // endl flushes the stream, so a finished level's line does not wait in the buffer for the
  // session's end.
  out_ << current_->toJson() << std::endl;
  played_ += 1;
  won_ += current_->won ? 1 : 0;
  current_.reset();
  bot_.reset();
}

// An unfinished level is closed first, so the summary's counts include it; it counts as lost
// unless its board was cleared. An empty reason, as when the goal is reached, leaves out the
// "stopped" key.
void SessionAutoplay::stop(const std::string& reason) {
  if (current_) {
    // A level was under way: report it as it stands.
    const GameData& data = DataManager::GetGameData();
    current_->coinsAfter = data.coin;
    current_->livesAfter = data.life;
    finishLevel();
  }
  finished_ = true;
  stopReason_ = reason;
  const GameData& data = DataManager::GetGameData();
  nlohmann::ordered_json j;
  j["levels"] = played_;
  j["won"] = won_;
  j["lost"] = played_ - won_;
  j["coinsStart"] = coinsStart_;
  j["coinsEnd"] = data.coin;
  j["livesStart"] = livesStart_;
  j["livesEnd"] = data.life;
  j["nextLevel"] = data.curlevel;
  if (!reason.empty()) j["stopped"] = reason;
  out_ << j.dump() << std::endl;
}
