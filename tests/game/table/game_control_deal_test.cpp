// The deal's timeline on the virtual clock: where each tableau and pile card
// is at the moments its flight starts and ends, and when the opening flips,
// the first draw and the after-deal step happen.
#include <gtest/gtest.h>

#include <cmath>

#include "game/table/rules/card_kinds.h"
#include "game/table/pile_layout.h"
#include "game/table/table_fixture.h"

namespace {

using table_test::card;
using table_test::level;
using table_test::TableFixture;

constexpr int S = CardColor::Spade;
constexpr double FRAME = 1.0 / 60;

// Three tableau cards (key 0 covered by key 2) and a pile of four.
MapData dealLevel() {
  return level({card(0, 3, S, -100, 50, {2}), card(1, 8, S, 120, 40), card(2, 11, S, -90, 90)}, 4);
}

TEST(GameControlDealTimeline, TableauCardsWaitByKeyThenFlyAndPulse) {
  struct Step {
    double at;  // since the card's wait ended
    float scale;
    bool arrived;
  };
  for (int key = 0; key < 3; ++key) {
    TableFixture t;  // one board per card: the clock only runs forward
    GameControl& gc = t.start(dealLevel(), 6);
    const CardData& d = gc.mapData.gameCardList[static_cast<size_t>(key)];
    const engine::Node* view = gc.gameCards()[static_cast<size_t>(key)]->node();
    const double wait = key * 0.05 + 0.1;
    for (const Step s : {Step{-FRAME, 1.0f, false}, Step{0.4, 1.5f, false}, Step{0.6 + FRAME, 1.0f, true}}) {
      t.advanceTo(wait + s.at);
      EXPECT_NEAR(view->scale().x, s.scale, 0.02) << "key " << key << " at " << s.at;
      const engine::Vec2 p = view->position();
      if (s.arrived) {
        EXPECT_NEAR(p.x, d.position.x, 0.01) << key;
        EXPECT_NEAR(p.y, d.position.y, 0.01) << key;
      } else if (s.at < 0) {
        EXPECT_EQ(p, engine::Vec2(0, -800)) << key;  // still waiting at the deal's start spot
      }
    }
  }
}

TEST(GameControlDealTimeline, PileCardsJumpInAfterTheTableau) {
  const PileLayout layout = pileLayout(4);
  const double tableau = 3 * 0.05;
  // The pile's bottom cards: the top one is drawn before the others settle.
  for (int p = 0; p < 3; ++p) {
    TableFixture t;
    GameControl& gc = t.start(dealLevel(), 6);
    const engine::Node* view = gc.drawCards()[static_cast<size_t>(p)]->node();
    const double wait = p * 0.05 + tableau;
    t.advanceTo(wait - FRAME);
    EXPECT_NEAR(view->position().x, layout.x0 + (layout.step + 4) * static_cast<float>(p), 0.01) << p;
    EXPECT_NEAR(view->position().y, gc.curPosY - 400, 0.01) << p;
    t.advanceTo(wait + 0.4);
    EXPECT_NEAR(view->scale().x, 1.4f, 0.02) << p;
    t.advanceTo(wait + 0.5 + FRAME);
    EXPECT_NEAR(view->position().x, layout.x(p), 0.01) << p;
    EXPECT_NEAR(view->position().y, gc.curPosY, 0.01) << p;
    EXPECT_NEAR(view->scale().x, 1.0f, 0.02) << p;
  }
}

TEST(GameControlDealTimeline, OpeningFlipsThenFirstDrawThenPlayBegins) {
  TableFixture t;
  GameControl& gc = t.start(dealLevel(), 6);
  const double x = 4 * 0.05 + 3 * 0.05 + 0.4;
  Card* first = gc.gameCards()[1];  // uncovered cards in key order: 1, then 2
  Card* second = gc.gameCards()[2];
  Card* top = gc.drawCards().back();
  EXPECT_TRUE(gc.panel->active());
  EXPECT_TRUE(TableFixture::cuePlaying("appear_game_card"));
  t.advanceTo(3 * 0.05 + 0.4 - FRAME);
  EXPECT_TRUE(TableFixture::cuePlaying("appear_game_card"));
  EXPECT_FALSE(TableFixture::cuePlaying("appear_draw_card"));
  t.advanceTo(3 * 0.05 + 0.4 + FRAME);
  EXPECT_FALSE(TableFixture::cuePlaying("appear_game_card"));  // cut short for the pile's sound
  EXPECT_TRUE(TableFixture::cuePlaying("appear_draw_card"));

  t.advanceTo(x + 0.1 - FRAME);
  EXPECT_FALSE(first->isFaceUp());
  t.advanceTo(x + 0.1 + FRAME);
  EXPECT_TRUE(first->isFaceUp());
  EXPECT_TRUE(first->canClick);
  EXPECT_FALSE(second->isFaceUp());
  EXPECT_FALSE(gc.curCard());

  t.advanceTo(x + 0.2 + FRAME);
  EXPECT_TRUE(second->isFaceUp());
  EXPECT_FALSE(gc.gameCards()[0]->isFaceUp());
  EXPECT_TRUE(gc.curCard() == top);
  ASSERT_EQ(gc.undoCards().size(), 1u);
  EXPECT_TRUE(gc.undoCards()[0] == top);
  EXPECT_EQ(gc.model().counters.missNum, 1);

  t.advanceTo(x + 0.2 + 0.4 - FRAME);
  EXPECT_TRUE(gc.panel->active());
  t.advanceTo(x + 0.2 + 0.4 + FRAME);
  EXPECT_FALSE(gc.panel->active());
  EXPECT_TRUE(TableFixture::cuePlaying("show5card"));
  EXPECT_EQ(top->node()->position(), engine::Vec2(gc.curPosX, gc.curPosY));
}

TEST(GameControlDealTimeline, TheWildButtonComesInAfterTheDealFromLevelFive) {
  struct Case {
    int level;
    bool shown;
    bool free;
  };
  for (const Case c : {Case{4, false, false}, Case{5, true, true}, Case{6, true, false}}) {
    TableFixture t;
    GameControl& gc = t.start(dealLevel(), c.level);
    const engine::Vec2 place = gc.boosterBar().wildBtn->position();
    const engine::Vec2 onScreen = gc.boosterBar().wildBtn->worldPosition();
    const double afterDeal = 4 * 0.05 + 3 * 0.05 + 0.4 + 0.2 + 0.4;
    t.advanceTo(afterDeal + FRAME);
    EXPECT_EQ(gc.boosterBar().wildBtn->active(), c.shown) << c.level;
    EXPECT_EQ(gc.boosterBar().freeWild, c.free) << c.level;
    const bool lifted = gc.boosterBar().wildBtn->parent() == gc.gameNode.get();
    if (c.shown && !lifted) {
      EXPECT_LT(std::abs(gc.boosterBar().wildBtn->position().y), std::abs(place.y)) << c.level;  // on its way up from 0
    }
    t.advanceTo(afterDeal + 0.2 + 2 * FRAME);
    // Level 5's free-wild tip, once no card plays, lifts the button onto the
    // board, over the dim panel, where it stood.
    const bool stuck = gc.model().firstPlayable() == NO_CARD;
    EXPECT_EQ(gc.boosterBar().wildBtn->worldPosition(), onScreen) << c.level;
    EXPECT_EQ(gc.boosterBar().wildBtn->parent() == gc.gameNode.get(), c.free && stuck) << c.level;
  }
}

}  // namespace
