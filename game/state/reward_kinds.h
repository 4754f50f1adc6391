#pragma once
// The one table of what a reward is. Reward maps (kind -> amount) are what
// every reward popup is filled with; reward codes are what the feature
// configurations (season pass, treasure exchange) write in their files and
// convert into kinds, card backs, sticker packs or discounted-start time.
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "game/state/game_data.h"

namespace RewardKind {
inline constexpr int32_t COIN = 0;
inline constexpr int32_t LIFE = 1;
inline constexpr int32_t WILD = 2;
inline constexpr int32_t UNDO = 3;
inline constexpr int32_t ADD5 = 4;
}  // namespace RewardKind

// A reward map in its order of entries (the order the popups lay them out in).
using RewardList = std::vector<std::pair<int32_t, int32_t>>;

namespace Rewards {

// The record field a kind credits, or null for a kind that credits nothing.
int32_t* field(GameData& data, int32_t kind);
// Adds `amount` of `kind` to the record (held at the largest balance rather
// than overflowing); false for a kind that credits nothing.
bool credit(GameData& data, int32_t kind, int32_t amount);
// A balance after a change: held in 0..INT32_MAX rather than wrapping.
int32_t clampedBalance(int64_t value);
// The picture of a kind: "Reward/tool1" for coins up to "Reward/tool9" (a
// kind's picture is its code's).
std::string kindSprite(int32_t kind);

// What a configuration's reward code stands for.
struct Code {
  enum class Type { None, Kind, CardBack, StickerPack };
  Type type = Type::None;
  int32_t value = 0;  // the kind, the card-back design or the pack level
};
// 1-9: kind c - 1; 11-20: card back c - 10; 21 and above: sticker pack c - 21.
Code decode(int32_t code);
// The treasure exchange also pays discounted-start time: codes above 30 are
// this many seconds of it.
inline constexpr int32_t DISCOUNT_CODE_FROM = 31;
inline constexpr int32_t DISCOUNT_CODE_SECONDS = 600;
// A challenge gift's type: 0-4 the kind itself, above 20 a pack of level type - 20.
Code decodeChallengeGift(int32_t type);
// The preview bubble's picture: "Reward/tool" + code below 10, "Reward/kabao" +
// (code - 20) above 20, the card back's picture for the card-back codes.
std::string codeSprite(int32_t code);

}  // namespace Rewards
