/*
 * Reads the time once, at the start, so changing it later has no effect.
 */
#include "game/frame/auto_destroy.h"

#include "engine/scheduler.h"

void AutoDestroy::start() {
  if (time <= 0) return;
  engine::Node* n = node();
  engine::Scheduler::global().after(n, time, [n] { n->destroy(); });
}
