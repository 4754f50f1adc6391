/*
 * Fits the banner to narrow screens, then starts the slide and, apart from it, a timer that
 * removes the node.
 */
#include "game/frame/auto_move.h"

#include "engine/scheduler.h"
#include "engine/tween.h"
#include "game/frame/screen_adapt.h"

void AutoMove::start() {
  engine::Node* n = node();
  if (ScreenAdapt::isNarrow()) {
    if (engine::Node* bg = n->find("bg")) {
      float factor = ScreenAdapt::factor();
      for (const auto& child : bg->children()) child->setScale(factor);
      bg->setScale(factor);
    }
  }
  // A body set by the caller wins over the path.
  if (!obj_bg && !obj_bgPath.empty()) obj_bg = n->find(obj_bgPath);
  if (engine::Node* target = obj_bg.get()) {
    engine::tween::sequence(target)
        .appendInterval(time_wait1)
        .append(engine::tween::moveY(target, y_show, time_action1))
        .appendInterval(time_wait2)
        .append(engine::tween::moveY(target, y_hide, time_action2));
  }
  // Waits of 1 and 2 s with slides of 0.3 s each give 3.6 + 0.2 = 3.8 s. The timer is set even
  // when no body was found, so the node still goes away.
  time = time_wait1 + time_action1 + time_wait2 + time_action2 + 0.2f;
  engine::Scheduler::global().after(n, time, [n] { n->destroy(); });
}
