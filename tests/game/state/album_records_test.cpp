// The missions' and the album's save records: the mission list keeps the
// standard list's capacity and version, the repairs bring a damaged list or
// album back into what the game can use, and the album's JSON form for the
// cloud copy takes only the 60 stickers, once each.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "game/state/nrbf_serializer.h"
#include "game/state/paster.h"
#include "game/state/record_ranges.h"
#include "game/state/task.h"

namespace {

// The percent is computed by taskPercent from the same done and target, so a mission built here is
// consistent and the repair finds nothing to change until a test damages it. The defaults give a
// mission of 0 out of 5.
Task mission(int32_t kind, int32_t target = 5, int32_t done = 0) {
  return Task{kind, false, 0, target, done, taskPercent(done, target), false};
}

// The smallest list the repair accepts unchanged: exactly three entries, of kinds it allows. The
// three Add calls leave the version at 3, which the file test below counts on.
TaskList threeMissions() {
  TaskList list;
  for (int32_t kind : {1, 8, 13}) list.Add(mission(kind));
  return list;
}

// Capacity goes from 0 to 4 on the first Add and doubles to 8 when the fifth entry no longer fits.
// The version rises by one for each Add and each Clear, so five adds and a clear give 6.
TEST(TaskList, GrowsAndCountsChangesAsTheStandardListDoes) {
  TaskList list;
  EXPECT_EQ(list.capacity(), 0);
  list.Add(mission(1));
  EXPECT_EQ(list.capacity(), 4);
  for (int32_t kind : {2, 3, 4}) list.Add(mission(kind));
  EXPECT_EQ(list.capacity(), 4);
  list.Add(mission(5));
  EXPECT_EQ(list.capacity(), 8);
  EXPECT_EQ(list.version(), 5);
  list.Clear();
  EXPECT_EQ(list.capacity(), 8) << "a cleared list keeps its items array";
  EXPECT_EQ(list.version(), 6);
  EXPECT_TRUE(list.empty());
}

// Version and capacity must come from the stream, since rebuilding the list by adding its entries
// would give version 3. Here three adds, a clear and three more adds make 7, and the two direct
// writes to an entry do not raise it.
TEST(TaskList, KeepsItsCapacityAndVersionThroughTheFile) {
  TaskList list = threeMissions();
  list.Clear();
  for (int32_t kind : {2, 7, 9}) list.Add(mission(kind, 9, 7));
  list[1].completeNum = 14;  // changed in place, as the missions are counted
  list[1].percent = taskPercent(14, 9);
  auto decoded = nrbf::deserialize<TaskList>(nrbf::serialize(list));
  ASSERT_TRUE(decoded.value) << decoded.error;
  EXPECT_EQ(*decoded.value, list);
  EXPECT_EQ(decoded.value->version(), 7);
  EXPECT_EQ(decoded.value->capacity(), 4);
  EXPECT_FLOAT_EQ((*decoded.value)[0].percent, 7.0f / 9.0f);
}

// One kind of damage applied to a list that was valid before it, and which of the repair's two
// outcomes should follow.
struct MissionCase {
  const char* what;
  std::function<void(TaskList&)> damage;
  bool freshMissions;  // the list is emptied, for three fresh ones
};

// A wrong number of missions, an unknown kind or a target below 1 empties the list. A bad count or
// percent only costs the mission that value, which is corrected while the list stays filled.
TEST(TaskListRepair, AnUnusableListMakesWayForFreshMissions) {
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const MissionCase cases[] = {
      {"two missions",
       [](TaskList& l) {
         l.Clear();
         l.Add(mission(1));
         l.Add(mission(2));
       },
       true},
      {"four missions", [](TaskList& l) { l.Add(mission(3)); }, true},
      {"kind 6, never offered", [](TaskList& l) { l[1].id = 6; }, true},
      {"a null entry (kind 0)", [](TaskList& l) { l[2] = Task{}; }, true},
      {"kind 14", [](TaskList& l) { l[0].id = 14; }, true},
      {"target 0", [](TaskList& l) { l[1].targetNum = 0; }, true},
      {"target below 0", [](TaskList& l) { l[2].targetNum = -3; }, true},
      {"a count below 0", [](TaskList& l) { l[0].completeNum = -4; }, false},
      {"a share that is not a number", [nan](TaskList& l) { l[1].percent = nan; }, false},
      {"a share that does not match", [](TaskList& l) { l[2].percent = 1; }, false},
  };
  for (const MissionCase& c : cases) {
    SCOPED_TRACE(c.what);
    TaskList list = threeMissions();
    c.damage(list);
    const std::vector<std::string> notes = repairRanges(list);
    // Each case does a single kind of damage, and the repair reports it in one note, also when it
    // discards all the missions.
    EXPECT_EQ(notes.size(), 1u);
    EXPECT_EQ(list.empty(), c.freshMissions);
    for (const Task& t : list) {
      EXPECT_GE(t.completeNum, 0);
      // Exact float equality is fine because both sides come from the same function. It also
      // catches a NaN that stayed behind, as NaN never compares equal.
      EXPECT_EQ(t.percent, taskPercent(t.completeNum, t.targetNum));
    }
    // A second pass must be silent, otherwise the same record would be reported again after it had
    // been mended.
    EXPECT_TRUE(repairRanges(list).empty()) << "nothing more to mend";
  }
  TaskList valid = threeMissions();
  EXPECT_TRUE(repairRanges(valid).empty());
  // An empty list is valid although a list of two is not, and the emptied lists above depend on
  // that to pass their second repair.
  TaskList none;
  EXPECT_TRUE(repairRanges(none).empty()) << "no missions yet is no damage";
}

// One kind of damage to a single sticker. Its page, place and rarity must come back in every case,
// so only the expected number of copies varies.
struct AlbumCase {
  const char* what;
  std::function<void(PasterGrid&)> damage;
  int32_t num;  // what the damaged sticker (page 3, place 11) holds after the repair
};

// Kind, id and level are restored from the cell's position in the grid: cell [2][11] is page 3,
// place 11, rarity 5. Only the number of copies is the player's, and it is clamped to 0..9999.
TEST(AlbumRepair, EveryStickerTakesItsPlaceAndAHeldCount) {
  const AlbumCase cases[] = {
      {"another page", [](PasterGrid& a) { a[2][11].kind = 5; }, 2},
      {"another place", [](PasterGrid& a) { a[2][11].id = 0; }, 2},
      {"another rarity", [](PasterGrid& a) { a[2][11].level = 1; }, 2},
      {"copies below 0", [](PasterGrid& a) { a[2][11].num = -1; }, 0},
      {"copies beyond 9999", [](PasterGrid& a) { a[2][11].num = 123456; }, 9999},
      {"a null cell", [](PasterGrid& a) { a[2][11] = Paster{}; }, 0},
  };
  for (const AlbumCase& c : cases) {
    SCOPED_TRACE(c.what);
    PasterGrid album = freshAlbum();
    // Starting from 2 copies shows that mending the identity keeps the count. The null cell
    // replaces the whole sticker, count included, so it ends at 0.
    album[2][11].num = 2;
    c.damage(album);
    EXPECT_FALSE(repairRanges(album).empty());
    EXPECT_EQ(album[2][11], (Paster{3, 11, 5, c.num}));
    EXPECT_TRUE(repairRanges(album).empty());
  }
}

// A stream that is well formed but holds four pages must be refused as a wrong root rather than
// read as a partly filled album. The full grid then makes the same trip and comes back equal.
TEST(AlbumFile, AGridOfAnotherShapeIsNoAlbum) {
  using Short = std::array<std::array<Paster, Album::PER_PAGE>, 4>;
  Short pages{};
  auto decoded = nrbf::deserialize<PasterGrid>(nrbf::serialize(pages));
  EXPECT_FALSE(decoded.value);
  EXPECT_TRUE(decoded.wrongRoot);
  PasterGrid album = freshAlbum();
  album[4][11].num = 7;
  auto back = nrbf::deserialize<PasterGrid>(nrbf::serialize(album));
  ASSERT_TRUE(back.value);
  EXPECT_EQ(*back.value, album);
}

// Pages follow one another and places run from 0 within each page. The JSON text is compared
// literally, so key order and the lack of spaces count too.
TEST(PasterList, IsTheAlbumInRowOrderWithoutSpaces) {
  PasterGrid album = freshAlbum();
  album[0][1].num = 3;
  const std::string json = PasterList::of(album).toJson();
  // Searching backwards from position 0 can match only at the start, which makes this a prefix
  // check.
  EXPECT_EQ(json.rfind(R"({"list":[{"kind":1,"id":0,"level":1,"num":0},{"kind":1,"id":1,"level":1,"num":3},)", 0), 0u);
  EXPECT_NE(json.find(R"({"kind":5,"id":11,"level":5,"num":0}]})"), std::string::npos);
  std::string error;
  auto list = PasterList::parse(json, error);
  ASSERT_TRUE(list) << error;
  std::vector<std::string> skipped;
  EXPECT_EQ(list->album(skipped), album);
  EXPECT_TRUE(skipped.empty());
}

// Eight entries go in: three are taken and five are skipped with a note each. Bad entries do not
// make parse fail, as they are sorted out only when album builds the grid.
TEST(PasterList, TakesOnlyTheSixtyStickersOnceEach) {
  std::string error;
  auto list = PasterList::parse(
      R"({"list":[{"kind":2,"id":4,"level":1,"num":6},{"kind":2,"id":4,"level":2,"num":50},)"
      R"({"kind":6,"id":0,"num":1},{"kind":1,"id":12,"num":1},{"kind":1,"id":-1,"num":1},"x",)"
      R"({"kind":3,"id":11,"level":1,"num":-8},{"kind":4,"id":0,"level":9,"num":20000}]})",
      error);
  ASSERT_TRUE(list) << error;
  std::vector<std::string> skipped;
  const PasterGrid album = list->album(skipped);
  EXPECT_EQ(album[1][4], (Paster{2, 4, 2, 6})) << "the first entry of a place, at the place's rarity";
  EXPECT_EQ(album[2][11].num, 0);
  // The stored rarity 9 gives way to the 1 that belongs to the place, and 20000 copies are cut to
  // 9999.
  EXPECT_EQ(album[3][0], (Paster{4, 0, 1, 9999}));
  EXPECT_EQ(skipped.size(), 5u) << "the repeat, three places outside the album and the entry that is no object";
  int32_t held = 0;
  for (const auto& page : album)
    for (const Paster& p : page) held += p.num > 0;
  // Only the 6 and the 9999 copies remain above zero, since the entry with -8 is taken but counts
  // as 0.
  EXPECT_EQ(held, 2);
  // Without an object holding a list array there is nothing to read, so parse itself refuses these
  // texts.
  for (const char* bad : {"", "[]", R"({"list":3})", R"({"stickers":[]})"}) EXPECT_FALSE(PasterList::parse(bad, error)) << bad;
}

}  // namespace
