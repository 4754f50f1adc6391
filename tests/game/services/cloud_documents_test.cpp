// The cloud copy's documents: the records written in declared order without
// date-times, the album as 60 stickers, dates as text in two forms, and a
// downloaded copy taken only when every document maps and is in range.
#include "game/services/cloud_documents.h"

#include <algorithm>

#include <gtest/gtest.h>

#include "game/state/record_json.h"

namespace {

using CloudDocuments::Json;

PasterGrid numberedAlbum() {
  PasterGrid album = freshAlbum();
  // The counts repeat 0, 1, 2, 3, so neighbouring stickers differ and an album read back shifted
  // or out of order would not compare equal.
  for (int32_t i = 0; i < Album::STICKERS; ++i) pasterAt(album, i).num = i % 4;
  return album;
}

Json sampleNode(int32_t level) {
  GameData data{};
  data.curlevel = level;
  data.coin = 250;
  TimeInfo time{};
  time.mapIndex = 3;
  time.pasterStartDateStr = "2026-03-02T10:00:00";
  return CloudDocuments::node(data, time, numberedAlbum());
}

TEST(CloudDocuments, TheAlbumDocumentHolds60StickersAndReadsBack) {
  const Json node = sampleNode(120);
  const std::string text = node["pasterData"].dump();
  EXPECT_EQ(text.rfind("{\"list\":[{\"kind\":", 0), 0u) << text.substr(0, 40);
  EXPECT_EQ(text.substr(text.size() - 2), "]}");
  EXPECT_EQ(node["pasterData"]["list"].size(), 60u);
  // One closing brace per sticker plus the outer one gives 61, which also shows that a sticker
  // contains no nested object.
  EXPECT_EQ(std::count(text.begin(), text.end(), '}'), 61) << "60 stickers and the list";
  // Cuts off the 9 characters of {"list":[ in front and the 2 of ]} at the end, 11 in all, leaving
  // just the stickers. Sixty of them have 59 separators between them.
  const std::string between = text.substr(9, text.size() - 11);
  size_t separators = 0;
  for (size_t at = between.find("},{"); at != std::string::npos; at = between.find("},{", at + 1)) ++separators;
  EXPECT_EQ(separators, 59u);
  EXPECT_EQ(text.find(' '), std::string::npos);

  // The same node is read back, so writing and reading are checked against each other and not only
  // against the text.
  CloudDocuments::Copy copy = CloudDocuments::read(node);
  ASSERT_TRUE(copy.album) << (copy.notes.empty() ? "" : copy.notes.front());
  EXPECT_EQ(*copy.album, numberedAlbum());
  ASSERT_TRUE(copy.gameData);
  EXPECT_EQ(copy.gameData->curlevel, 120);
  ASSERT_TRUE(copy.timeInfo);
  EXPECT_EQ(copy.timeInfo->mapIndex, 3);
}

TEST(CloudDocuments, TheMapperWritesDeclaredOrderWithoutDatesAndDefaultsMissingMembers) {
  TimeInfo time{};
  // The nested record is optional and must be filled before its map can be set and written.
  time.treasureData.emplace();
  // Keys 2 and 10 tell number order from text order, in which "10" would come before "2".
  time.treasureData->exchangeDict = std::map<int32_t, int32_t>{{2, 5}, {10, 1}};
  const Json json = RecordJson::write(time);
  EXPECT_FALSE(json.contains("pasterStartDate")) << "date-times are not carried";
  EXPECT_FALSE(json.contains("packDate"));
  EXPECT_TRUE(json.contains("pasterStartDateStr"));
  EXPECT_EQ(json["treasureData"]["exchangeDict"], Json({{"2", 5}, {"10", 1}})) << "a map has decimal keys";
  EXPECT_EQ(json.begin().key(), "harvestTime") << "the first member declared";

  TimeInfo back{};
  // A value other than the default, so that a reader which resets missing members would be
  // noticed.
  back.mapIndex = 7;
  std::string error;
  ASSERT_TRUE(RecordJson::read(Json{{"passLv", 4}}, back, error)) << error;
  EXPECT_EQ(back.passLv, 4);
  EXPECT_EQ(back.mapIndex, 7) << "a missing member keeps its value";
  // Text is not converted to a number even when it holds one, and the error names the member that
  // failed.
  EXPECT_FALSE(RecordJson::read(Json{{"passLv", "4"}}, back, error));
  EXPECT_NE(error.find("passLv"), std::string::npos) << error;
  // 4294967296 is 2^32. Cut down to 32 bits it would become 0 and look like a valid value, so it
  // has to be refused instead.
  EXPECT_FALSE(RecordJson::read(Json{{"passLv", 4294967296LL}}, back, error)) << "out of its type's range";
}

TEST(CloudDocuments, AnUntrustedDocumentIsPassedOverWithANote) {
  const struct {
    const char* why;
    std::function<void(Json&)> spoil;
    // What must still be taken after the spoiling. The documents are judged separately: a bad
    // gameData leaves the album usable, and a bad album leaves gameData usable.
    bool gameData, album;
  } cases[] = {
      {"a level of 10^9", [](Json& n) { n["gameData"]["curlevel"] = 1000000000; }, false, true},
      {"a level that is text", [](Json& n) { n["gameData"]["curlevel"] = "300"; }, false, true},
      {"gameData no object", [](Json& n) { n["gameData"] = Json::array(); }, false, true},
      {"59 album cells", [](Json& n) { n["pasterData"]["list"].erase(0); }, true, false},
      {"61 album cells", [](Json& n) { n["pasterData"]["list"].push_back(n["pasterData"]["list"][0]); }, true, false},
      {"a negative sticker count", [](Json& n) { n["pasterData"]["list"][5]["num"] = -3; }, true, false},
  };
  for (const auto& c : cases) {
    // Each case starts from a fresh valid node, so a refusal comes from that case's one change.
    // Level 300 itself is accepted, as the album cases show.
    Json node = sampleNode(300);
    c.spoil(node);
    CloudDocuments::Copy copy = CloudDocuments::read(node);
    EXPECT_EQ(copy.gameData.has_value(), c.gameData) << c.why;
    EXPECT_EQ(copy.album.has_value(), c.album) << c.why;
    EXPECT_FALSE(copy.notes.empty()) << c.why;
  }
}

TEST(CloudDocuments, DatesAreWrittenInOneFormAndReadInTwo) {
  const engine::DateTime date = engine::DateTime::fromDate(2026, 3, 2, 15, 4, 5);
  EXPECT_EQ(CloudDocuments::dateText(date), "2026-03-02T15:04:05");
  // The empty results are texts that must be refused. In the 12-hour form 12 AM is hour 0, 12 PM
  // is hour 12 and 13 PM does not exist. February 30 is refused, not rolled over into March.
  const struct {
    const char* text;
    std::optional<engine::DateTime> expected;
  } cases[] = {
      {"2026-03-02T15:04:05", date},
      {"3/2/2026 3:04:05 PM", date},
      {"03/02/2026 03:04:05 PM", date},
      {"3/2/2026 12:00:00 AM", engine::DateTime::fromDate(2026, 3, 2, 0, 0, 0)},
      {"3/2/2026 12:00:00 PM", engine::DateTime::fromDate(2026, 3, 2, 12, 0, 0)},
      {"2/30/2026 1:00:00 AM", std::nullopt},
      {"2026-13-01T00:00:00", std::nullopt},
      {"3/2/2026 13:00:00 PM", std::nullopt},
      {"02.03.2026 15:04:05", std::nullopt},
      {"", std::nullopt},
  };
  for (const auto& c : cases) {
    std::optional<engine::DateTime> parsed = CloudDocuments::parseDateText(c.text);
    // Has to stop the test on a mismatch, because the expected value is dereferenced below
    // whenever parsing succeeded.
    ASSERT_EQ(parsed.has_value(), c.expected.has_value()) << c.text;
    if (parsed) {
      EXPECT_EQ(CloudDocuments::dateText(*parsed), CloudDocuments::dateText(*c.expected)) << c.text;
    }
  }
}

TEST(CloudDocuments, AdoptedTimersKeepTheDevicesDatesAndDiscountWindow) {
  TimeInfo device{};
  device.pasterStartDate = engine::DateTime::fromDate(2026, 1, 1, 0, 0, 0);
  device.packDate = engine::DateTime::fromDate(2026, 2, 2, 0, 0, 0);
  device.CostUnlimitTime = engine::DateTime::fromDate(2026, 2, 3, 0, 0, 0);
  // The device's 4 and the cloud's 1 differ, so the result shows whose count was kept.
  device.CostContinueCount = 4;
  TimeInfo cloud{};
  cloud.mapIndex = 9;
  cloud.CostContinueCount = 1;
  // The start date travels as text, since date-times are not carried in the documents. The slash
  // form is used here, and adopted() turns it back into pasterStartDate.
  cloud.pasterStartDateStr = "2/14/2026 9:30:00 AM";
  TimeInfo out = CloudDocuments::adopted(cloud, device);
  EXPECT_EQ(out.mapIndex, 9);
  EXPECT_EQ(CloudDocuments::dateText(out.pasterStartDate), "2026-02-14T09:30:00");
  EXPECT_EQ(out.packDate.ticks(), device.packDate.ticks());
  EXPECT_EQ(out.CostUnlimitTime.ticks(), device.CostUnlimitTime.ticks());
  EXPECT_EQ(out.CostContinueCount, 4);
  // With text that cannot be parsed, the adopted record falls back to the device's own start date,
  // January 1, and not to an empty date.
  cloud.pasterStartDateStr = "no date";
  EXPECT_EQ(CloudDocuments::adopted(cloud, device).pasterStartDate.ticks(), device.pasterStartDate.ticks());
}

}  // namespace
