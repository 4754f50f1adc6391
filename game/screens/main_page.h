#pragma once
// Fits the map page to the screen: on wider screens its interface (and the
// map strip in it) spreads to the full width, on narrower ones its background
// grows to cover the page.
#include "engine/node.h"

class MainPage : public engine::Component {
 public:
  void start() override { fit(); }
  // Fits the page to the current canvas (again after the window changed).
  void fit();
};
