#include "game/table/game_scene.h"

#include "engine/app.h"
#include "engine/resources.h"
#include "game/frame/save_notice_toast.h"
#include "game/services/debug_mgr.h"
#include "game/table/game_control.h"
#include "game/table/keyboard_play.h"
#include "game/table/table_components.h"

engine::SceneDefinition GameScene::definition() {
  engine::SceneDefinition def;
  def.name = NAME;
  def.build = [](engine::Node& root) { build(root); };
  def.preloadResources = {"GameScene",        "jiantou",        "Audios/flip",     "Audios/appear_game_card",
                           "Audios/appear_draw_card", "Prefabs/grade", "Prefabs/tielian", "Prefabs/chuizi",
                           "Prefabs/iceCard", "Prefabs/icebreak", "Particals/dis", "Particals/glow1",
                           "Prefabs/winlayer", "Prefabs/loselayer", "Prefabs/quitlayer", "Prefabs/quitStreak",
                           "Prefabs/redDot", "Prefabs/blackDot", "Prefabs/flydot", "Prefabs/bringToolBg",
                           "Season/GoldPassAddCard", "Particals/starLizi", "Particals/wild", "Particals/zhuaheng"};
  return def;
}

GameControl* GameScene::build(engine::Node& sceneRoot) {
  registerTableComponents(engine::Resources::global());
  std::unique_ptr<engine::Node> layout = engine::Resources::global().instantiate("GameScene");
  if (!layout) {
    DebugMgr::LogError("GameScene: the layout \"GameScene\" is missing");
    return nullptr;
  }
  layout->setName("Canvas");
  layout->setSize(engine::App::current().canvasSize());
  engine::Node* canvas = sceneRoot.addChild(std::move(layout));
  auto* control = canvas->addComponent<GameControl>();
  control->startGame();
  showSaveNotice();
  canvas->addComponent<KeyboardPlay>();
  return control;
}
