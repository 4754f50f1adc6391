// TimeInfo's initial values and its round trip with the nested records.
#include "game/state/time_info.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/state/nrbf_serializer.h"
#include "round_trip.h"
#include "support/sample_records.h"

namespace {

// A build from before the win streak, the club and the remove-adverts offer.
struct EarlyTimeInfo {
  // Stands in for TimeInfo with just two members. Neither value is zero, so the test can tell a
  // member that was read from one that was absent.
  int64_t harvestTime = 120;
  int32_t taskDay = 40;
};

// A file whose album had two rows.
struct TwoAlbumRows {
  std::array<bool, 2> pasterReward{true, true};
};

}  // namespace

// The specialisation must stand outside the unnamed namespace, which is why that namespace is
// closed above and opened again below.
template <>
struct nrbf::Schema<EarlyTimeInfo> {
  // The stream carries this name and not the C++ one, so a file written from the small struct is
  // accepted as a TimeInfo.
  static constexpr std::string_view name = "TimeInfo";
  static constexpr auto fields = std::make_tuple(field("harvestTime", &EarlyTimeInfo::harvestTime),
                                                 field("taskDay", &EarlyTimeInfo::taskDay));
};

// Describes one member only, under the same class name, so the resulting file differs from a real
// one in its missing members and in the length of the array.
template <>
struct nrbf::Schema<TwoAlbumRows> {
  static constexpr std::string_view name = "TimeInfo";
  static constexpr auto fields = std::make_tuple(field("pasterReward", &TwoAlbumRows::pasterReward));
};

