#include "game/screens/main_page.h"

#include "engine/app.h"

void MainPage::start() {
  const engine::Vec2 canvas = engine::App::current().canvasSize();
  if (canvas.x / canvas.y > 720.0f / 1280.0f) {
    if (engine::Node* ui = node()->find("mainUi")) ui->setSize({canvas.x, ui->size().y});
  } else if (engine::Node* bg = node()->find("bg")) {
    bg->setScale(canvas.y * 720 / (canvas.x * 1280));
  }
}
