/*
 * Pays for a won level and plays the popup that shows it. setWinData does the accounting: it works
 * out the bonuses, advances the right level counter, credits the coins, saves, and schedules the
 * intro, star bursts and buttons. After that the player opens the chest or watches a video, and
 * onCompleteCallBack sends the video's reward to freeCoin or AddStar according to isExtraStar.
 * Both rewards and the chest call stopIntro first, so that running tweens do not disturb what
 * follows. isClick blocks the taps and late pop-ups once it is set.
 */
#include "game/screens/win_layer.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/widgets.h"
#include "game/MyTeam/team_manager.h"
#include "game/frame/cue.h"
#include "game/frame/game_events.h"
#include "game/frame/screen_adapt.h"
#include "game/frame/tween_clips.h"
#include "game/frame/utils.h"
#include "game/frame/wallet.h"
#include "game/screens/level_result_rules.h"
#include "game/screens/level_stats.h"
#include "game/screens/win_streak.h"
#include "game/services/cloud_services.h"
#include "game/services/debug_mgr.h"
#include "game/services/sdk_api_tool_class.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"
#include "game/table/rules/challenge_config.h"
#include "game/table/rules/game_config.h"

namespace {

// Where the star particles burst, in the order the stars fill in.
constexpr std::array<engine::Vec2, 3> STAR_SLOTS = {{{-154.5f, 364}, {-9.5f, 399}, {157.5f, 380}}};
// The intro's star times; the particles burst with them.
constexpr std::array<float, 3> STAR_TIMES = {1.5f, 1.8f, 2.0f};
// Compared with the level after the win has moved it on, so winning level 10 already meets it.
constexpr int32_t FIRST_LEVEL_WITH_VIDEO = 11;  // the coins video is offered above level 10
constexpr int32_t FIRST_TEAM_LEVEL = 20;
constexpr int32_t COIN_FLIGHTS = 6;

void report(const char* event) { CloudServices::AnalyticsEvent(event, "level", DataManager::GetGameData().curlevel); }

}  // namespace

void WinLayer::bindOwnParts() {
  engine::Node* root = node();
  adText = root->find("bg/adBtn/adText");
  extraBtn = root->find("bg/extraBtn");
  onClick(claimBtn, [this] { continueClick(); });
  onClick(adBtn, [this] { adsClick(); });
  onClick(extraBtn, [this] { OnExtraStarEvent(); });
}

void WinLayer::start() {
  bindParts();
  if (ScreenAdapt::isNarrow())
    if (engine::Node* bg = node()->find("bg")) bg->setScale(ScreenAdapt::factor());
  playCue("win2", 0.6f);
  after(1.0f, [] { playCue("Collect3Stars"); });
  // Half the level's cost in whole coins: a cost of 25 offers 12. freeCoin later pays this same
  // number.
  adNum = GameConfig::getCostByLv(DataManager::GetGameData().curlevel) / 2;
  if (auto* text = adText.as<engine::Text>()) text->setText("+" + std::to_string(adNum));
}

// Binds the parts itself, so it does not depend on start having run. The treasure total grows by
// n, while GetDiamondNum is replaced and holds this win's count alone; with n at 0 the line is
// left out but that count is still reset.
void WinLayer::SetDiamond(int32_t n) {
  bindParts();
  if (n > 0) showDiamondLine(n);
  TimeManger::GetTimeInfo().treasureData->diamondNum += n;
  ConstValue::GetDiamondNum = n;
}

