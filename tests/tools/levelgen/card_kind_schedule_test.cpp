// The special-card schedule: each kind first where its tip explains it, none
// before, hammers exactly for the ice, nothing on a plus card's face, and the
// checker's rules catch what breaks it.
#include "tools/levelgen/card_kind_schedule.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "game/table/rules/card_kinds.h"
#include "game/table/rules/layout_rules.h"
#include "tools/levelgen/layout_families.h"

namespace {

std::vector<CardData> picture() { return drawLayout(*familyNamed("heart"), {32, 2, 4}).cards; }

MapData levelWith(std::vector<CardData> cards) {
  MapData map;
  map.drawCardSize = 16;
  map.gameCardList = std::move(cards);
  return map;
}

bool has(const SpecialPlan& plan, int32_t code) {
  return std::find(plan.tableau.begin(), plan.tableau.end(), code) != plan.tableau.end();
}

TEST(CardKindSchedule, IntroductionLevelsBringTheirKind) {
  struct Case {
    int32_t level;
    int32_t code;
  };
  // Levels 30 and 70 are listed twice because each brings two codes, and both must be in the plan.
  for (const Case& c : {Case{15, CardSpecial::Give}, Case{30, CardCode::Ice}, Case{30, CardCode::Hammer},
                        Case{50, CardSpecial::Wild}, Case{70, CardSpecial::Red}, Case{70, CardSpecial::Black},
                        Case{90, CardSpecial::Red_Wild}}) {
    // A fresh generator for each case keeps its result independent of the cases before it.
    Chance chance(1);
    EXPECT_TRUE(has(planSpecials(c.level, 30, 0, chance), c.code)) << "level " << c.level << " code " << c.code;
  }
}

TEST(CardKindSchedule, NoKindComesBeforeItsFirstLevel) {
  // The stride gives 13, 50, 87, 124 and so on, which lands exactly on 50, the first level for
  // wilds. Seeding with the level makes a failure repeatable.
  for (int32_t level = 13; level <= 2400; level += 37) {
    Chance chance(static_cast<uint64_t>(level));
    const SpecialPlan plan = planSpecials(level, 36, 2, chance);
    for (int32_t code : plan.tableau) {
      const SpecialKind* kind = kindOfCode(code);
      ASSERT_NE(kind, nullptr) << code;
      EXPECT_LE(kind->firstLevel, level) << kind->name << " on level " << level;
    }
    // In the pile, value 100 is allowed from level 50 and every other value only from 90.
    for (int32_t v : plan.drawValues) EXPECT_GE(level, v == 100 ? 50 : 90);
  }
}

TEST(CardKindSchedule, DensityRisesWithTheLevel) {
  // Sums over twenty seeds so that one lucky plan does not decide the comparison; the seeds are
  // the same for each level, so only the level differs.
  auto specials = [](int32_t level) {
    int total = 0;
    for (uint64_t seed = 1; seed <= 20; ++seed) {
      Chance chance(seed);
      total += static_cast<int>(planSpecials(level, 36, 0, chance).tableau.size());
    }
    return total;
  };
  EXPECT_LT(specials(120), specials(600));
  EXPECT_LT(specials(600), specials(2000));
}

TEST(CardKindSchedule, PlacingKeepsHammersOutFromUnderIceAndPlusFacesClear) {
  for (uint64_t seed = 1; seed <= 30; ++seed) {
    std::vector<CardData> cards = picture();
    Chance chance(seed);
    SpecialPlan plan;
    // Three hammers go with one ice and one double ice, a balance that scheduleFaults is expected
    // to accept.
    plan.tableau = {CardCode::Ice, CardCode::DoubleIce, CardCode::Hammer, CardCode::Hammer, CardCode::Hammer, 401, 403};
    placeSpecials(cards, plan, chance);
    const MapData map = levelWith(cards);
    const auto faults = scheduleFaults(map, 400);
    // The message is evaluated only when the check fails, so front() is not called on an empty
    // list.
    EXPECT_TRUE(faults.empty()) << "seed " << seed << ": " << faults.front();
    EXPECT_TRUE(plusFaceFaults(map).empty()) << "seed " << seed;
  }
}

TEST(CardKindSchedule, TheCheckersRulesCatchWhatBreaksTheSchedule) {
  std::vector<CardData> cards = picture();
  cards[3].specialType = CardSpecial::Wild;
  EXPECT_FALSE(scheduleFaults(levelWith(cards), 40).empty()) << "a wild before level 50";
  EXPECT_TRUE(scheduleFaults(levelWith(cards), 60).empty());
  // The wild from the step above stays in place. Level 60 has just accepted it, so the new fault
  // can only come from the ice.
  cards[4].specialType = CardCode::Ice;
  EXPECT_FALSE(scheduleFaults(levelWith(cards), 60).empty()) << "ice without a hammer";
  // Uses a fresh picture without the wild and the ice, so what is at fault is the missing
  // introduction.
  EXPECT_FALSE(scheduleFaults(levelWith(picture()), 70).empty()) << "level 70 introduces colour cards";
  MapData pile = levelWith(picture());
  pile.drawCardList = {"3#101"};
  EXPECT_FALSE(scheduleFaults(pile, 80).empty()) << "a coloured wild in the pile before level 90";
}

TEST(CardKindSchedule, PileWildsKeepTheirDepthFromTheTop) {
  SpecialPlan plan;
  plan.drawValues = {100, 102};
  // Positions count from the bottom, so the top of 20 cards is 19 and the two wilds lie 4 and 11
  // below it. In a pile of 9 the top is 8: the first lands on 4, the second would be at -3 and is
  // dropped.
  EXPECT_EQ(drawListFor(plan, 20), (std::vector<std::string>{"15#100", "8#102"}));
  EXPECT_EQ(drawListFor(plan, 9), (std::vector<std::string>{"4#100"})) << "the second lies deeper than the pile";
}

}  // namespace
