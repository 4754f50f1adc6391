// TimeInfo's initial values and its round trip with the nested records.
#include "game/state/time_info.h"

#include <gtest/gtest.h>

#include "game/state/nrbf_serializer.h"

namespace {

// A file whose album had two rows.
struct TwoAlbumRows {
  std::array<bool, 2> pasterReward{true, true};
};

}  // namespace

template <>
struct nrbf::Schema<TwoAlbumRows> {
  static constexpr std::string_view name = "TimeInfo";
  static constexpr auto fields = std::make_tuple(field("pasterReward", &TwoAlbumRows::pasterReward));
};

namespace {

using engine::DateTime;
using engine::DateTimeKind;

TimeInfo changedTimeInfo() {
  TimeInfo t;
  t.harvestTime = 63900000000;
  t.taskDay = 73;
  t.completeMissionNum = 9;
  t.packetLv = 2;
  t.changeCount = 1;
  t.lockPaster = true;
  t.pasterStartDate = DateTime::fromDate(2026, 2, 1, 8, 30, 0);
  t.pasterStartDateStr = "2026-02-01 08:30:00";
  t.pasterReward = {true, false, true, false, true};
  t.bigReward = true;
  t.recoveryStar = 39;
  t.gradePaster = true;
  t.gradeTask = true;
  t.mapIndex = 28;
  t.adsDay = 366;
  t.packTime1 = 63900001234;
  t.packId = 4;
  t.firstVideo = false;
  t.firstPurchase = false;
  t.winStreakTime = 63900005678;
  t.winCount = 7;
  t.welcomeDay = 12;
  t.showpacktime = 5;
  t.packDate = DateTime(637135310450000000, DateTimeKind::Utc);
  t.harvestSpeedDay = 44;
  t.isRate = true;
  t.clubId = "club-7";
  t.sendLifeTime = -9;
  t.speedNum = 3;
  t.videoDay = 200;
  t.videoNum = 2;
  t.passLv = 30;
  t.passExp = 27;
  t.buyGoldPass = true;
  t.passPlayCount = 1;
  t.passFreeClaimList = std::vector<int32_t>{1, 2, 3, 4, 5};
  t.passGoldClaimList = std::vector<int32_t>{};
  t.passFirstOpen = true;
  t.passFirstOpenDay = 31;
  t.startMonth = 12;
  t.treasureData = TreasureData{120, true, std::map<int32_t, int32_t>{{31, 2}, {1, 5}, {22, 1}, {4, 9}}};
  t.CostUnlimitTime = DateTime::fromDate(2026, 3, 14, 9, 59, 0);
  t.CostContinueCount = 1200;
  t.exchangeCodeList = std::vector<std::string>{"SPRING26", "", "GARDEN"};
  t.noAdsPackData = PackCountdown(DateTime::fromDate(2026, 3, 1), 86400);
  t.teamHelpsTime = 73;
  return t;
}

TEST(TimeInfo, InitialValues) {
  TimeInfo t;
  EXPECT_EQ(t.winCount, -1);
  EXPECT_EQ(t.winStreakTime, -1);
  EXPECT_EQ(t.packTime1, -1);
  EXPECT_TRUE(t.firstVideo);
  EXPECT_TRUE(t.firstPurchase);
  EXPECT_EQ(t.clubId, "");
  EXPECT_EQ(t.pasterReward, (std::array<bool, 5>{}));
  EXPECT_EQ(t.pasterStartDateStr, std::nullopt);
  EXPECT_EQ(t.treasureData, std::nullopt);
  EXPECT_EQ(t.passFreeClaimList, std::nullopt);
}

TEST(TimeInfo, RoundTripKeepsEveryField) {
  struct Case {
    const char* what;
    TimeInfo info;
  };
  TimeInfo emptyNested = changedTimeInfo();
  emptyNested.treasureData = TreasureData{};
  emptyNested.treasureData->exchangeDict = std::map<int32_t, int32_t>{};
  emptyNested.exchangeCodeList = std::vector<std::string>{};
  emptyNested.passFreeClaimList = std::vector<int32_t>{};
  emptyNested.pasterStartDateStr.reset();
  const Case cases[] = {{"initial", TimeInfo{}}, {"changed", changedTimeInfo()}, {"empty nested", emptyNested}};
  for (const Case& c : cases) {
    auto decoded = nrbf::deserialize<TimeInfo>(nrbf::serialize(c.info));
    ASSERT_TRUE(decoded.value) << c.what << ": " << decoded.error;
    EXPECT_EQ(*decoded.value, c.info) << c.what;
    EXPECT_TRUE(decoded.problems.empty()) << c.what;
  }
}

TEST(TimeInfo, TwoEmptyClaimListsShareOneItemsArray) {
  TimeInfo t;
  t.passFreeClaimList = std::vector<int32_t>{};
  t.passGoldClaimList = std::vector<int32_t>{};
  auto read = nrbf::readStream(nrbf::serialize(t));
  ASSERT_TRUE(read.graph);
  size_t emptyIntArrays = 0;
  for (const nrbf::Object& o : read.graph->objects) {
    if (o.isArray() && o.element == nrbf::TypeInfo::of(nrbf::PrimitiveType::Int32) && o.values.empty()) ++emptyIntArrays;
  }
  EXPECT_EQ(emptyIntArrays, 1u);
}

TEST(TimeInfo, AShortAlbumFlagArrayReadsTheMissingFlagsAsFalse) {
  auto decoded = nrbf::deserialize<TimeInfo>(nrbf::serialize(TwoAlbumRows{}));
  ASSERT_TRUE(decoded.value) << decoded.error;
  EXPECT_EQ(decoded.value->pasterReward, (std::array<bool, 5>{true, true, false, false, false}));
}

}  // namespace
