#pragma once
// The board's live verdict, worked out on a thread of its own so the editor
// never waits: the level checker's rules (those of `levelgen check --file`),
// the proof, and a rating as `levelgen rate` gives it by default (1000 deals,
// seed 1) with the band the level is tuned to. A new request cancels the one
// running: its verdict is dropped and its remaining steps are skipped.
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <thread>

#include "game/table/rules/map_data.h"
#include "tools/levelgen/difficulty_curve.h"
#include "tools/levelgen/level_check.h"
#include "tools/levelgen/level_rater.h"

struct EditorVerdict {
  uint64_t revision = 0;  // the board's revision it judges
  int32_t level = 1;
  LevelCheck check;
  Rating rating;
  DifficultyBand band;
};

// The rating's settings: `levelgen rate`'s defaults.
constexpr int VERDICT_DEALS = 1000;
constexpr uint64_t VERDICT_SEED = 1;

// The verdict, worked out in the calling thread; a step starts only while
// `goOn` says so (the worker's cancel).
EditorVerdict judgeLevel(const MapData& map, uint64_t revision, const std::function<bool()>& goOn = [] { return true; });

class VerdictWorker {
 public:
  VerdictWorker();
  ~VerdictWorker();
  VerdictWorker(const VerdictWorker&) = delete;
  VerdictWorker& operator=(const VerdictWorker&) = delete;

  // Judges `map` (played as its own level); a request still running is cancelled.
  void request(MapData map, uint64_t revision);
  // Drops the running request (the board changed).
  void cancel();
  // The finished verdict, once.
  std::optional<EditorVerdict> take();
  bool busy() const;
  // Blocks until nothing is pending or running (tests and the scene's end).
  void waitIdle();

 private:
  void loop();

  mutable std::mutex mutex_;
  std::condition_variable wake_;
  std::condition_variable idle_;
  std::optional<std::pair<MapData, uint64_t>> pending_;
  std::optional<EditorVerdict> done_;
  std::atomic<uint64_t> generation_{0};
  bool running_ = false;
  bool stop_ = false;
  std::thread thread_;
};