namespace {

using testing_support::changedTimeInfo;

TEST(TimeInfo, InitialValues) {
  TimeInfo t;
  // The values of -1 and true matter, because a member absent from a file reads as 0 or false
  // instead; a later test relies on this difference.
  EXPECT_EQ(t.winCount, -1);
  EXPECT_EQ(t.winStreakTime, -1);
  EXPECT_EQ(t.packTime1, -1);
  EXPECT_TRUE(t.firstVideo);
  EXPECT_TRUE(t.firstPurchase);
  // The club id starts as empty text, while the optional members below start as null. The two
  // states are distinct in memory and in the file.
  EXPECT_EQ(t.clubId, "");
  EXPECT_EQ(t.pasterReward, (std::array<bool, 5>{}));
  EXPECT_EQ(t.pasterStartDateStr, std::nullopt);
  EXPECT_EQ(t.treasureData, std::nullopt);
  EXPECT_EQ(t.passFreeClaimList, std::nullopt);
}

TEST(TimeInfo, MembersAreWrittenInDeclaredOrderWithTheirTypes) {
  // Reads the generic graph instead of decoding to a TimeInfo, since the names, order and types
  // written to the file are visible only there.
  auto read = nrbf::readStream(nrbf::serialize(TimeInfo{}));
  ASSERT_TRUE(read.graph);
  const nrbf::ClassInfo& cls = *read.graph->objects[read.graph->root].cls;
  EXPECT_EQ(cls.name, "TimeInfo");
  const std::vector<std::string> expected = {
      "harvestTime",       "taskDay",           "completeMissionNum", "packetLv",        "changeCount",
      "lockPaster",        "pasterStartDate",   "pasterStartDateStr", "pasterReward",    "bigReward",
      "recoveryStar",      "gradePaster",       "gradeTask",          "mapIndex",        "adsDay",
      "packTime1",         "packId",            "firstVideo",         "firstPurchase",   "winStreakTime",
      "winCount",          "welcomeDay",        "showpacktime",       "packDate",        "harvestSpeedDay",
      "isRate",            "clubId",            "sendLifeTime",       "speedNum",        "videoDay",
      "videoNum",          "passLv",            "passExp",            "buyGoldPass",     "passPlayCount",
      "passFreeClaimList", "passGoldClaimList", "passFirstOpen",      "passFirstOpenDay", "startMonth",
      "treasureData",      "CostUnlimitTime",   "CostContinueCount",  "exchangeCodeList", "noAdsPackData",
      "teamHelpsTime"};
  // This has to stop the test on failure: the positions found in the expected list are used below
  // as indexes into the types stored in the file.
  ASSERT_EQ(cls.memberNames, expected);
  struct Case {
    const char* member;
    nrbf::TypeInfo type;
  };
  const Case cases[] = {
      {"harvestTime", nrbf::TypeInfo::of(nrbf::PrimitiveType::Int64)},
      {"taskDay", nrbf::TypeInfo::of(nrbf::PrimitiveType::Int32)},
      {"lockPaster", nrbf::TypeInfo::of(nrbf::PrimitiveType::Boolean)},
      {"pasterStartDate", nrbf::TypeInfo::of(nrbf::PrimitiveType::DateTime)},
      {"pasterStartDateStr", nrbf::TypeInfo::string()},
      {"pasterReward", nrbf::TypeInfo::arrayOf(nrbf::PrimitiveType::Boolean)},
      {"sendLifeTime", nrbf::TypeInfo::of(nrbf::PrimitiveType::Int64)},
      {"treasureData", nrbf::TypeInfo::gameClass("TreasureData", std::string(nrbf::GAME_LIBRARY))},
      {"noAdsPackData", nrbf::TypeInfo::gameClass("PackCountdown", std::string(nrbf::GAME_LIBRARY))},
  };
  for (const Case& c : cases) {
    // Turns a member name into its position. For example, taskDay is second in the list and gives
    // index 1. Each name in the cases must also be in the list, or the index would run past the
    // end.
    auto at = std::find(expected.begin(), expected.end(), c.member) - expected.begin();
    EXPECT_EQ(cls.memberTypes[static_cast<size_t>(at)], c.type) << c.member;
  }
}

TEST(TimeInfo, AnOlderFileReadsMissingMembersAsZeroNotTheirInitialValues) {
  // Writes a two-member file and reads it as the full record. Members that the file lacks are
  // zeroed and not given their initial values, so winCount becomes 0 instead of -1 and firstVideo
  // false instead of true.
  auto decoded = nrbf::deserialize<TimeInfo>(nrbf::serialize(EarlyTimeInfo{}));
  ASSERT_TRUE(decoded.value) << decoded.error;
  const TimeInfo& t = *decoded.value;
  EXPECT_EQ(t.harvestTime, 120);
  EXPECT_EQ(t.taskDay, 40);
  EXPECT_EQ(t.winCount, 0);
  EXPECT_EQ(t.winStreakTime, 0);
  EXPECT_EQ(t.packTime1, 0);
  EXPECT_FALSE(t.firstVideo);
  EXPECT_FALSE(t.firstPurchase);
  // Here even the empty text of a new record is not kept: the member comes back as null.
  EXPECT_EQ(t.clubId, std::nullopt) << "absent text reads as null, as .NET leaves it";
  EXPECT_EQ(t.pasterReward, (std::array<bool, 5>{}));
  EXPECT_EQ(t.treasureData, std::nullopt);
  EXPECT_EQ(t.noAdsPackData, std::nullopt);
  EXPECT_EQ(t.exchangeCodeList, std::nullopt);
  EXPECT_EQ(t.CostUnlimitTime, engine::DateTime{});
  EXPECT_EQ(t.teamHelpsTime, 0);
}

TEST(TimeInfo, RoundTripKeepsEveryField) {
  struct Case {
    const char* what;
    TimeInfo info;
  };
  // Covers containers that are present but empty, which must not come back as null. The date text
  // is cleared to null for the opposite reason: it must not come back as empty text.
  TimeInfo emptyNested = changedTimeInfo();
  emptyNested.treasureData = TreasureData{};
  emptyNested.treasureData->exchangeDict = std::map<int32_t, int32_t>{};
  emptyNested.exchangeCodeList = std::vector<std::string>{};
  emptyNested.passFreeClaimList = std::vector<int32_t>{};
  emptyNested.pasterStartDateStr.reset();
  const Case cases[] = {{"initial", TimeInfo{}}, {"changed", changedTimeInfo()}, {"empty nested", emptyNested}};
  for (const Case& c : cases) expectRoundTrip(c.info, c.what);
}

TEST(TimeInfo, TwoEmptyClaimListsShareOneItemsArray) {
  TimeInfo t;
  t.passFreeClaimList = std::vector<int32_t>{};
  t.passGoldClaimList = std::vector<int32_t>{};
  auto read = nrbf::readStream(nrbf::serialize(t));
  ASSERT_TRUE(read.graph);
  size_t emptyIntArrays = 0;
  for (const nrbf::Object& o : read.graph->objects) {
    // Looks for Int32 arrays without elements. Each of the two empty lists refers to an items
    // array, so writing one per list would give a count of 2.
    if (o.isArray() && o.element == nrbf::TypeInfo::of(nrbf::PrimitiveType::Int32) && o.values.empty()) ++emptyIntArrays;
  }
  EXPECT_EQ(emptyIntArrays, 1u);
}

TEST(TimeInfo, AShortAlbumFlagArrayReadsTheMissingFlagsAsFalse) {
  auto decoded = nrbf::deserialize<TimeInfo>(nrbf::serialize(TwoAlbumRows{}));
  ASSERT_TRUE(decoded.value) << decoded.error;
  // The file holds two flags and the field has room for five. The two are copied to the front, and
  // the remaining three are false rather than the whole array being rejected.
  EXPECT_EQ(decoded.value->pasterReward, (std::array<bool, 5>{true, true, false, false, false}));
}

}  // namespace
