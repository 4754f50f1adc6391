// The content checker: freshly generated content passes, and a broken cover
// list, a missing file, an unknown reward, a rating outside its band or two
// neighbours of one family are each reported against the file; the build's
// manifest tells it which levels are hand-made.
#include "tools/levelgen/content_check.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/temp_assets.h"
#include "tools/levelgen/generation.h"
#include "tools/levelgen/level_file.h"
#include "tools/levelgen/level_manifest.h"
#include "tools/levelgen/map_lists.h"

namespace {

namespace fs = std::filesystem;

// Matches by substring, so a test can give just the telling part of a message and leave out the
// folder in front of it. An empty report matches nothing.
bool mentions(const std::vector<std::string>& lines, const std::string& part) {
  for (const std::string& l : lines)
    if (l.find(part) != std::string::npos) return true;
  return false;
}

class ContentCheck : public ::testing::Test {
 protected:
  void SetUp() override {
    for (int n = 1; n <= 12; ++n) {
      const std::string name = "map" + std::to_string(n) + ".json";
      folder.write("hand/" + name, *readTextFile(std::string(PG_SOURCE_ASSETS) + "/levels/" + name));
      // The generator writes no file for a number it finds in hand/, so the test puts the twelve
      // levels into out/Maps itself, as the build does. Without these copies they would be absent
      // from the checked folder.
      folder.write("out/Maps/" + name, *readTextFile(std::string(PG_SOURCE_ASSETS) + "/levels/" + name));
    }
    GenerateOptions g;
    g.outDir = out();
    g.handDir = folder.root() + "/hand";
    // With twelve hand-made levels this leaves exactly two generated ones, 13 and 14. They are
    // neighbours, which the family test relies on.
    g.lastLevel = 14;
    g.lastChallenge = 1;
    g.threads = 2;
    g.effort.deals = 60;
    const GenerationResult result = generateContent(g);
    // A fatal failure here makes GoogleTest skip the test body, so no test goes on to judge
    // half-made content.
    ASSERT_TRUE(result.errors.empty());
    writeTextFile(folder.root() + "/summary.json", summaryText(result));
  }
  std::string out() const { return folder.root() + "/out"; }
  // Generates levels 1 to 14 and one challenge again, from the hand-made files in hand/.
  void regenerate() {
    // These options must match those in SetUp, or the result would differ for reasons the test
    // does not intend. summary.json is not written again, so later checks still read the one from
    // SetUp.
    GenerateOptions g;
    g.outDir = out();
    g.handDir = folder.root() + "/hand";
    g.lastLevel = 14;
    g.lastChallenge = 1;
    g.threads = 2;
    g.effort.deals = 60;
    ASSERT_TRUE(generateContent(g).errors.empty());
  }
  // `withHand`: also name the hand-made folder, as the manifest already does.
  CheckReport check(bool withHand = true) const {
    CheckOptions o;
    o.dir = out();
    // When this is left out, the manifest in the output folder is the only thing that says which
    // levels are hand-made.
    if (withHand) o.handDir = folder.root() + "/hand";
    o.summary = folder.root() + "/summary.json";
    o.lastLevel = 14;
    o.lastChallenge = 1;
    o.threads = 2;
    return checkContent(o);
  }
  TempAssets folder;
};

TEST_F(ContentCheck, FreshContentPasses) {
  const CheckReport r = check();
  // The streamed text is evaluated only when the expectation fails, so front() is never called on
  // an empty list.
  EXPECT_TRUE(r.malformed.empty()) << r.malformed.front();
  EXPECT_TRUE(r.faults.empty()) << r.faults.front();
  EXPECT_EQ(r.filesChecked, 14 + 1 + 16 + 1 + 1) << "levels, a challenge, the lists, the summary, the manifest";
  EXPECT_TRUE(check(false).faults.empty()) << "the manifest names the hand-made levels";
}

TEST_F(ContentCheck, AGeneratedLevelReplacedByAHandMadeOneAndBackPassesWithoutBeingNamed) {
  // A small hand-made level 14, which a generated level could never be.
  MapData small = *readMapDataFile(folder.root() + "/hand/map1.json").value;
  // The copy comes from level 1, so its number is changed to agree with the file name it gets.
  small.level = 14;
  folder.write("hand/map14.json", levelFileText(small));
  // With map14.json now in hand/, this run records level 14 as hand-made in the manifest.
  regenerate();
  folder.write("out/Maps/map14.json", levelFileText(small));  // the build copies it in
  CheckReport r = check(false);
  EXPECT_TRUE(r.faults.empty()) << r.faults.front();
  fs::remove(folder.root() + "/hand/map14.json");
  // The hand-made source is gone, so this run has to overwrite the small file left in out/Maps and
  // list 14 as generated again.
  regenerate();
  EXPECT_GE(readMapDataFile(out() + "/Maps/map14.json").value->gameCardList.size(), 20u) << "generated again";
  r = check(false);
  EXPECT_TRUE(r.faults.empty()) << r.faults.front();
  // Without the manifest the small file would be held to a generated level's rules.
  folder.write("out/Maps/map14.json", levelFileText(small));
  // The manifest now counts 14 as generated, so the eight cards of the small level fall below the
  // minimum of 20.
  EXPECT_TRUE(mentions(check(false).faults, "map14.json: 8 tableau cards, not 20 to 46"));
}

TEST_F(ContentCheck, TwoNeighboursOfOneFamilyAreRefused) {
  const std::string path = out() + "/" + LEVEL_MANIFEST;
  auto doc = nlohmann::json::parse(*readTextFile(path));
  // The array counts from zero, so level n sits at index n - 1. Setting both entries forces the
  // clash whatever families the run picked.
  doc["mapFamilies"][12] = "bricks";  // levels 13 and 14
  doc["mapFamilies"][13] = "bricks";
  writeTextFile(path, doc.dump());
  EXPECT_TRUE(mentions(check().faults, path + ": levels 13 and 14 share the family bricks"));
  fs::remove(path);
  EXPECT_TRUE(mentions(check().faults, path + ": missing"));
  // This is valid JSON of the wrong shape, so it is reported as malformed, while an absent
  // manifest is an ordinary fault.
  writeTextFile(path, "{\"handMade\": 3}");
  EXPECT_TRUE(mentions(check().malformed, path + ": not a manifest written by levelgen generate"));
}

TEST(LevelManifest, OnlyHandMadeNeighboursMayShareALook) {
  LevelManifest m;
  // Levels 1 and 2 share the hand-made mark and 6 and 7 share an empty name, and neither pair is
  // reported. Only the two suns at 4 and 5 are.
  m.mapFamilies = {HAND_MADE_FAMILY, HAND_MADE_FAMILY, "heart", "sun", "sun", "", ""};
  m.challengeFamilies = {"leaf", "leaf"};
  EXPECT_EQ(neighbourFaults(m),
            (std::vector<std::string>{"levels 4 and 5 share the family sun", "challenges 1 and 2 share the family leaf"}));
}

TEST_F(ContentCheck, ABrokenCoverListIsReportedAgainstItsFile) {
  const std::string path = out() + "/Maps/map13.json";
  MapData map = *readMapDataFile(path).value;
  // Only the lists are emptied. The cards keep their positions, so they still overlap and the
  // lists no longer agree with the picture.
  for (CardData& d : map.gameCardList) d.preCardList.clear();
  writeTextFile(path, levelFileText(map));
  const CheckReport r = check();
  EXPECT_TRUE(mentions(r.faults, path + ": card 0 lists [] but is covered by")) << r.faults.size();
}

TEST_F(ContentCheck, AMissingLevelAndAMalformedListAreReported) {
  fs::remove(out() + "/Maps/map14.json");
  // The text parses as JSON but "list" is a number, so it lands in malformed, while the absent
  // level lands in faults.
  writeTextFile(out() + "/data/lv_da_21_50.json", "{\"list\": 3}");
  const CheckReport r = check();
  EXPECT_TRUE(mentions(r.faults, "map14.json: missing"));
  EXPECT_TRUE(mentions(r.malformed, "lv_da_21_50.json: list is not an array"));
}

TEST_F(ContentCheck, AWrongRewardOrAMissingChestIsAFault) {
  const std::string path = out() + "/data/lv_da_1_20.json";
  LvDataList list = *parseLvDataList(*readTextFile(path), path).value;
  // Buttons are counted from zero in the message too, so index 3 is reported as button 3.
  list.list[3].rewardType = 42;
  list.list.back().rewardType = 0;
  writeTextFile(path, mapListText(list));
  const CheckReport r = check();
  EXPECT_TRUE(mentions(r.faults, "button 3 has reward type 42"));
  EXPECT_TRUE(mentions(r.faults, "the last button has no scene chest"));
}

TEST_F(ContentCheck, ARatingOutsideItsBandIsAFault) {
  const std::string path = folder.root() + "/summary.json";
  auto doc = nlohmann::json::parse(*readTextFile(path));
  // One low value must raise two separate faults: below the lowest rate allowed at all, and
  // outside the band for this level.
  doc["levels"][12]["winRate"] = 0.05;  // level 13
  writeTextFile(path, doc.dump());
  const CheckReport r = check();
  EXPECT_TRUE(mentions(r.faults, "level 13 is rated below the lowest win rate"));
  EXPECT_TRUE(mentions(r.faults, "level 13 is rated outside its band"));
}

}  // namespace
