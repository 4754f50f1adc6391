// Writes the fuzzer's starting corpus: our own save files of every shape,
// and the album's JSON text.
#include <fstream>
#include <iostream>
#include <string>

#include "game/state/game_data.h"
#include "game/state/nrbf_serializer.h"
#include "game/state/paster.h"
#include "game/state/task.h"
#include "game/state/time_info.h"

// Takes one argument, the folder for the seeds. It has to exist already, since opening a file for
// writing creates no folders. Each record is written in its starting state and again after
// changes.
int main(int argc, char** argv) {
  if (argc != 2) {
    std::cerr << "usage: make_seeds DIR\n";
    return 2;
  }
  std::string dir = argv[1];
  // Binary mode keeps the serialized bytes as they are, with no newline translation.
  auto put = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(dir + "/" + name, std::ios::binary) << bytes;
  };
  GameData game;
  put("game_data_initial", nrbf::serialize(game));
  game.name = "Rosa";
  game.haveCardbgList = std::vector<int32_t>{0, 1, 2, 3, 4};
  put("game_data_changed", nrbf::serialize(game));
  TimeInfo time;
  put("time_info_initial", nrbf::serialize(time));
  time.treasureData = TreasureData{5, true, std::map<int32_t, int32_t>{{1, 2}, {3, 4}}};
  // Two lists that are set but empty sit beside one with two entries, so one file holds both
  // shapes.
  time.passFreeClaimList = std::vector<int32_t>{};
  time.passGoldClaimList = std::vector<int32_t>{};
  time.exchangeCodeList = std::vector<std::string>{"A", "B"};
  time.noAdsPackData = PackCountdown(engine::DateTime(637135310450000000, engine::DateTimeKind::Local), 60);
  time.pasterStartDateStr = "2026-01-01 00:00:00";
  put("time_info_changed", nrbf::serialize(time));
  TaskList missions;
  // The share is computed from the same 7 and 9 stored beside it, so the record agrees with
  // itself.
  for (int32_t kind : {1, 7, 13}) missions.Add(Task{kind, false, 0, 9, 7, taskPercent(7, 9), kind == 7});
  put("task_data", nrbf::serialize(missions));
  // The same list is emptied and written again, giving a seed without items.
  missions.Clear();
  put("task_data_cleared", nrbf::serialize(missions));
  PasterGrid album = freshAlbum();
  put("paster_data_fresh", nrbf::serialize(album));
  album[2][11].num = 3;
  put("paster_data_seeded", nrbf::serialize(album));
  // The text form comes from the album already changed above, so it carries that count of 3 too.
  put("paster_list", PasterList::of(album).toJson());
  return 0;
}
