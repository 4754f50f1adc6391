#pragma once
// The card table's template behaviours, by the names its templates use
// ("FlyDot", "AdBox"). Registered when the game scene is built.
namespace engine {
class Resources;
}

void registerTableComponents(engine::Resources& resources);
