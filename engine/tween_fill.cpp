// fillTo lives apart so that code using no Image never links the widgets.
#include "engine/tween.h"
#include "engine/tween_state.h"
#include "engine/widgets.h"

namespace engine::tween {

Tween fillTo(Image* image, float amount, float duration) {
  return makeNodeTween(image, "fillTo", duration, [image, amount]() -> TweenState::Apply {
    float from = image->fillAmount();
    return [image, from, amount](float t) { image->setFillAmount(from + (amount - from) * t); };
  });
}

}  // namespace engine::tween
