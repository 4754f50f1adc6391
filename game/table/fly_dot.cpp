/*
 * Suit n shows sprites[n - 1]; a non-image node or out-of-range suit changes nothing.
 */
#include "game/table/fly_dot.h"

#include "engine/widgets.h"

void FlyDot::SetIndex(int32_t suit) {
  auto* image = dynamic_cast<engine::Image*>(node());
  if (!image || suit < 1 || static_cast<size_t>(suit) > sprites.size()) return;
  image->setSprite(sprites[static_cast<size_t>(suit - 1)]);
}
