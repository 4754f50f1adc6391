#include "engine/globals.h"

#include "engine/core/date_time.h"
#include "engine/core/file_sync.h"
#include "engine/core/files.h"
#include "engine/http.h"
#include "engine/core/log.h"
#include "engine/node.h"
#include "engine/resources.h"
#include "engine/scheduler.h"
#include "engine/tween.h"

namespace engine {

void resetGlobals() {
  // Every queued sync is done before a caller removes the data folder.
  FileSync::waitUntilIdle();
  FileSync::setSyncFunction(nullptr);
  Files::setOpenFunction(nullptr);
  TweenManager::global().clear();
  Scheduler::global().clear();
  Http::global().shutdown();
  Node::flushDestroyed();
  Resources::global().clearCache();
  LocalClock::useSystemClock();
  log::setSink(nullptr);
}

}  // namespace engine
