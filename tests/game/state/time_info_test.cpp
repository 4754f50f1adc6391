// TimeInfo's initial values and its round trip with the nested records.
#include "game/state/time_info.h"

#include <gtest/gtest.h>

#include "game/state/nrbf_serializer.h"
#include "round_trip.h"
#include "support/sample_records.h"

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

using testing_support::changedTimeInfo;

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
