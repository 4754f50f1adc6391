#include "game/scene_registry.h"

#include "engine/scene.h"
#include "game/screens/demo_scene.h"
#include "game/table/game_scene.h"

void registerGameScenes(engine::SceneManager& scenes) {
  scenes.registerScene(DemoScene::definition());
  scenes.registerScene(GameScene::definition());
}
