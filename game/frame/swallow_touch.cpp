/*
 * Marks its node as taking taps, without adding a handler.
 */
#include "game/frame/swallow_touch.h"

void SwallowTouch::start() { node()->setTakesTaps(true); }
