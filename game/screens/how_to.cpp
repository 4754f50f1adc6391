/*
 * Wires the help sheet's close button, pops the sheet in at the screen's factor, and destroys it
 * with the button cue on closing.
 */
#include "game/screens/how_to.h"

#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/frame/screen_adapt.h"
#include "game/frame/utils.h"

void HowTo::awake() {
  if (auto* close = node()->find<engine::Button>("bg/closeBtn"))
    close->addClickListener([self = engine::NodeRef(node()), this] {
      if (self) closeClick();
    });
}

void HowTo::start() { Utils::popScale(node()->find("bg"), 0, ScreenAdapt::factor()); }

void HowTo::closeClick() {
  playCue("button");
  node()->destroy();
}
