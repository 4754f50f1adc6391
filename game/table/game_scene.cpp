/*
 * Builds the card table in two stages: the definition carries a name, a preload list and a
 * builder, and the builder later turns the layout into a running level under the scene root. The
 * background and overlay go on before the game control starts the level, and the keyboard comes
 * last. A missing layout is logged and yields null; a missing overlay is logged and the table
 * plays without it.
 */
#include "game/table/game_scene.h"

#include "engine/app.h"
#include "engine/resources.h"
#include "engine/widgets.h"
#include "game/frame/save_notice_toast.h"
#include "game/services/debug_mgr.h"
#include "game/table/game_control.h"
#include "game/table/keyboard_play.h"
#include "game/table/table_components.h"

namespace {

// Under the screen's input blocker, so popups, blockers and fades stay above it.
void addOverlay(engine::Node& canvas, const std::string& name) {
  std::unique_ptr<engine::Node> overlay = engine::Resources::global().instantiate(name);
  if (!overlay) {
    DebugMgr::LogError("GameScene: the overlay \"" + name + "\" is missing");
    return;
  }
  engine::Node* blocker = canvas.find("panel");
  // Taking over the blocker's index pushes the blocker up one: with the blocker at 4, the overlay
  // lands at 4 and the blocker at 5. With no blocker, -1 skips the move.
  const int below = blocker ? blocker->siblingIndex() : -1;
  engine::Node* added = canvas.addChild(std::move(overlay));
  if (below >= 0) added->setSiblingIndex(below);
}

}  // namespace

engine::SceneDefinition GameScene::definition(const std::string& name, Look look) {
  engine::SceneDefinition def;
  def.name = name;
  // The look is captured by value, because the builder runs after this call's parameter is gone.
  def.build = [look](engine::Node& root) { build(root, look); };
  def.preloadResources = {"GameScene",        "jiantou",        "Audios/flip",     "Audios/appear_game_card",
                           "Audios/appear_draw_card", "Prefabs/grade", "Prefabs/tielian", "Prefabs/chuizi",
                           "Prefabs/iceCard", "Prefabs/icebreak", "Particals/dis", "Particals/glow1",
                           "Prefabs/winlayer", "Prefabs/loselayer", "Prefabs/quitlayer", "Prefabs/quitStreak",
                           "Prefabs/redDot", "Prefabs/blackDot", "Prefabs/flydot", "Prefabs/bringToolBg",
                           "Season/GoldPassAddCard", "Particals/starLizi", "Particals/wild", "Particals/zhuaheng"};
  if (!look.overlay.empty()) def.preloadResources.push_back(look.overlay);
  return def;
}

GameControl* GameScene::build(engine::Node& sceneRoot, const Look& look) {
  registerTableComponents(engine::Resources::global());
  std::unique_ptr<engine::Node> layout = engine::Resources::global().instantiate("GameScene");
  if (!layout) {
    DebugMgr::LogError("GameScene: the layout \"GameScene\" is missing");
    return nullptr;
  }
  layout->setName("Canvas");
  layout->setSize(engine::App::current().canvasSize());
  engine::Node* canvas = sceneRoot.addChild(std::move(layout));
  if (!look.background.empty())
    if (auto* bg = canvas->find<engine::Image>("bg")) bg->setSprite(look.background);
  // The overlay must be in place before startGame, since its behaviours take part in the level.
  if (!look.overlay.empty()) addOverlay(*canvas, look.overlay);
  auto* control = canvas->addComponent<GameControl>();
  control->startGame();
  showSaveNotice();
  canvas->addComponent<KeyboardPlay>();
  return control;
}
