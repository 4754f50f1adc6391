/*
 * Checks how rewards are credited to GameData balances and how reward codes map to a type, a value
 * and a picture. Crediting adds to the balance of a known kind and returns false for the other
 * kinds tried. Ordinary codes and challenge gift codes are decoded by separate functions with
 * different numbering, so a code must go to the decoder of its own source.
 */
#include "game/state/reward_kinds.h"

#include <gtest/gtest.h>

#include <limits>

namespace {

TEST(RewardKinds, EachKindCreditsItsBalanceAndOthersNothing) {
  GameData data;
  data.tool_wild = data.tool_back = data.tool_add5 = 0;
  const struct {
    int32_t kind;
    int32_t GameData::*field;
  } cases[] = {{RewardKind::COIN, &GameData::coin},      {RewardKind::LIFE, &GameData::life},
               {RewardKind::WILD, &GameData::tool_wild}, {RewardKind::UNDO, &GameData::tool_back},
               {RewardKind::ADD5, &GameData::tool_add5}};
  for (const auto& c : cases) {
    const int32_t before = data.*c.field;
    EXPECT_TRUE(Rewards::credit(data, c.kind, 3)) << c.kind;
    EXPECT_EQ(data.*c.field, before + 3) << c.kind;
  }
  // Taken after the successful credits, so it holds their totals when the refused kinds are tried.
  const GameData before = data;
  for (int32_t other : {5, 7, 9, -1, 100}) EXPECT_FALSE(Rewards::credit(data, other, 3)) << other;
  EXPECT_EQ(data.coin, before.coin);
  EXPECT_EQ(data.life, before.life);
}

TEST(RewardKinds, ABalanceHoldsAtItsLargestInsteadOfWrapping) {
  GameData data;
  // Only 10 below the maximum, so adding 1000 would overflow.
  data.coin = std::numeric_limits<int32_t>::max() - 10;
  Rewards::credit(data, RewardKind::COIN, 1000);
  EXPECT_EQ(data.coin, std::numeric_limits<int32_t>::max());
}

TEST(RewardCodes, KindsCardBacksAndStickerPacksByCode) {
  using Type = Rewards::Code::Type;
  // Kinds are code - 1, card backs code - 10 and packs code - 21. Code 10 decodes to nothing yet
  // still has a picture.
  const struct {
    int32_t code;
    Type type;
    int32_t value;
    const char* sprite;
  } cases[] = {{1, Type::Kind, 0, "Reward/tool1"},        {5, Type::Kind, 4, "Reward/tool5"},
               {9, Type::Kind, 8, "Reward/tool9"},        {10, Type::None, 0, "card/pai_bg0"},
               {11, Type::CardBack, 1, "card/pai_bg1"},   {20, Type::CardBack, 10, "card/pai_bg10"},
               {21, Type::StickerPack, 0, "Reward/kabao1"}, {25, Type::StickerPack, 4, "Reward/kabao5"},
               {0, Type::None, 0, "Reward/tool0"}};
  for (const auto& c : cases) {
    const Rewards::Code code = Rewards::decode(c.code);
    EXPECT_EQ(code.type, c.type) << c.code;
    if (c.type != Type::None) {
      EXPECT_EQ(code.value, c.value) << c.code;
    }
    EXPECT_EQ(Rewards::codeSprite(c.code), c.sprite) << c.code;
  }
  EXPECT_EQ(Rewards::kindSprite(RewardKind::COIN), Rewards::codeSprite(1)) << "a kind's picture is its code's";
}

// Here 4 stays kind 4, and pack 21 gives 21 - 20 = 1, where the ordinary decoder gives 0.
TEST(RewardCodes, ChallengeGiftsUseTheKindItselfAndPacksAboveTwenty) {
  using Type = Rewards::Code::Type;
  EXPECT_EQ(Rewards::decodeChallengeGift(0).type, Type::Kind);
  EXPECT_EQ(Rewards::decodeChallengeGift(4).value, 4);
  EXPECT_EQ(Rewards::decodeChallengeGift(21).type, Type::StickerPack);
  EXPECT_EQ(Rewards::decodeChallengeGift(21).value, 1);
  EXPECT_EQ(Rewards::decodeChallengeGift(12).type, Type::None);
}

}  // namespace
