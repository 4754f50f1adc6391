#pragma once
// The records the save crash test saves in round n: numbers, texts and lists
// all follow n, so a torn or mixed file cannot pass for a round. Round 0 is
// the first start's record.
#include <string>
#include <vector>

#include "game/state/game_data.h"
#include "game/state/paster.h"
#include "game/state/task.h"
#include "game/state/time_info.h"

inline GameData saveCrashGameData(int32_t n) {
  GameData g;
  if (n == 0) return g;
  g.coin = n;
  g.curlevel = 1 + n % 2400;
  g.stars = n % 20;
  g.name = "round " + std::to_string(n);
  g.haveCardbgList = std::vector<int32_t>(static_cast<size_t>(n % 9), n % 4);
  return g;
}

inline TimeInfo saveCrashTimeInfo(int32_t n) {
  TimeInfo t;
  if (n == 0) return t;
  t.passExp = n;
  t.mapIndex = n % 29;
  t.clubId = "club " + std::to_string(n);
  t.exchangeCodeList = std::vector<std::string>(static_cast<size_t>(n % 5), "code " + std::to_string(n));
  t.treasureData = TreasureData{n, n % 2 == 1, std::map<int32_t, int32_t>{{1, n}, {n % 7 + 2, 3}}};
  t.CostUnlimitTime = engine::DateTime::fromDate(2026, 3, 14, 10, 0, 0);
  return t;
}

// Three missions counted to n (the list cleared and filled again each round).
inline TaskList saveCrashTasks(int32_t n) {
  TaskList list;
  if (n == 0) return list;
  list.Add(Task{1, false, 0, 25, 0, 0, false});
  list.Clear();
  for (int32_t kind : {1, 8, 13}) list.Add(Task{kind, false, 0, 25, n, taskPercent(n, 25), n % 2 == 1});
  return list;
}

// The album holding n in its first two places (copies stay within 0..9999).
inline PasterGrid saveCrashAlbum(int32_t n) {
  PasterGrid album = freshAlbum();
  album[0][0].num = n % 10000;
  album[0][1].num = n / 10000;
  album[4][11].num = n % 7;
  return album;
}

inline int32_t saveCrashRound(const GameData& g) { return g.coin; }
inline int32_t saveCrashRound(const TimeInfo& t) { return t.passExp; }
inline int32_t saveCrashRound(const TaskList& l) { return l.empty() ? 0 : l[0].completeNum; }
inline int32_t saveCrashRound(const PasterGrid& a) { return a[0][0].num + 10000 * a[0][1].num; }
