/*
 * Takes the player from launch to the first playable scene. start finds the parts and calls Init,
 * which runs InitGame at once or after the consent notice. The first InitGame of a run starts the
 * services, checks the country and holds a preload in async while stepBar fills the bar; barFull
 * then opens that scene or shows play. Later visits find ConstValue::hasInitSdk set, leave async
 * null and show play straight away. Callbacks handed to other objects test a NodeRef first,
 * because this screen may be gone when they run.
 */
#include "game/screens/start_scene.h"

#include "engine/app.h"
#include "engine/core/date_time.h"
#include "engine/core/prefs.h"
#include "engine/resources.h"
#include "engine/scheduler.h"
#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/frame/screen_adapt.h"
#include "game/frame/utils.h"
#include "game/screens/map_scenes.h"
#include "game/screens/notice_layer.h"
#include "game/screens/screen_canvas.h"
#include "game/screens/team_relogin.h"
#include "game/services/debug_mgr.h"
#include "game/services/ip_utils.h"
#include "game/services/sdk_api_tool_class.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"

namespace {

constexpr float PORTRAIT_RATIO = 720.0f / 1280.0f;
constexpr const char* ATTRIBUTION_TEMPLATE = "Prefabs/attribution";

}  // namespace

engine::SceneDefinition StartScene::definition() {
  return ScreenCanvas::scene<StartScene>(NAME, {"StartScene", "Prefabs/NoticeLayer"});
}

// Must agree with barFull, which tests the same level: the level 1 preload opens by itself, while
// the other one waits for a tap on play.
const char* StartScene::targetScene() { return DataManager::GetGameData().curlevel == 1 ? "GameScene" : "MainScene"; }

void StartScene::start() {
  engine::Node* root = node();
  LoadBar = root->find("barFrame/LoadBar");
  playBtn = root->find("playBtn");
  loadImage = root->find("loadImage");
  fitBackground();
  if (auto* play = playBtn.as<engine::Button>())
    play->addClickListener([this, self = engine::NodeRef(root)] {
      if (self) OnPlayClick();
    });
  // The engine steps at 60 frames a second already: that is the target rate.
  Init();
}

void StartScene::fitBackground() {
  engine::App& app = engine::App::current();
  // Remembers the count this fit belongs to; update compares it each frame and calls back here
  // after a resize.
  resizesSeen_ = app.resizeCount();
  const engine::Vec2 canvas = app.canvasSize();
  node()->setSize(canvas);
  // Wider than 9:16: the picture grows to cover the sides. Narrower: the
  // logo, the bar and the button shrink by the adaptation factor to fit.
  if (engine::Node* bg = node()->find("bg")) bg->setScale(canvas.x / canvas.y > PORTRAIT_RATIO ? canvas.x / 720.0f : 1.0f);
  for (const char* part : {"logo", "tagline", "barFrame", "playBtn", "loginBtn", "version"})
    if (engine::Node* n = node()->find(part)) n->setScale(ScreenAdapt::factor());
}

void StartScene::update(float) {
  if (engine::App::current().resizeCount() != resizesSeen_) fitBackground();
}

void StartScene::Init() {
  // All three must hold: the region flag, a player still on level 1, and no stored answer. A
  // player past level 1 is not asked, even without the key.
  const bool needsNotice = SDKApiToolClass::IsOumen() && DataManager::GetGameData().curlevel == 1 &&
                           !engine::Prefs::global().hasKey(AGREE_PRIVACY);
  if (!needsNotice) {
    InitGame();
    return;
  }
  // Play and the bar stay hidden behind the notice; InitGame decides again which of them to show.
  showPlay(false);
  if (engine::Node* frame = LoadBar ? LoadBar->parent() : nullptr) frame->setActive(false);
  engine::Scheduler::global().after(node(), NOTICE_DELAY, [this] {
    engine::Node* popup = Utils::instantiateOnCanvas(NoticeLayer::TEMPLATE);
    auto* notice = popup ? popup->getComponent<NoticeLayer>() : nullptr;
    if (!notice) {
      // Without its popup the notice cannot be shown: start-up must still go on.
      DebugMgr::LogError("StartScene: the consent notice cannot be opened");
      InitGame();
      return;
    }
    // Start-up pauses here until the popup runs m_action; no service has been started yet on this
    // path.
    notice->m_action = [self = engine::NodeRef(node()), this] {
      if (self) InitGame();
    };
  });
}

