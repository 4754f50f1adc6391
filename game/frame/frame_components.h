#pragma once
// Registers the behaviours that templates may name in their "components"
// lists ("BaseUI", "UIInterface", "ButtonTran", ...). Each area adds its own
// behaviours here.
#include <memory>

#include "engine/resources.h"

void registerFrameComponents(engine::Resources& resources);

// Registers a behaviour that takes no fields from its template.
template <class T>
void registerPlainComponent(engine::Resources& resources, const char* type) {
  resources.registerComponent(type, [](const nlohmann::ordered_json&) { return std::make_unique<T>(); });
}
