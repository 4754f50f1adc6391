// The process the save crash test starts and kills. With the data folder DIR:
//   save_crash_child DIR loop       loads the player records, the missions and
//                                   the album, prints "ready", then saves round
//                                   after round (all four changed to round n, n
//                                   counting on from the stored rounds),
//                                   printing "saved n" after each, or "refused
//                                   n" and exits if a save fails
//   save_crash_child DIR slow-exit  one save on a disk whose sync takes 0.3 s,
//                                   then a plain exit; the sync writes DIR/synced
#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <thread>

#include "engine/core/file_sync.h"
#include "engine/core/files.h"
#include "engine/core/log.h"
#include "game/features/album/paster_manager.h"
#include "game/features/missions/task_manager.h"
#include "game/state/data_manager.h"
#include "game/state/save_file.h"
#include "game/state/time_manger.h"
#include "save_crash_rounds.h"

namespace {

void say(const std::string& line) {
  std::string text = line + "\n";
  if (::write(STDOUT_FILENO, text.data(), text.size()) < 0) ::_exit(3);
}

int loop() {
  const TaskList missions = TaskManager::LoadData().record.value_or(TaskList{});
  int32_t n = std::max({saveCrashRound(DataManager::GetGameData()), saveCrashRound(TimeManger::GetTimeInfo()),
                        saveCrashRound(missions), saveCrashRound(PasterManager::GetPasters())});
  say("ready");
  for (;;) {
    ++n;
    DataManager::GetGameData() = saveCrashGameData(n);
    TimeManger::GetTimeInfo() = saveCrashTimeInfo(n);
    if (!DataManager::SetGameData() || !TimeManger::SetTimeInfo() || !TaskManager::SaveData(saveCrashTasks(n)) ||
        !PasterManager::SaveData(saveCrashAlbum(n))) {
      say("refused " + std::to_string(n));
      return 1;
    }
    say("saved " + std::to_string(n));
  }
}

int slowExit(const std::string& dir) {
  DataManager::GetGameData();  // the first start's file, synced at the normal pace
  engine::FileSync::waitUntilIdle();
  engine::FileSync::setSyncFunction([dir](int fd) {
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    int result = ::fsync(fd);
    int marker = ::open((dir + "/synced").c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
    if (marker >= 0) {
      (void)::write(marker, "x", 1);
      ::close(marker);
    }
    return result;
  });
  DataManager::GetGameData() = saveCrashGameData(1);
  return DataManager::SetGameData() ? 0 : 1;  // no stop: the exit itself must wait
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) return 2;
  engine::log::setQuiet(true);
  engine::Files::setDataDir(argv[1]);
  const std::string mode = argv[2];
  if (mode == "loop") return loop();
  if (mode == "slow-exit") return slowExit(argv[1]);
  return 2;
}
