// What an event costs the main thread when it goes to the event log, with no
// receiver and with a dead one (a closed port that refuses every batch): the
// log is the queue, so the process's memory must stay flat while the files
// rotate. Counters: bytes on disk at the end and the resident-memory growth
// over the whole run (kB). In a sanitized build run it with
// ASAN_OPTIONS=quarantine_size_mb=0: the sanitizer's hold on freed memory
// would show as growth.
#include <benchmark/benchmark.h>
#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>

#include "engine/app.h"
#include "engine/core/files.h"
#include "engine/core/prefs.h"
#include "game/game_session.h"
#include "game/services/analytics_log.h"
#include "game/services/app_settings.h"
#include "game/services/stats_sdk.h"

namespace {

long residentKb() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * (sysconf(_SC_PAGESIZE) / 1024);
}

// A loopback address nobody listens on.
std::string deadEndpoint() {
  const int fd = ::socket(AF_INET, SOCK_STREAM, 0);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  socklen_t length = sizeof address;
  ::bind(fd, reinterpret_cast<sockaddr*>(&address), length);
  ::getsockname(fd, reinterpret_cast<sockaddr*>(&address), &length);
  ::close(fd);
  return "http://127.0.0.1:" + std::to_string(ntohs(address.sin_port)) + "/in";
}

void eventsToTheLog(benchmark::State& state, bool deadReceiver) {
  const char* tmp = std::getenv("TMPDIR");
  const std::string dir = std::string(tmp && *tmp ? tmp : "/tmp") + "/pg-analytics-bench";
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  {
    GameSession session(GameSession::Options{});
    engine::Files::setDataDir(dir);
    engine::Prefs::global().load();
    if (deadReceiver) engine::Prefs::global().setString(AppSettings::ANALYTICS_ENDPOINT, deadEndpoint());
    engine::AppConfig config;
    config.headless = true;
    config.silentAudio = true;
    engine::App app(config);
    const std::string padding(200, 'p');
    StatsSdk::Event("warm_up");
    const long before = residentKb();
    int64_t written = 0;
    for (auto _ : state) {
      StatsSdk::Event("tap", "text", padding);
      // A frame every 100 events: the refusals arrive and the retries are timed.
      if (++written % 100 == 0) app.step(1.0f / 60);
    }
    state.counters["rss_growth_kB"] = static_cast<double>(residentKb() - before);
    const std::string path = engine::Files::dataPath(AnalyticsLog::FILE_NAME);
    uintmax_t bytes = std::filesystem::file_size(path);
    if (std::filesystem::exists(path + ".1")) bytes += std::filesystem::file_size(path + ".1");
    state.counters["log_bytes"] = static_cast<double>(bytes);
    state.SetItemsProcessed(state.iterations());
  }
  std::filesystem::remove_all(dir);
}

void BM_EventWithoutReceiver(benchmark::State& state) { eventsToTheLog(state, false); }
void BM_EventWithDeadReceiver(benchmark::State& state) { eventsToTheLog(state, true); }

BENCHMARK(BM_EventWithoutReceiver)->Iterations(100000);
BENCHMARK(BM_EventWithDeadReceiver)->Iterations(100000);

}  // namespace
