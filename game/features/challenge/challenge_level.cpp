/*
 * Builds the map scene and keeps one challenge page open under its layer node. start() picks the
 * page, opens it, pays a recorded gift if no win is about to play, and then listens for the two
 * events the page sends. NextLayer() swaps the finished page for the one the saved level is on,
 * and JumpScene() leaves through the load image. The page index is worked out both here and in
 * ChallengeLayer::placeOf(), and the two must agree, because the layer loads its config by its own
 * result.
 */
#include "game/features/challenge/challenge_level.h"

#include "engine/app.h"
#include "engine/core/prefs.h"
#include "engine/resources.h"
#include "engine/widgets.h"
#include "game/features/challenge/challenge_gift_due.h"
#include "game/features/challenge/challenge_layer.h"
#include "game/frame/cue.h"
#include "game/frame/event_manager.h"
#include "game/frame/utils.h"
#include "game/services/debug_mgr.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"

engine::SceneDefinition ChallengeLevel::definition() {
  engine::SceneDefinition def;
  def.name = NAME;
  def.build = [](engine::Node& root) {
    std::unique_ptr<engine::Node> canvas = engine::Resources::global().instantiate(NAME);
    // Without its layout the scene stays empty and the component is not added, so none of the code
    // below runs.
    if (!canvas) {
      DebugMgr::LogError("ChallengeLevel: the layout \"ChallengeLevel\" is missing");
      return;
    }
    canvas->setName("Canvas");
    canvas->setSize(engine::App::current().canvasSize());
    root.addChild(std::move(canvas))->addComponent<ChallengeLevel>();
  };
  def.preloadResources = {NAME, "challenge/TargetStart", "Prefabs/reward", "Prefabs/GiftBoxSmall", "Audios/music_main"};
  for (int32_t p = 0; p < CHALLENGE_PAGES; ++p) def.preloadResources.push_back("challenge/Challenge" + std::to_string(p));
  return def;
}

void ChallengeLevel::start() {
  ConstValue::OpenDiamondGame = false;
  ConstValue::isChallenge = false;
  loadImage = node()->find("loadImage");
  layerRoot = node()->find("layer");
  const int32_t level = DataManager::GetGameData().challengeLevel;
  // Level 11 gives 11 - 2 = 9 and page 0 right after a win, but 11 - 1 = 10 and page 1 otherwise.
  // A level of 0 gives a negative value, raised to 0 below, and a finished track stays on the last
  // page.
  const int32_t v = level - (ConstValue::playNext ? 2 : 1);
  page = v >= CHALLENGE_COUNT ? CHALLENGE_PAGES - 1 : std::max(v, 0) / CHALLENGE_PAGE_SIZE;
  ChallengeLayer* layer = openPage(page);
  DebugMgr::Log("ChallengeLevel: page " + std::to_string(page) + ", challenge level " + std::to_string(level));
  engine::Prefs& prefs = engine::Prefs::global();
  // The key is written as soon as it is found missing, so the entry animation is tried on one
  // opening only, even if the page could not be made.
  if (!prefs.hasKey(FIRST_OPEN)) {
    prefs.setInt(FIRST_OPEN, 1);
    if (layer) layer->ShowLevelAni();
  }
  // After a win the record belongs to the gift that the page's own routine is about to pay, so
  // paying it here as well would start two payments.
  if (layer && !ConstValue::playNext) payLeftOver(*layer);
  EventManager& bus = EventManager::Instance();
  bus.AddEventListener(EventManager::NEXT_LAYER, {node(), "NextLayer"}, [this](const EventPayload&) { NextLayer(); });
  bus.AddEventListener(EventManager::JUMP_SCENE, {node(), "JumpScene"}, [this](const EventPayload& payload) {
    // A payload that holds no scene name is ignored.
    if (const auto* scene = std::get_if<std::string>(&payload)) JumpScene(*scene);
  });
  Utils::jumpInScene(loadImage.as<engine::Image>());
}

// Each listener is removed by the same node and name pair it was added with; their handlers hold
// this component's pointer and must not outlive it.
void ChallengeLevel::onDestroy() {
  EventManager& bus = EventManager::Instance();
  bus.RemoveEventListener(EventManager::NEXT_LAYER, {node(), "NextLayer"});
  bus.RemoveEventListener(EventManager::JUMP_SCENE, {node(), "JumpScene"});
}

ChallengeLayer* ChallengeLevel::openPage(int32_t index) {
  // Without a layer node the page hangs directly under this one. layer() has to search the same
  // parent, or NextLayer() would not find the old page.
  engine::Node* parent = layerRoot ? layerRoot.get() : node();
  std::unique_ptr<engine::Node> made = engine::Resources::global().instantiate("challenge/Challenge" + std::to_string(index));
  if (!made) {
    DebugMgr::LogError("ChallengeLevel: the page " + std::to_string(index) + " is missing");
    return nullptr;
  }
  engine::Node* added = parent->addChild(std::move(made));
  return added->getComponent<ChallengeLayer>();
}

ChallengeLayer* ChallengeLevel::layer() const {
  engine::Node* parent = layerRoot ? layerRoot.get() : node();
  // A page already marked as destroyed can still be among the children, so it is passed over.
  for (const auto& c : parent->children())
    if (auto* l = c->getComponent<ChallengeLayer>(); l && !c->isDestroyed()) return l;
  return nullptr;
}

void ChallengeLevel::payLeftOver(ChallengeLayer& layer) {
  std::optional<ChallengeGift> gift = ChallengeGiftDue::recorded();
  if (!gift) return;
  // A gift recorded for a win the record never saved: the level is still to play.
  if (DataManager::GetGameData().challengeLevel <= gift->level) {
    ChallengeGiftDue::clear();
    return;
  }
  layer.payRecorded(*gift);
}

void ChallengeLevel::NextLayer() {
  // The last page has no successor and stays open.
  if (page >= CHALLENGE_PAGES - 1) return;
  if (ChallengeLayer* old = layer()) old->node()->destroy();
  // After the tenth level the saved level is 11, which gives (11 - 1) / 10 = page 1. The win flag
  // is already cleared by then, so the new page comes to the same result and plays no win.
  page = (DataManager::GetGameData().challengeLevel - 1) / CHALLENGE_PAGE_SIZE;
  if (ChallengeLayer* next = openPage(page)) next->ShowLevelAni();
  playCue("magic_complete");
}

void ChallengeLevel::JumpScene(const std::string& scene) { Utils::jumpOutScene(loadImage.as<engine::Image>(), scene); }
