// Save and load of the two player records: the serializer alone (bytes in
// memory), the whole file round (atomic write and rename, read and parse),
// and a save on a slow disk: what the main thread pays (the frame's cost)
// against what the sync writer spends making it durable.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/file_sync.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "game/state/nrbf_serializer.h"
#include "game/state/storage_util.h"
#include "game/state/time_manger.h"

namespace {

GameData playedGameData() {
  GameData g;
  g.curlevel = 1234;
  g.coin = 98765;
  g.name = "Rosa";
  g.haveCardbgList = std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6};
  return g;
}

TimeInfo playedTimeInfo() {
  TimeInfo t;
  t.pasterStartDateStr = "2026-02-01 08:30:00";
  t.passFreeClaimList = std::vector<int32_t>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10};
  t.passGoldClaimList = std::vector<int32_t>{1, 2, 3};
  t.treasureData = TreasureData{120, false, std::map<int32_t, int32_t>{{1, 5}, {4, 9}, {22, 1}, {31, 2}}};
  t.exchangeCodeList = std::vector<std::string>{"SPRING26", "GARDEN"};
  t.noAdsPackData = PackCountdown(engine::DateTime::fromDate(2026, 3, 1), 86400);
  return t;
}

template <class T>
void encode(benchmark::State& state, const T& record) {
  for (auto _ : state) benchmark::DoNotOptimize(nrbf::serialize(record));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * nrbf::serialize(record).size()));
}

template <class T>
void decode(benchmark::State& state, const T& record) {
  std::string bytes = nrbf::serialize(record);
  for (auto _ : state) benchmark::DoNotOptimize(nrbf::deserialize<T>(bytes));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * bytes.size()));
}

struct TempDataDir {
  TempDataDir() {
    dir = (std::filesystem::temp_directory_path() / "pg-save-bench").string();
    std::filesystem::create_directories(dir);
    engine::Files::setDataDir(dir);
    engine::log::setQuiet(true);
  }
  ~TempDataDir() {
    engine::FileSync::waitUntilIdle();
    std::filesystem::remove_all(dir);
  }
  std::string dir;
};

// A disk on which every fsync takes 4.75 ms, so one save (the file and its
// folder) costs about 9.5 ms of syncing, as measured on a slow disk. Counts
// the writer's syncs and the time it spends in them.
class SlowDisk {
 public:
  static constexpr auto SYNC_TIME = std::chrono::microseconds(4750);
  SlowDisk() {
    engine::FileSync::setSyncFunction([this](int fd) {
      auto start = std::chrono::steady_clock::now();
      std::this_thread::sleep_for(SYNC_TIME);
      int result = ::fsync(fd);
      syncNanos_ += std::chrono::duration_cast<std::chrono::nanoseconds>(std::chrono::steady_clock::now() - start).count();
      ++syncs_;
      return result;
    });
  }
  ~SlowDisk() {
    engine::FileSync::waitUntilIdle();
    engine::FileSync::setSyncFunction(nullptr);
  }
  void report(benchmark::State& state) {
    engine::FileSync::waitUntilIdle();
    state.counters["writer_syncs"] = static_cast<double>(syncs_);
    state.counters["writer_ms_per_sync"] = syncs_ ? static_cast<double>(syncNanos_) / 1e6 / syncs_ : 0;
  }

 private:
  std::atomic<int64_t> syncs_{0};
  std::atomic<int64_t> syncNanos_{0};
};

void BM_GameDataEncode(benchmark::State& state) { encode(state, playedGameData()); }
void BM_GameDataDecode(benchmark::State& state) { decode(state, playedGameData()); }
void BM_TimeInfoEncode(benchmark::State& state) { encode(state, playedTimeInfo()); }
void BM_TimeInfoDecode(benchmark::State& state) { decode(state, playedTimeInfo()); }

// The whole file round through a record's own save and load.
template <class T, class Save>
void saveFile(benchmark::State& state, const T& record, Save save) {
  TempDataDir temp;
  for (auto _ : state) benchmark::DoNotOptimize(save(record));
}

template <class T, class Save, class Load>
void loadFile(benchmark::State& state, const T& record, Save save, Load load) {
  TempDataDir temp;
  save(record);
  for (auto _ : state) benchmark::DoNotOptimize(load());
}

void BM_GameDataSaveFile(benchmark::State& state) { saveFile(state, playedGameData(), StorageUtil::SaveData); }
void BM_GameDataLoadFile(benchmark::State& state) {
  loadFile(state, playedGameData(), StorageUtil::SaveData, StorageUtil::LoadData);
}
void BM_TimeInfoSaveFile(benchmark::State& state) { saveFile(state, playedTimeInfo(), TimeManger::SaveData); }
void BM_TimeInfoLoadFile(benchmark::State& state) {
  loadFile(state, playedTimeInfo(), TimeManger::SaveData, TimeManger::LoadData);
}

// One save after another (a changed coin balance) on the slow disk, with or
// without waiting for the writer to make each durable. Wall time.
void saveOnASlowDisk(benchmark::State& state, bool waitForTheWriter) {
  TempDataDir temp;
  SlowDisk disk;
  GameData g = playedGameData();
  for (auto _ : state) {
    ++g.coin;
    benchmark::DoNotOptimize(StorageUtil::SaveData(g));
    if (waitForTheWriter) engine::FileSync::waitUntilIdle();
  }
  disk.report(state);
}

// The main thread's cost of one save: serialize, write, rename, queue the sync.
void BM_GameDataSaveOnASlowDisk(benchmark::State& state) { saveOnASlowDisk(state, false); }
// The same save waited for until the writer's fsync of file and folder is
// done: the moments a power cut could catch it before it reached the disk.
void BM_GameDataSaveAndSyncOnASlowDisk(benchmark::State& state) { saveOnASlowDisk(state, true); }

}  // namespace

BENCHMARK(BM_GameDataEncode);
BENCHMARK(BM_GameDataDecode);
BENCHMARK(BM_TimeInfoEncode);
BENCHMARK(BM_TimeInfoDecode);
BENCHMARK(BM_GameDataSaveFile);
BENCHMARK(BM_GameDataLoadFile);
BENCHMARK(BM_TimeInfoSaveFile);
BENCHMARK(BM_TimeInfoLoadFile);
BENCHMARK(BM_GameDataSaveOnASlowDisk)->UseRealTime();
BENCHMARK(BM_GameDataSaveAndSyncOnASlowDisk)->UseRealTime();
