// GameData's members, their order and initial values, and its round trip.
#include "game/state/game_data.h"

#include <gtest/gtest.h>

#include "game/state/nrbf_serializer.h"
#include "game/state/pack_countdown.h"
#include "game/state/record_ranges.h"
#include "hex.h"
#include "round_trip.h"
#include "support/sample_records.h"

namespace {

// A build from before `challengeLevel`, `todayHelps` and `haveCardbgList` existed.
struct OlderGameData {
  // These values differ from GameData's initial 1, 0 and empty name, so a value that was read
  // cannot be mistaken for a default.
  int32_t curlevel = 57;
  int32_t coin = 1234;
  std::string name = "Old";
};

}  // namespace

// A specialization must stand in a namespace that encloses nrbf, which the unnamed one does not;
// that is why the unnamed namespace is closed before it and opened again after it.
template <>
struct nrbf::Schema<OlderGameData> {
  // The stream carries the name GameData and not the C++ type's name, so it looks like a save of
  // the same class with fewer members.
  static constexpr std::string_view name = "GameData";
  static constexpr auto fields = std::make_tuple(field("curlevel", &OlderGameData::curlevel),
                                                 field("coin", &OlderGameData::coin),
                                                 field("name", &OlderGameData::name));
};

namespace {

using testing_support::changedGameData;

TEST(GameData, InitialValues) {
  GameData g;
  EXPECT_EQ(g.curlevel, 1);
  EXPECT_EQ(g.coin, 0);
  EXPECT_EQ(g.life, 0);
  EXPECT_EQ(g.tool_add3, 1);
  EXPECT_EQ(g.tool_remove3, 1);
  EXPECT_EQ(g.tool_bringWild, 1);
  EXPECT_EQ(g.level_chest, 10);
  EXPECT_EQ(g.spin_trick, 1);
  EXPECT_EQ(g.championLevel, 1);
  EXPECT_EQ(g.challengeLevel, 1);
  // The name starts as an empty string, which is not the same as null.
  EXPECT_EQ(g.name, "");
  EXPECT_EQ(g.haveCardbgList, std::vector<int32_t>{});
}

TEST(GameData, EveryOtherFieldStartsAtZero) {
  GameData g;
  const int32_t zeroCounts[] = {g.stars,     g.tool_back, g.tool_wild, g.tool_add5, g.help,
                                g.icon,      g.flowerNum, g.cardBgId,  g.todayHelps};
  for (int32_t v : zeroCounts) EXPECT_EQ(v, 0);
  const bool offFlags[] = {g.freeUndo, g.freeWild, g.freeAdd5, g.removeAds, g.buyGoldPass};
  for (bool v : offFlags) EXPECT_FALSE(v);
}

TEST(GameData, MembersAreWrittenInDeclaredOrder) {
  auto read = nrbf::readStream(nrbf::serialize(GameData{}));
  ASSERT_TRUE(read.graph);
  // The names are taken from the class description in the parsed stream and not from the schema,
  // so this checks what was really written.
  const auto& names = read.graph->objects[read.graph->root].cls->memberNames;
  const std::vector<std::string> expected = {
      "curlevel",    "coin",         "stars",          "life",        "tool_back",     "tool_wild",
      "tool_add5",   "tool_add3",    "tool_remove3",   "tool_bringWild", "level_chest", "spin_trick",
      "championLevel", "freeUndo",   "freeWild",       "freeAdd5",    "removeAds",     "help",
      "name",        "icon",         "flowerNum",      "cardBgId",    "haveCardbgList", "challengeLevel",
      "buyGoldPass", "todayHelps"};
  EXPECT_EQ(names, expected);
}

TEST(GameData, RoundTripKeepsEveryField) {
  struct Case {
    const char* what;
    GameData data;
  };
  // Each variant starts from a record with changed fields and alters one thing, so a failure
  // points to that one thing.
  GameData emptyList = changedGameData();
  emptyList.haveCardbgList = std::vector<int32_t>{};
  GameData nullList = changedGameData();
  // A null list must come back as null and not as the empty list of the case before.
  nullList.haveCardbgList.reset();
  GameData manyCards = changedGameData();
  // A .NET list that doubles its array from 4 needs 64 slots for 37 items, so the item count and
  // the array length are different numbers.
  manyCards.haveCardbgList = std::vector<int32_t>(37, 4);
  GameData debt = changedGameData();
  // Decoding must keep the sign and the amount; bringing values into range is a separate step done
  // by repairRanges.
  debt.coin = -5;
  GameData nullName = changedGameData();
  nullName.name.reset();
  const Case cases[] = {{"initial", GameData{}},   {"changed", changedGameData()},
                        {"empty list", emptyList}, {"null list", nullList},
                        {"list past its capacity", manyCards}, {"negative coins", debt},
                        {"null name", nullName}};
  for (const Case& c : cases) expectRoundTrip(c.data, c.what);
}

TEST(GameData, AnOlderFileReadsMissingMembersAsZero) {
  auto decoded = nrbf::deserialize<GameData>(nrbf::serialize(OlderGameData{}));
  ASSERT_TRUE(decoded.value) << decoded.error;
  GameData& g = *decoded.value;
  EXPECT_EQ(g.curlevel, 57);
  EXPECT_EQ(g.coin, 1234);
  EXPECT_EQ(g.name, "Old");
  // Absent members are zero, not the initial values: .NET does not run initialisers on read.
  EXPECT_EQ(g.challengeLevel, 0);
  EXPECT_EQ(g.tool_add3, 0);
  EXPECT_EQ(g.todayHelps, 0);
  EXPECT_EQ(g.haveCardbgList, std::nullopt);
  // A null list is created with the single entry 0, whereas a new GameData starts with an empty
  // list.
  EXPECT_EQ(g.ensureCardBgList(), std::vector<int32_t>{0});
}

TEST(GameData, EnsureCardBgListKeepsAnExistingList) {
  GameData g;
  g.haveCardbgList = std::vector<int32_t>{2, 4};
  // The call returns a reference to the stored list, so the push lands in the record. Nothing is
  // added to a list that already exists, not even the 0 that a null one gets.
  g.ensureCardBgList().push_back(6);
  EXPECT_EQ(g.haveCardbgList, (std::vector<int32_t>{2, 4, 6}));
}

TEST(GameData, AMemberOfTheWrongTypeReadsAsZeroIsReportedAndComesBackIntoRange) {
  auto bytes = nrbf::serialize(OlderGameData{});
  // Turn the Int32 member type of "curlevel" into Int64 and widen its value.
  auto read = nrbf::readStream(bytes);
  ASSERT_TRUE(read.graph);
  nrbf::Graph g = *read.graph;
  // Copying the graph still shares the class description through its pointer, so the description
  // is copied, changed and then swapped in.
  auto cls = std::make_shared<nrbf::ClassInfo>(*g.objects[g.root].cls);
  cls->memberTypes[0] = nrbf::TypeInfo::of(nrbf::PrimitiveType::Int64);
  g.objects[g.root].cls = cls;
  // The type and the value at index 0 must change together, because the declared type decides how
  // many bytes the value takes. Index 0 is "curlevel", the first field of the older schema.
  g.objects[g.root].values[0] = nrbf::Value::primitiveBits(nrbf::PrimitiveType::Int64, 57);
  auto decoded = nrbf::deserialize<GameData>(nrbf::writeStream(g));
  ASSERT_TRUE(decoded.value);
  // The neighbour still reads correctly, so the reader stepped over the wider value and did not
  // lose its place.
  EXPECT_EQ(decoded.value->coin, 1234);
  // Only the wrong type is reported. The many members that the older record lacks are read as zero
  // without a message.
  ASSERT_EQ(decoded.problems.size(), 1u);
  EXPECT_NE(decoded.problems[0].find("curlevel"), std::string::npos);
  // A zero level would leave every level unplayable: the load brings it back to the first.
  auto repairs = repairRanges(*decoded.value);
  EXPECT_EQ(decoded.value->curlevel, 1);
  ASSERT_FALSE(repairs.empty());
  // The mismatched member was read as 0, not 57, and the repair raises it to the lower limit. Only
  // the first entry is compared, since other members that were read as zero may be repaired as
  // well.
  EXPECT_EQ(repairs[0], "curlevel 0 is outside 1..2400; set to 1");
}

TEST(PackCountdown, BytesEqualTheHandCheckedStream) {
  PackCountdown countdown(engine::DateTime(637135310450000000, engine::DateTimeKind::Local), 600);
  // The expected bytes are put together by hand and not by the serializer, so they catch a mistake
  // that writer and reader share, which a round trip would let pass.
  std::string expected = fromHex("00 01 00 00 00 FF FF FF FF 01 00 00 00 00 00 00 00") +
                         fromHex("0C 02 00 00 00") + lps(nrbf::GAME_LIBRARY) + fromHex("05 01 00 00 00") +
                         lps("PackCountdown") + fromHex("02 00 00 00") + lps("dateTime") + lps("continueTime") +
                         fromHex("00 00 0D 08 02 00 00 00") + fromHex("80 00 3B 6D 30 8F D7 88") +
                         fromHex("58 02 00 00") + fromHex("0B");
  // Both sides are compared as hex text, so a mismatch prints readable bytes.
  EXPECT_EQ(toHex(nrbf::serialize(countdown)), toHex(expected));
}

}  // namespace
