#include "game/services/fps_display.h"

#include <cstdio>

#include "engine/widgets.h"

void FPSDisplay::start() {
  if (mFPSText) return;
  engine::Node* n = node();
  mFPSText = dynamic_cast<engine::Text*>(n) ? n : n->find<engine::Text>("Text");
}

void FPSDisplay::update(float dt) {
  mDeltaTime += (dt - mDeltaTime) * 0.1f;
  mFPS = mDeltaTime > 0 ? 1.0f / mDeltaTime : 0;
  if (auto* text = mFPSText.as<engine::Text>()) text->setText(label(mDeltaTime, mFPS));
}

std::string FPSDisplay::label(float deltaTime, float fps) {
  char buffer[64];
  std::snprintf(buffer, sizeof buffer, "%.1f ms (%.0f fps)", static_cast<double>(deltaTime) * 1000.0,
                static_cast<double>(fps));
  return buffer;
}
