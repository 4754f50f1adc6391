/*
 * Recomputes the map page's widths and background scale from the current canvas, so repeated calls
 * do not accumulate.
 */
#include "game/screens/main_page.h"

#include "engine/app.h"

void MainPage::fit() {
  const engine::Vec2 canvas = engine::App::current().canvasSize();
  engine::Node* ui = node()->find("mainUi");
  engine::Node* bg = node()->find("bg");
  const bool wide = canvas.x / canvas.y > 720.0f / 1280.0f;
  if (ui) ui->setSize({wide ? canvas.x : 720.0f, ui->size().y});
  // The map strip runs from edge to edge of the interface.
  if (engine::Node* strip = ui ? ui->find("levelScroll") : nullptr) strip->setSize({ui->size().x, strip->size().y});
  // A 640 by 1280 canvas is narrow: the scale is 720 / 640 = 1.125.
  if (bg) bg->setScale(wide ? canvas.x / 720.0f : canvas.y * 720 / (canvas.x * 1280));
}
