#pragma once
// The rating request "Prefabs/rate": a good rating is remembered (the request
// never comes again) and opens the game's store page; "not now" only closes,
// so the request comes again at the next level that asks for it.
#include <functional>

#include "engine/node.h"

class RateLayer : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Prefabs/rate";

  std::function<void()> action;  // run when the popup closes

  void awake() override;
  void start() override;
  void goodRate();
  void badRate();

 private:
  void close();
};
