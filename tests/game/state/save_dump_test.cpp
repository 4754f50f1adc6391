// `--dump-save`: save files printed as JSON in stream order.
#include "game/state/save_dump.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game/state/game_data.h"
#include "game/state/nrbf_serializer.h"
#include "game/state/time_info.h"
#include "hex.h"
#include "state_fixture.h"

namespace {

using SaveDump = StateTest;

// Holds the exit code and the text of both streams, so a test can check the result and show the
// error text when it fails.
struct Dumped {
  int code;
  std::string out, err;
};

Dumped dump(const std::string& file) {
  std::ostringstream out, err;
  int code = dumpSaveFile(file, out, err);
  return {code, out.str(), err.str()};
}

// The temporary stream is destroyed at the end of the statement, so the bytes are flushed and the
// file closed before the dump opens it. Binary mode keeps the bytes exactly as given.
void writeFile(const std::string& path, const std::string& bytes) { std::ofstream(path, std::ios::binary) << bytes; }

TEST_F(SaveDump, PrintsTheMembersInStreamOrder) {
  GameData g;
  g.name = "Rosa";
  g.haveCardbgList = std::vector<int32_t>{0, 2};
  writeFile(path("/game_data.fun"), nrbf::serialize(g));
  Dumped d = dump(path("/game_data.fun"));
  ASSERT_EQ(d.code, 0) << d.err;
  // ordered_json keeps keys in the order they were printed; the plain json type would sort them
  // and hide a wrong member order.
  auto json = nlohmann::ordered_json::parse(d.out);
  EXPECT_EQ(json["$type"], "GameData");
  EXPECT_EQ(json.begin().key(), "$type");
  EXPECT_EQ(std::next(json.begin()).key(), "curlevel");
  EXPECT_EQ(json.back(), 0);  // todayHelps, the last member
  EXPECT_EQ(json["name"], "Rosa");
  EXPECT_EQ(json["haveCardbgList"]["$type"], "System.Collections.Generic.List`1[System.Int32]");
  // A list is printed as its stored parts, not as a plain sequence. The two elements 0 and 2 sit
  // in an array of capacity four, so two zeros of padding follow and only _size tells how many
  // entries count.
  EXPECT_EQ(json["haveCardbgList"]["_items"], (nlohmann::ordered_json{0, 2, 0, 0}));
  EXPECT_EQ(json["haveCardbgList"]["_size"], 2);
}

TEST_F(SaveDump, PrintsDatesSharedObjectsAndGrids) {
  TimeInfo t;
  t.packDate = engine::DateTime::fromDate(2026, 5, 4, 3, 2, 1);
  t.passFreeClaimList = std::vector<int32_t>{};
  t.passGoldClaimList = std::vector<int32_t>{};
  writeFile(path("/time_info_data.fun"), nrbf::serialize(t));
  Dumped d = dump(path("/time_info_data.fun"));
  ASSERT_EQ(d.code, 0) << d.err;
  auto json = nlohmann::ordered_json::parse(d.out);
  EXPECT_EQ(json["packDate"], "2026-05-04 03:02:01 local");
  EXPECT_EQ(json["pasterReward"], (nlohmann::ordered_json{false, false, false, false, false}));
  EXPECT_EQ(json["passFreeClaimList"]["_items"], nlohmann::ordered_json::array());
  // Both empty lists point to the same items array. It is printed in full at its first use, under
  // passFreeClaimList, and as a reference at the second.
  EXPECT_TRUE(json["passGoldClaimList"]["_items"].contains("$ref"));
}

TEST_F(SaveDump, ACycleIsPrintedAsAReference) {
  // The stream holds one object whose member self refers back to that object. Expanding it in
  // place would never end, so the dump has to print the object's id instead.
  std::string bytes = fromHex("00 01 00 00 00 FF FF FF FF 01 00 00 00 00 00 00 00 0C 02 00 00 00") + lps("L") +
                      fromHex("05 01 00 00 00") + lps("Loop") + fromHex("01 00 00 00") + lps("self") + fromHex("04") +
                      lps("Loop") + fromHex("02 00 00 00 02 00 00 00 09 01 00 00 00 0B");
  writeFile(path("/loop.fun"), bytes);
  Dumped d = dump(path("/loop.fun"));
  ASSERT_EQ(d.code, 0) << d.err;
  EXPECT_EQ(nlohmann::ordered_json::parse(d.out)["self"]["$ref"], 1);
}

TEST_F(SaveDump, UnreadableFilesFailWithAMessage) {
  writeFile(path("/bad.fun"), "garbage");
  Dumped bad = dump(path("/bad.fun"));
  EXPECT_EQ(bad.code, 1);
  EXPECT_NE(bad.err.find("not an MS-NRBF stream"), std::string::npos) << bad.err;
  Dumped missing = dump(path("/none.fun"));
  EXPECT_EQ(missing.code, 1);
  EXPECT_NE(missing.err.find("cannot open"), std::string::npos);
  // A folder exists but cannot be dumped, so it gets its own message rather than the one for a
  // missing file.
  Dumped folder = dump(dir());
  EXPECT_EQ(folder.code, 1);
  EXPECT_NE(folder.err.find(dir() + " is a folder"), std::string::npos) << folder.err;
}

}  // namespace