void WinLayer::setWinData(int32_t stars, int32_t matches) {
  bindParts();
  const int32_t n = winStars(stars);
  ConstValue::starNum = n;
  GameData& data = DataManager::GetGameData();
  // Taken before the counters move, because the event and the feature lines below name the level
  // just won, not the next one.
  const int32_t played = ConstValue::isChallenge ? data.challengeLevel : data.curlevel;
  int32_t clearBonus = 0;
  if (ConstValue::isChallenge) {
    GameEvents::publish(events::ChallengeLevelWon{data.challengeLevel});
    data.challengeLevel += 1;
    clearBonus = ConstValue::challengeData ? ConstValue::challengeData->cost : 0;
  } else {
    // Also read before the advance, so the bonus belongs to the level that was cleared.
    clearBonus = GameConfig::getClearByLv(data.curlevel);
  }
  showLines(matches, COINS_PER_STAR * n, clearBonus);

  // A championship win moves its own counter and leaves curlevel alone; a challenge has already
  // moved challengeLevel above.
  if (ConstValue::isChamption) {
    data.championLevel += 1;
  } else if (!ConstValue::isChallenge) {
    // Past the last level there is no level file to open.
    data.curlevel = std::min(data.curlevel + 1, ConstValue::MaxLevel);
    ConstValue::curLevel = data.curlevel;
    reportTeamLevel(data.curlevel);
  }
  Wallet::credit(Currency::Coin, total, WalletSource::LevelWin);
  LevelStats::levelWon();
  GameEvents::publish(events::LevelWon{played, n, stars == 3, total});
  showFeatureLines({.won = true, .level = played, .stars = n, .coins = total});

  playIntro(n);
  // Offered only where a star is missing. The wait is 2.8 seconds for two stars, well after the
  // last star has landed.
  if (stars != 3 && !ConstValue::isChallenge)
    after(2.4f + 0.2f * static_cast<float>(n), [this] { popExtraBtn(); });
  after(2.0f, [this] { BoxIdle(); });
  for (int32_t k = 0; k < n; ++k) after(STAR_TIMES[static_cast<size_t>(k)], [this] { playStarLizi(); });

  TimeInfo& info = TimeManger::GetTimeInfo();
  // curlevel has already advanced on a normal win, so winning level OpenStreakLv itself counts as
  // a streak step.
  if (!ConstValue::isChallenge && data.curlevel > ConstValue::OpenStreakLv) info.winCount = WinStreak::stepAfterWin(info.winCount);
  TimeManger::SetTimeInfo();

  // Fewer stars bring the buttons sooner: 2.0 and 2.2 seconds for one star, 2.4 and 2.6 for three.
  const float collectAt = 1.8f + 0.2f * static_cast<float>(n);
  popButtons(data.curlevel >= FIRST_LEVEL_WITH_VIDEO, collectAt, collectAt + 0.2f);
  CloudServices::CloudSaveData();
  DebugMgr::Log("WinLayer: paid " + std::to_string(total) + " coins, now on level " + std::to_string(data.curlevel));
}

// Both limits are included, and the level given is the new one: winning level 19 reports 20. True
// means the level was in range, even if there was no team manager to tell.
bool WinLayer::reportTeamLevel(int32_t level) {
  if (level < FIRST_TEAM_LEVEL || level > ConstValue::TeamMaxLevel) return false;
  if (TeamManager* team = TeamManager::Instance()) team->UpdateLevel(level);
  return true;
}

void WinLayer::playIntro(int32_t stars) {
  // Kept for stopIntro, which must show the stars that were earned and no others.
  introStars_ = stars;
  engine::Node* root = node();
  // The light behind the stars and the chest turns for as long as the popup is open.
  if (engine::Node* shine = root->find("bg/shine"))
    engine::tween::rotateBy(shine, -360, 40).ease(engine::Ease::Linear).loops(-1);
  animator = engine::tween::sequence(root);
  animator.insertCallback(0, [root] { Utils::popScale(root->find("bg/ribbon"), 0, 1); })
      .insertCallback(0.1f, [root] { Utils::PopScale4(root->find("bg/box1"), 0.3f, 1, 0.5f); })
      .insertCallback(0.3f, [root] { Utils::PopScaleSoon(root->find("bg/panel"), 0, 1); });
  for (int32_t k = 0; k < stars; ++k)
    animator.insertCallback(STAR_TIMES[static_cast<size_t>(k)], [this, k] { popStar(k + 1); });
}

// Jumps to the intro's final picture. Killing the sequence drops callbacks that have not fired,
// and killing each part's own tweens stops those already started; setting the parts active at
// scale 1 then covers both cases. The particle bursts are scheduled separately and are not
// affected.
void WinLayer::stopIntro() {
  animator.kill();
  engine::Node* root = node();
  std::vector<std::string> parts = {"bg/ribbon", "bg/box1", "bg/panel"};
  for (int32_t k = 1; k <= introStars_; ++k) parts.push_back("bg/star" + std::to_string(k));
  for (const std::string& path : parts) {
    engine::Node* part = root->find(path);
    if (!part) continue;
    engine::tween::killTweensOf(part);
    part->setActive(true);
    part->setScale(1);
  }
}

