#pragma once
// The records the save crash test saves in round n: numbers, texts and lists
// all follow n, so a torn or mixed file cannot pass for a round. Round 0 is
// the first start's record.
#include <string>
#include <vector>

#include "game/state/game_data.h"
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

inline int32_t saveCrashRound(const GameData& g) { return g.coin; }
inline int32_t saveCrashRound(const TimeInfo& t) { return t.passExp; }
