#include "game/session_autoplay.h"

#include <utility>

#include <nlohmann/json.hpp>

#include "engine/app.h"
#include "engine/widgets.h"
#include "game/frame/base_ui.h"
#include "game/frame/game_events.h"
#include "game/frame/screen_adapt.h"
#include "game/frame/utils.h"
#include "game/screens/level_scroll.h"
#include "game/screens/main_scene.h"
#include "game/screens/notice_layer.h"
#include "game/screens/start_scene.h"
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
  j["claims"] = claims;
  j["packs"] = packs;
  j["stickers"] = stickers;
  return j.dump();
}

SessionAutoplay::SessionAutoplay(int levels, bool boosters, std::ostream& out)
    : levels_(levels), boosters_(boosters), out_(out) {
  // The counts outlive this player if the game session does.
  GameEvents::subscribe<events::MissionClaimed>(nullptr, [counted = counted_](const events::MissionClaimed&) {
    counted->claims += 1;
  });
  GameEvents::subscribe<events::StickerPackDrawn>(nullptr, [counted = counted_](const events::StickerPackDrawn& pack) {
    counted->packs += 1;
    counted->stickers += pack.stickers;
  });
}

void SessionAutoplay::run(engine::App& app) {
  while (step(app)) app.advanceFrames(1);
}

bool SessionAutoplay::step(engine::App& app) {
  if (finished_) return false;
  const GameData& data = DataManager::GetGameData();
  if (coinsStart_ < 0) {
    coinsStart_ = data.coin;
    livesStart_ = data.life;
  }
  const std::string& scene = app.scenes().currentName();
  if (!app.scenes().queuedName().empty() || app.gameTime() < settleUntil_) return true;
  if (scene == StartScene::NAME)
    onStart(app);
  else if (scene == MainScene::NAME)
    onHome(app);
  else if (scene == GameScene::NAME)
    onGame(app);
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

bool SessionAutoplay::closePopup(engine::App& app) {
  engine::Node* canvas = Utils::canvas();
  if (!canvas) return false;
  for (const auto& child : canvas->children()) {
    auto* popup = child->getComponent<BaseUI>();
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

void SessionAutoplay::onHome(engine::App& app) {
  MainScene* home = ConstValue::main;
  if (!home) return;
  if (SessionHome::act(app)) {
    settleUntil_ = app.gameTime() + SETTLE;
    return;
  }
  // A tutorial step that lifts the start button over its blocker asks for the next level.
  const bool ready = idle(app) || (SessionHome::startInvited() && !app.input().pressed());
  if (!ready || closePopup(app)) return;
  GameData& data = DataManager::GetGameData();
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
  if (played_ >= levels_ * TRIES_PER_LEVEL) {
    stop("lost too often: " + std::to_string(played_) + " levels played for " + std::to_string(won_) + " won");
    return;
  }
  if (LevelScroll* map = home->levelScroll(); map && !map->dataError.empty()) {
    stop("the map cannot start level " + std::to_string(data.curlevel) + ": " + map->dataError);
    return;
  }
  if (data.life <= 0 && data.coin < MainScene::startPrice(home->curLevel)) {
    stop("out of lives and coins: level " + std::to_string(data.curlevel) + " costs " +
         std::to_string(MainScene::startPrice(home->curLevel)) + " coins, " + std::to_string(data.coin) + " held");
    return;
  }
  SessionLevel next;
  next.level = ConstValue::isChamption ? data.championLevel : data.curlevel;
  next.coinsBefore = data.coin;
  next.livesBefore = data.life;
  current_ = next;
  gaveUp_ = false;
  bot_.reset();
  app.tap(home->startBtn->path());
  settleUntil_ = app.gameTime() + SETTLE;
  if (app.scenes().queuedName().empty() && !home->isTouch) stop("the start button did not start level " + std::to_string(next.level));
}

void SessionAutoplay::onGame(engine::App& app) {
  GameControl* gc = ConstValue::gameControl;
  if (!gc) return;
  if (!current_) {
    // The first level opens straight from the start screen.
    SessionLevel first;
    const GameData& data = DataManager::GetGameData();
    first.level = data.curlevel;
    first.coinsBefore = data.coin;
    first.livesBefore = data.life;
    current_ = first;
  }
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
  if (!bot_->step(app, app.gameTime()) || current_->won || gaveUp_) return;
  if (stuckSince_ < 0) stuckSince_ = app.gameTime();
  if (app.gameTime() - stuckSince_ < GIVE_UP_AFTER) return;
  gaveUp_ = true;
  if (shown(gc->exitGame))
    app.tap(gc->exitGame->path());
  else
    gc->ExitGame();  // no give-up button on screen yet: give up as it would
  bot_->gaveUp();  // the bot confirms and collects the result
}

void SessionAutoplay::finishLevel() {
  current_->claims = std::exchange(counted_->claims, 0);
  current_->packs = std::exchange(counted_->packs, 0);
  current_->stickers = std::exchange(counted_->stickers, 0);
  out_ << current_->toJson() << std::endl;
  played_ += 1;
  won_ += current_->won ? 1 : 0;
  current_.reset();
  bot_.reset();
}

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
