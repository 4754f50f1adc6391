#pragma once
// The gift a won challenge level opens, kept in a preference from before the
// win is saved until its last item is paid, so a game closed in between pays
// the rest on the next opening of the challenge screen. The save records
// keep their fixed layout, so this lives beside them: the level it is for,
// the wallet's items not yet credited and the sticker packs not yet drawn.
// Each item is struck off as soon as it is paid.
#include <cstdint>
#include <optional>
#include <vector>

#include "game/state/reward_kinds.h"
#include "game/table/rules/challenge_config.h"

struct ChallengeGift {
  int32_t level = 0;            // the challenge level (1-70) whose win opens it
  int32_t gift = 0;             // which of its page's gifts, 0-2
  RewardList credits;           // reward kinds and amounts still to credit
  std::vector<int32_t> packs;   // pack levels still to draw, one entry a pack
  bool paid() const { return credits.empty() && packs.empty(); }
};

class ChallengeGiftDue {
 public:
  static constexpr const char* PREF = "challenge_gift_due";

  // The items of gift `gift` (the page's record), for a win of `level`.
  static ChallengeGift of(int32_t level, int32_t gift, const RewardData& items);
  // Records the gift a win of `level` opens, if it opens one (levels 4, 7 and 10 of a page).
  static void recordWin(int32_t level);
  static void record(const ChallengeGift& gift);
  // The gift recorded; nullopt (a damaged one dropped with a log line) when none.
  static std::optional<ChallengeGift> recorded();
  // Credits every item still due through the wallet and strikes them off; the items credited.
  static RewardList creditAll(ChallengeGift& gift);
  // Draws the next pack still due into the album and strikes it off; nullopt when none is left
  // (or no album takes packs: those are struck off with a log line).
  static std::optional<struct StickerPack> drawNext(ChallengeGift& gift);
  // The gift is paid: the record goes.
  static void clear();
};
