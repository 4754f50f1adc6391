#pragma once
// A game screen on a one-card level, with a level-end popup opened on it the
// way the screen opens them (by template name on its canvas).
#include <cmath>
#include <stdexcept>
#include <string>

#include "engine/widgets.h"
#include "game/frame/utils.h"
#include "game/table/rules/card_kinds.h"
#include "game/table/table_fixture.h"

namespace result_test {

class ResultFixture : public table_test::TableFixture {
 public:
  explicit ResultFixture(int level) {
    start(table_test::level({table_test::card(0, 2, CardColor::Spade, 0, 0)}, 2,
                            {table_test::fixedDraw(1, CardColor::Heart, 7)}),
          level);
    untilIdle();
  }

  // Opens the template on the screen's canvas; its controller.
  template <class T>
  T& open(const char* templateName) {
    popupRoot = Utils::instantiateOnCanvas(templateName);
    T* controller = popupRoot ? popupRoot->getComponent<T>() : nullptr;
    if (!controller) throw std::runtime_error(std::string("no controller on ") + templateName);
    return *controller;
  }
  engine::Node* part(const std::string& path) const { return popupRoot ? popupRoot->find(path) : nullptr; }
  std::string text(const std::string& path) const {
    auto* label = dynamic_cast<engine::Text*>(part(path));
    return label ? label->text() : "<missing>";
  }
  // True once the part has popped in and settled at its own size.
  bool popped(const std::string& path) const {
    engine::Node* n = part(path);
    return n && n->activeInHierarchy() && std::abs(n->scale().x - 1) < 0.01f;
  }
  // Effects of that name created under the popup's layout.
  int effects(const std::string& name) const {
    engine::Node* bg = part("bg");
    int count = 0;
    if (bg)
      for (const auto& child : bg->children()) count += child->name() == name;
    return count;
  }
  engine::Node* popupRoot = nullptr;
};

}  // namespace result_test