void StartScene::InitGame() {
  engine::Node* frame = LoadBar ? LoadBar->parent() : nullptr;
  // Back on this screen in the same run: nothing is preloaded, so OnPlayClick finds async null and
  // jumps to the home screen itself.
  if (ConstValue::hasInitSdk) {
    if (frame) frame->setActive(false);
    showPlay(true);
    ReSetMapIndex();
    return;
  }
  ConstValue::hasInitSdk = true;
  SDKApiToolClass::initAdSDK();
  // Init may have hidden the frame for the notice, so it is shown again before the bar starts.
  if (frame) frame->setActive(true);
  LoadAsyncScene();
  showPlay(false);
  // Zero means no date has been set yet; the device clock then supplies both values, and a date
  // already present is kept.
  if (ConstValue::netDayOfYear == 0) {
    ConstValue::netDateTime = engine::LocalClock::now();
    ConstValue::netDayOfYear = ConstValue::netDateTime.dayOfYear();
  }
  // A stored country result is used directly; otherwise the lookup runs first and GetIpCallBack
  // reads what it left in the prefs.
  if (engine::Prefs::global().hasKey(IPUtils::EXCLUDE_COUNTRY))
    GetIpCallBack();
  else
    IPUtils::Instance().GetWANIpStr(node(), [self = engine::NodeRef(node()), this] {
      if (self) GetIpCallBack();
    });
  if (TeamRelogin::wanted(DataManager::GetGameData().curlevel)) TeamRelogin::ContinueNet();
  ReSetMapIndex();
}

void StartScene::GetIpCallBack() {
  // Only the value 2 lets the attribution setup go on.
  if (engine::Prefs::global().getInt(IPUtils::EXCLUDE_COUNTRY) != 2) return;
  IPUtils::Instance().hasInitAttribution = true;
  std::unique_ptr<engine::Node> setup = engine::Resources::global().instantiate(ATTRIBUTION_TEMPLATE);
  if (!setup) return;
  // Hung under the persistent root rather than this scene, so the setup outlives the change to the
  // next scene.
  engine::App::current().persistentRoot().addChild(std::move(setup));
  DebugMgr::Log("attribution: started");
}

void StartScene::ReSetMapIndex() {
  const int32_t level = DataManager::GetGameData().curlevel;
  TimeInfo& info = TimeManger::GetTimeInfo();
  info.mapIndex = MapScenes::indexForLevel(level);
  DebugMgr::Log("mapIndex " + std::to_string(info.mapIndex));
  DebugMgr::Log("mapIndex " + std::to_string(level));
}

void StartScene::LoadAsyncScene() {
  async = engine::App::current().scenes().preload(targetScene());
  // Holds the loaded scene back; barFull or OnPlayClick releases it by setting this to true.
  async->allowSceneActivation = false;
  shownPercent = targetPercent = 0;
  if (auto* bar = LoadBar.as<engine::Image>()) bar->setFillAmount(0);
  engine::Scheduler::global().everyFrame(node(), [this](float) { return stepBar(); });
}

bool StartScene::stepBar() {
  const float progress = async ? async->progress() : 0.9f;
  // A held preload counts as complete from 0.9, which maps to 100. Below that the percentage is
  // taken as it is: 0.5 gives 50.
  targetPercent = progress < 0.9f ? static_cast<int32_t>(progress * 100) : 100;
  // Climbs by one percent a frame at most, so even an instant load takes 100 frames to fill the
  // bar, about 1.7 seconds at 60 frames a second.
  if (shownPercent < targetPercent) {
    ++shownPercent;
    if (auto* bar = LoadBar.as<engine::Image>()) bar->setFillAmount(static_cast<float>(shownPercent) / 100.0f);
  }
  if (shownPercent < 100) return true;
  barFull();
  return false;
}

void StartScene::barFull() {
  if (DataManager::GetGameData().curlevel == 1) {
    if (async) async->allowSceneActivation = true;
  } else {
    if (engine::Node* frame = LoadBar ? LoadBar->parent() : nullptr) frame->setActive(false);
    showPlay(true);
  }
  ConstValue::LoadShopConfig();
}

void StartScene::showPlay(bool shown) {
  // The cloud save's button stands beside play, where the loading bar was.
  if (engine::Node* login = node()->find("loginBtn")) login->setActive(shown);
  if (!playBtn) return;
  playBtn->setActive(shown);
  // Pops to the adaptation factor, not to 1, to match the scale fitBackground gave the button.
  if (shown) Utils::popScale(playBtn.get(), 0, ScreenAdapt::factor());
}

void StartScene::OnPlayClick() {
  playCue("button");
  auto* fade = loadImage.as<engine::Image>();
  if (fade) {
    fade->setActive(true);
    // Last among its siblings, the clear image lies on top and catches further taps while it fades
    // in.
    fade->setAsLastSibling();
    fade->setTakesTaps(true);
    fade->setColor(engine::Color::white().withAlpha(0));
  }
  if (!async) {
    Utils::jumpOutScene(fade, "MainScene");
    return;
  }
  Utils::isLaoding = true;
  // The local copy keeps the preload alive after async is cleared; the tween's callback then holds
  // its own share until it opens the scene, 0.2 + 0.2 = 0.4 seconds after the tap.
  auto preload = async;
  async.reset();  // a second tap while fading must not start another fade
  if (!fade) {
    preload->allowSceneActivation = true;
    return;
  }
  engine::tween::sequence(fade)
      .append(engine::tween::fadeTo(fade, 1, 0.2f))
      .appendInterval(0.2f)
      .appendCallback([preload] { preload->allowSceneActivation = true; });
}
