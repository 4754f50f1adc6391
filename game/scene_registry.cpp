/*
 * Fills the engine's tables at startup, so that scenes can be loaded by name and templates can
 * name their behaviours. Features go to the session's host, so the session must already be open.
 */
#include "game/scene_registry.h"

#include "engine/scene.h"
#include "game/feature_registry.h"
#include "game/features/challenge/challenge_level.h"
#include "game/frame/feature_host.h"
#include "game/frame/frame_components.h"
#include "game/screens/demo_scene.h"
#include "game/screens/main_scene.h"
#include "game/screens/screen_components.h"
#include "game/screens/start_scene.h"
#include "game/table/editor/editor_scene.h"
#include "game/table/game_scene.h"

void registerGameScenes(engine::SceneManager& scenes) {
  scenes.registerScene(DemoScene::definition());
  scenes.registerScene(StartScene::definition());
  scenes.registerScene(MainScene::definition());
  scenes.registerScene(GameScene::definition());
  scenes.registerScene(EditorScene::definition());
  scenes.registerScene(ChallengeLevel::definition());
  // The card table is registered a second time under the challenge's scene name, with its own
  // background and overlay, so both variants can be loaded side by side.
  scenes.registerScene(GameScene::definition(
      ChallengeLevel::GAME_SCENE, {.background = ChallengeLevel::TABLE_BACKGROUND, .overlay = ChallengeLevel::STRIP}));
}

void registerGameComponents(engine::Resources& resources) {
  registerFrameComponents(resources);
  registerScreenComponents(resources);
  registerFeatures(FeatureHost::Instance());
}