void WinLayer::popStar(int number) { Utils::PopScale4(node()->find("bg/star" + std::to_string(number)), 2.0f, 1, 0.3f); }

void WinLayer::popExtraBtn() {
  // Scheduled seconds ahead, so the chest may have been opened in the meantime.
  if (isClick || !extraBtn) return;
  Utils::popScale(extraBtn.get(), 0, 1);
  playCue("streaks1");
  Utils::createEffect("lizi/star", extraBtn.get(), {0, 0});
}

void WinLayer::BoxIdle() {
  // A chest the player already opened stays open.
  if (isClick) return;
  if (TweenClips* box = chest()) box->play(CHEST_IDLE);
}

void WinLayer::playStarLizi() {
  // index counts the bursts so far and picks the next slot; past the third there is none.
  if (index >= static_cast<int32_t>(STAR_SLOTS.size())) return;
  Utils::createEffect("Particals/starLizi", node()->find("bg"), STAR_SLOTS[static_cast<size_t>(index)]);
  index += 1;
}

void WinLayer::continueClick() {
  if (isClick) return;
  stopIntro();
  collect("winbox");
  // The videos are over once the chest is opened.
  for (engine::NodeRef* video : {&adBtn, &extraBtn})
    if (*video && (*video)->activeInHierarchy()) Utils::hideScale(video->get(), 0);
}

void WinLayer::adsClick() {
  if (isClick) return;
  // Must be set before the video starts: the completion callback has nothing else to tell the two
  // videos apart.
  isExtraStar = false;
  playCue("button");
  SDKApiToolClass::showRewardedAds(this);
  report("video_win_click");
}

void WinLayer::OnExtraStarEvent() {
  if (isClick) return;
  isExtraStar = true;
  playCue("button");
  SDKApiToolClass::showRewardedAds(this);
}

void WinLayer::onCompleteCallBack() {
  DebugMgr::Log("视频成功 onCompleteCallBack");  // video success
  if (isExtraStar)
    after(0.1f, [this] { AddStar(); });
  else
    after(0.1f, [this] { freeCoin(); });
}

// The last argument is a share per flight in whole coins: 50 over 6 flights gives 8.
void WinLayer::freeCoin() {
  // A video that reports twice pays once.
  if (coinsVideoPaid_) return;
  coinsVideoPaid_ = true;
  report("video_win_success");
  stopIntro();
  payVideoCoins(adNum, COIN_FLIGHTS, adNum / COIN_FLIGHTS);
}

void WinLayer::AddStar() {
  // Setting starNum to 3 below makes a repeated completion report stop here.
  if (ConstValue::starNum >= 3) return;
  const int32_t before = ConstValue::starNum;
  // Bursts go on from the stars already shown: with one star, slots 1 and 2 follow at 0.1 and 0.3
  // seconds; with two, only slot 2 is left.
  index = before;
  ConstValue::starNum = 3;
  // Any watched video keeps the interstitial away.
  isPlayAd = true;
  if (extraBtn) extraBtn->setActive(false);
  stopIntro();
  playCue("Collect1Star");
  if (before < 2)
    after(0.1f, [this] {
      popStar(2);
      playStarLizi();
    });
  after(0.3f, [this] {
    playStarLizi();
    popStar(3);
  });
  report("video_extra_star");
}

void WinLayer::winGuang() {
  createWinLizi();
  if (interstitialAfterWin(DataManager::GetGameData().curlevel, isPlayAd)) SDKApiToolClass::showInterstitial();
}

void WinLayer::jump() {
  // A count apart from TimeInfo's winCount. curLevel was moved on by setWinData, so a normal win
  // of level 10 is the first to add to it; challenges add nothing.
  if (!ConstValue::isChallenge && ConstValue::curLevel > 10) ConstValue::winCount += 1;
  LevelResultLayer::jump();
}
