#include "game/screens/main_page.h"

#include "engine/app.h"
#include "engine/widgets.h"
#include "game/screens/page_view.h"

void MainPage::fit() {
  const engine::Vec2 canvas = engine::App::current().canvasSize();
  engine::Node* ui = node()->find("mainUi");
  const bool wide = canvas.x / canvas.y > 720.0f / 1280.0f;
  if (ui) ui->setSize({wide ? canvas.x : 720.0f, ui->size().y});
  // The map strip runs from edge to edge of the interface.
  if (auto* strip = ui ? ui->find<engine::ScrollView>("levelScroll") : nullptr) {
    // The strip stays scrolled to the same share of its travel, as a strip built at this width is.
    const float at = strip->normalizedPosition();
    strip->setSize({ui->size().x, strip->size().y});
    strip->setNormalizedPosition(at);
  }
  PageView::fitBackground(*node());
}
