/*
 * Holds the player's record as plain members and pairs each with its stream name in a Schema,
 * which the record codec walks to write and read them. The initialisers describe a new record
 * only: a read starts from zeroRecord, which overwrites them. A field added to the class but not
 * to the Schema is not written by that codec.
 */
#pragma once
// The player's progress, balances, boosters and profile; saved whole in
// "/game_data.fun". Fields keep the names and order of the file's members.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "game/state/nrbf_schema.h"

class GameData {
 public:
  int32_t curlevel = 1;
  int32_t coin = 0;
  int32_t stars = 0;
  int32_t life = 0;
  int32_t tool_back = 0;
  int32_t tool_wild = 0;
  int32_t tool_add5 = 0;
  // A new record starts with 1, but a file without this member reads as 0.
  int32_t tool_add3 = 1;
  int32_t tool_remove3 = 1;
  int32_t tool_bringWild = 1;
  int32_t level_chest = 10;
  int32_t spin_trick = 1;
  int32_t championLevel = 1;
  bool freeUndo = false;
  bool freeWild = false;
  bool freeAdd5 = false;
  bool removeAds = false;
  int32_t help = 0;
  std::optional<std::string> name = std::string{};  // null is kept; readers treat it as empty
  int32_t icon = 0;
  int32_t flowerNum = 0;
  int32_t cardBgId = 0;
  // Null and empty differ: a new record starts empty, an absent member reads as null, and only
  // null makes ensureCardBgList add design 0.
  std::optional<std::vector<int32_t>> haveCardbgList = std::vector<int32_t>{};
  int32_t challengeLevel = 1;
  bool buyGoldPass = false;
  int32_t todayHelps = 0;

  // The owned card backs; a file from a build without the list gets one holding design 0.
  std::vector<int32_t>& ensureCardBgList();

  bool operator==(const GameData&) const = default;
};

template <>
struct nrbf::Schema<GameData> {
  static constexpr std::string_view name = "GameData";
  // Values are written in this order but read back by name, so changing a string here makes the
  // value in existing files read as zero.
  static constexpr auto fields = std::make_tuple(
      field("curlevel", &GameData::curlevel), field("coin", &GameData::coin), field("stars", &GameData::stars),
      field("life", &GameData::life), field("tool_back", &GameData::tool_back),
      field("tool_wild", &GameData::tool_wild), field("tool_add5", &GameData::tool_add5),
      field("tool_add3", &GameData::tool_add3), field("tool_remove3", &GameData::tool_remove3),
      field("tool_bringWild", &GameData::tool_bringWild), field("level_chest", &GameData::level_chest),
      field("spin_trick", &GameData::spin_trick), field("championLevel", &GameData::championLevel),
      field("freeUndo", &GameData::freeUndo), field("freeWild", &GameData::freeWild),
      field("freeAdd5", &GameData::freeAdd5), field("removeAds", &GameData::removeAds),
      field("help", &GameData::help), field("name", &GameData::name), field("icon", &GameData::icon),
      field("flowerNum", &GameData::flowerNum), field("cardBgId", &GameData::cardBgId),
      field("haveCardbgList", &GameData::haveCardbgList), field("challengeLevel", &GameData::challengeLevel),
      field("buyGoldPass", &GameData::buyGoldPass), field("todayHelps", &GameData::todayHelps));
};
