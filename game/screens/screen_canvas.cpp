/*
 * Builds a layout, names it and sizes it to the app's current canvas before attaching it to the
 * scene.
 */
#include "game/screens/screen_canvas.h"

#include "engine/app.h"
#include "engine/resources.h"
#include "game/services/debug_mgr.h"

engine::Node* ScreenCanvas::build(engine::Node& root, const std::string& layout) {
  std::unique_ptr<engine::Node> canvas = engine::Resources::global().instantiate(layout);
  if (!canvas) {
    DebugMgr::LogError(layout + ": the layout \"" + layout + "\" is missing");
    return nullptr;
  }
  canvas->setName("Canvas");
  canvas->setSize(engine::App::current().canvasSize());
  // The root takes ownership; the caller gets a borrowed pointer.
  return root.addChild(std::move(canvas));
}
