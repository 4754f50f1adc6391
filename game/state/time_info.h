/*
 * Defines one plain record and the table that ties its members to their names in the save file.
 * TimeInfo holds values and defaults with no logic of its own, and Schema<TimeInfo> lists the same
 * members in the same order for the serializer. The two are kept in step by hand, so a change to
 * one needs the matching change in the other.
 */
#pragma once
// Every timer stamp, day counter and per-feature progress value that is not in
// GameData; saved whole in "/time_info_data.fun". Fields keep the names and
// order of the file's members. Stamps are whole seconds since 0001-01-01
// (-1: no timer running); days are day-of-year numbers (0: never set).
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/date_time.h"
#include "game/state/nrbf_schema.h"
#include "game/state/pack_countdown.h"
#include "game/state/treasure_data.h"

// The initializers below are what a fresh record starts with, and they are not all zero: some
// stamps and counts start at -1 and some flags at true. Clearing a record therefore means
// assigning TimeInfo{}, not zeroing its members.
class TimeInfo {
 public:
  int64_t harvestTime = 0;
  // A day-of-year number carries no year and drops back to 1 at New Year, so a later day can have
  // the smaller number. Test such days for being equal or different, not for order.
  int32_t taskDay = 0;
  int32_t completeMissionNum = 0;
  int32_t packetLv = 0;
  int32_t changeCount = 0;
  bool lockPaster = false;
  engine::DateTime pasterStartDate;
  // Starts as null, which differs from an empty string; check it before reading the text.
  std::optional<std::string> pasterStartDateStr;
  std::array<bool, 5> pasterReward{};  // one per album row; a short or null array reads as false
  bool bigReward = false;
  int32_t recoveryStar = 0;
  bool gradePaster = false;
  bool gradeTask = false;
  int32_t mapIndex = 0;
  int32_t adsDay = 0;
  int64_t packTime1 = -1;
  int32_t packId = 0;
  // This flag and the next start as true, unlike the other flags here.
  bool firstVideo = true;
  bool firstPurchase = true;
  int64_t winStreakTime = -1;
  // Starts at -1, so a fresh record can be told from a count of 0.
  int32_t winCount = -1;
  int32_t welcomeDay = 0;
  int32_t showpacktime = 0;
  engine::DateTime packDate;
  int32_t harvestSpeedDay = 0;
  bool isRate = false;
  std::optional<std::string> clubId = std::string{};  // null is kept
  int64_t sendLifeTime = 0;
  int32_t speedNum = 0;
  int32_t videoDay = 0;
  int32_t videoNum = 0;
  int32_t passLv = 0;
  int32_t passExp = 0;
  bool buyGoldPass = false;
  int32_t passPlayCount = 0;
  // The claim lists start as null rather than empty, so code must create a list before adding to
  // it. Null and an empty list also compare as unequal.
  std::optional<std::vector<int32_t>> passFreeClaimList;
  std::optional<std::vector<int32_t>> passGoldClaimList;
  bool passFirstOpen = false;
  int32_t passFirstOpenDay = 0;
  int32_t startMonth = 0;
  // Held by value inside the optional, so copying a TimeInfo copies this data too and the copies
  // share nothing.
  std::optional<TreasureData> treasureData;
  engine::DateTime CostUnlimitTime;
  int32_t CostContinueCount = 0;
  std::optional<std::vector<std::string>> exchangeCodeList;
  std::optional<PackCountdown> noAdsPackData;
  int32_t teamHelpsTime = 0;

  // Compares every member, nested records included, so a new member joins the comparison without a
  // change here but its type must have an equality operator.
  bool operator==(const TimeInfo&) const = default;
};

// This specialization has to be seen before any code uses Schema<TimeInfo>, which is why it sits
// beside the class.
template <>
struct nrbf::Schema<TimeInfo> {
  static constexpr std::string_view name = "TimeInfo";
  // Each entry pairs a name as text with a pointer to the member. Renaming a C++ member thus
  // leaves the stored name as it was, while changing the text changes the format. A member left
  // out of this list still compiles, but code that works through the schema does not see it.
  static constexpr auto fields = std::make_tuple(
      field("harvestTime", &TimeInfo::harvestTime), field("taskDay", &TimeInfo::taskDay),
      field("completeMissionNum", &TimeInfo::completeMissionNum), field("packetLv", &TimeInfo::packetLv),
      field("changeCount", &TimeInfo::changeCount), field("lockPaster", &TimeInfo::lockPaster),
      field("pasterStartDate", &TimeInfo::pasterStartDate),
      field("pasterStartDateStr", &TimeInfo::pasterStartDateStr), field("pasterReward", &TimeInfo::pasterReward),
      field("bigReward", &TimeInfo::bigReward), field("recoveryStar", &TimeInfo::recoveryStar),
      field("gradePaster", &TimeInfo::gradePaster), field("gradeTask", &TimeInfo::gradeTask),
      field("mapIndex", &TimeInfo::mapIndex), field("adsDay", &TimeInfo::adsDay),
      field("packTime1", &TimeInfo::packTime1), field("packId", &TimeInfo::packId),
      field("firstVideo", &TimeInfo::firstVideo), field("firstPurchase", &TimeInfo::firstPurchase),
      field("winStreakTime", &TimeInfo::winStreakTime), field("winCount", &TimeInfo::winCount),
      field("welcomeDay", &TimeInfo::welcomeDay), field("showpacktime", &TimeInfo::showpacktime),
      field("packDate", &TimeInfo::packDate), field("harvestSpeedDay", &TimeInfo::harvestSpeedDay),
      field("isRate", &TimeInfo::isRate), field("clubId", &TimeInfo::clubId),
      field("sendLifeTime", &TimeInfo::sendLifeTime), field("speedNum", &TimeInfo::speedNum),
      field("videoDay", &TimeInfo::videoDay), field("videoNum", &TimeInfo::videoNum),
      field("passLv", &TimeInfo::passLv), field("passExp", &TimeInfo::passExp),
      field("buyGoldPass", &TimeInfo::buyGoldPass), field("passPlayCount", &TimeInfo::passPlayCount),
      field("passFreeClaimList", &TimeInfo::passFreeClaimList),
      field("passGoldClaimList", &TimeInfo::passGoldClaimList), field("passFirstOpen", &TimeInfo::passFirstOpen),
      field("passFirstOpenDay", &TimeInfo::passFirstOpenDay), field("startMonth", &TimeInfo::startMonth),
      field("treasureData", &TimeInfo::treasureData), field("CostUnlimitTime", &TimeInfo::CostUnlimitTime),
      field("CostContinueCount", &TimeInfo::CostContinueCount),
      field("exchangeCodeList", &TimeInfo::exchangeCodeList), field("noAdsPackData", &TimeInfo::noAdsPackData),
      field("teamHelpsTime", &TimeInfo::teamHelpsTime));
};
