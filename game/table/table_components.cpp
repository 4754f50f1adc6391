/*
 * Registers the factories that build the table's behaviours from template parameters.
 */
#include "game/table/table_components.h"

#include <memory>

#include "engine/resources.h"
#include "game/table/ad_box.h"
#include "game/table/fly_dot.h"

void registerTableComponents(engine::Resources& resources) {
  resources.registerComponent("FlyDot", [](const nlohmann::ordered_json& p) {
    auto dot = std::make_unique<FlyDot>();
    // A missing or non-array "sprites" adds nothing, and entries that are not strings are skipped,
    // so a faulty template still yields a component.
    if (auto it = p.find("sprites"); it != p.end() && it->is_array())
      for (const auto& sprite : *it)
        if (sprite.is_string()) dot->sprites.push_back(sprite.get<std::string>());
    return dot;
  });
  resources.registerComponent("AdBox", [](const nlohmann::ordered_json&) { return std::make_unique<AdBox>(); });
}
