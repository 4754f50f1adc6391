#pragma once
// The loading overlay "team/LoadTeam": a veil with a turning flower over a
// team screen while it waits for the server; it swallows taps.
#include "engine/node.h"

class TeamLoading {
 public:
  static constexpr const char* TEMPLATE = "team/LoadTeam";

  // Shows the overlay on `parent` (as its child number `index`, or on top), unless `panel` already shows one.
  static void show(engine::NodeRef& panel, engine::Node* parent, int index = -1);
  static void hide(engine::NodeRef& panel);
};
