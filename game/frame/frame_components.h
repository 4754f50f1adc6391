#pragma once
// Registers the behaviours that templates may name in their "components"
// lists ("BaseUI", "UIInterface", "ButtonTran", ...). Each area adds its own
// behaviours here.
namespace engine {
class Resources;
}

void registerFrameComponents(engine::Resources& resources);
