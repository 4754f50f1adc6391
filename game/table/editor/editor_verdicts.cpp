/*
 * Judges a level in two steps, check then rating, directly or on a worker thread. request() and
 * the loop share a single pending slot, so a newer board replaces one not yet started. The
 * generation counter ties a run to its request: any bump makes the run's result stale.
 */
#include "game/table/editor/editor_verdicts.h"

namespace {

// The rating's deals are shared out like this; the figures do not depend on it.
constexpr int RATING_THREADS = 2;

LevelRules rulesOf(const MapData& map) { return {map.level, map.level, false, false}; }

}  // namespace

EditorVerdict judgeLevel(const MapData& map, uint64_t revision, const std::function<bool()>& goOn) {
  EditorVerdict v;
  v.revision = revision;
  v.level = map.level;
  v.band = mapLevelBand(map.level);
  DealSolver solver;
  // A refused step leaves its field at the default, so a cancelled verdict can be partial; the
  // worker drops those by generation.
  if (goOn()) v.check = checkLevel(map, rulesOf(map), solver);
  if (goOn())
    v.rating = rateLevel(map, map.level, {.deals = VERDICT_DEALS, .seed = VERDICT_SEED, .threads = RATING_THREADS});
  return v;
}

VerdictWorker::VerdictWorker() : thread_([this] { loop(); }) {}

VerdictWorker::~VerdictWorker() {
  {
    std::lock_guard<std::mutex> hold(mutex_);
    stop_ = true;
    pending_.reset();
    // Makes a running judgement skip its next step; join() still waits for the step already begun.
    ++generation_;
  }
  wake_.notify_all();
  thread_.join();
}

void VerdictWorker::request(MapData map, uint64_t revision) {
  {
    std::lock_guard<std::mutex> hold(mutex_);
    ++generation_;
    pending_.emplace(std::move(map), revision);
    done_.reset();
  }
  wake_.notify_all();
}

void VerdictWorker::cancel() {
  std::lock_guard<std::mutex> hold(mutex_);
  ++generation_;
  pending_.reset();
  done_.reset();
}

std::optional<EditorVerdict> VerdictWorker::take() {
  std::lock_guard<std::mutex> hold(mutex_);
  std::optional<EditorVerdict> out = std::move(done_);
  // A moved-from optional still holds a value, so without this reset a second take() would return
  // an emptied verdict.
  done_.reset();
  return out;
}

bool VerdictWorker::busy() const {
  std::lock_guard<std::mutex> hold(mutex_);
  return running_ || pending_.has_value();
}

void VerdictWorker::waitIdle() {
  std::unique_lock<std::mutex> hold(mutex_);
  idle_.wait(hold, [this] { return !running_ && !pending_; });
}

void VerdictWorker::loop() {
  std::unique_lock<std::mutex> hold(mutex_);
  for (;;) {
    wake_.wait(hold, [this] { return stop_ || pending_.has_value(); });
    if (stop_) return;
    auto [map, revision] = std::move(*pending_);
    pending_.reset();
    running_ = true;
    // Read under the same lock that took the request. If this is 1 and a new request makes it 2,
    // the finished run stores nothing and the loop takes the new board.
    const uint64_t generation = generation_;
    hold.unlock();
    // Each step is skipped once the board changed under it.
    EditorVerdict v = judgeLevel(map, revision, [this, generation] { return generation_ == generation; });
    hold.lock();
    running_ = false;
    if (generation_ == generation) done_ = std::move(v);
    if (!pending_) idle_.notify_all();
  }
}
