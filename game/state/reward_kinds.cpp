/*
 * Maps reward kinds and configuration codes to record fields, decoded rewards and picture names.
 * credit finds the balance through field and stores the sum through clampedBalance. The two
 * decoders number their packs differently, so a value must go to the one for its source.
 */
#include "game/state/reward_kinds.h"

#include <algorithm>
#include <limits>

namespace Rewards {

namespace {

constexpr int32_t KIND_CODE_LAST = 9;
constexpr int32_t CARD_BACK_CODE_FROM = 11;
constexpr int32_t CARD_BACK_CODE_LAST = 20;
constexpr int32_t PACK_CODE_FROM = 21;
constexpr int32_t CHALLENGE_KIND_LAST = 4;
constexpr int32_t CHALLENGE_PACK_ABOVE = 20;

}  // namespace

int32_t* field(GameData& data, int32_t kind) {
  switch (kind) {
    case RewardKind::COIN:
      return &data.coin;
    case RewardKind::LIFE:
      return &data.life;
    case RewardKind::WILD:
      return &data.tool_wild;
    case RewardKind::UNDO:
      return &data.tool_back;
    case RewardKind::ADD5:
      return &data.tool_add5;
    default:
      return nullptr;
  }
}

int32_t clampedBalance(int64_t value) {
  return static_cast<int32_t>(std::clamp<int64_t>(value, 0, std::numeric_limits<int32_t>::max()));
}

// The sum is taken in 64 bits before clamping: 2147483000 + 1000 is held at 2147483647, and a
// negative amount stops at 0.
bool credit(GameData& data, int32_t kind, int32_t amount) {
  int32_t* balance = field(data, kind);
  if (!balance) return false;
  *balance = clampedBalance(int64_t{*balance} + amount);
  return true;
}

std::string kindSprite(int32_t kind) { return "Reward/tool" + std::to_string(kind + 1); }

Code decode(int32_t code) {
  if (code >= 1 && code <= KIND_CODE_LAST) return {Code::Type::Kind, code - 1};
  if (code >= CARD_BACK_CODE_FROM && code <= CARD_BACK_CODE_LAST) return {Code::Type::CardBack, code - 10};
  // There is no upper limit, so 31 decodes as pack 10; a caller that pays discounted-start time
  // must test DISCOUNT_CODE_FROM first.
  if (code >= PACK_CODE_FROM) return {Code::Type::StickerPack, code - PACK_CODE_FROM};
  return {};
}

Code decodeChallengeGift(int32_t type) {
  if (type >= 0 && type <= CHALLENGE_KIND_LAST) return {Code::Type::Kind, type};
  // Type 21 is pack 1 here, whereas decode makes code 21 pack 0.
  if (type > CHALLENGE_PACK_ABOVE) return {Code::Type::StickerPack, type - CHALLENGE_PACK_ABOVE};
  return {};
}

// Picture numbers follow the code, not the decoded level: 23 shows "Reward/kabao3" though decode
// gives pack 2.
std::string codeSprite(int32_t code) {
  if (code < 10) return "Reward/tool" + std::to_string(code);
  if (code > 20) return "Reward/kabao" + std::to_string(code - 20);
  return "card/pai_bg" + std::to_string(code - 10);
}

}  // namespace Rewards
