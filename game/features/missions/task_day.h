#pragma once
// The rules of a mission day, without the mission page's animations: the
// daily renewal, claims (the third slot's life with them), the three sticker
// packs at 4, 10 and 15 claims, a new set after every third claim, and the
// change of a mission by video. Every payout is saved before it returns:
// the life with the claim, a pack's stickers before the pack counts as paid.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

class TaskDay {
 public:
  static constexpr int32_t CLAIMS_PER_DAY = 15;
  static constexpr int32_t CHANGE_PRICE = 750;
  static constexpr size_t LIFE_SLOT = 2;
  // Claims of the day at which the three packs are due.
  static constexpr int32_t PACK_AT[] = {4, 10, 15};

  // The day's missions: on a new day the counters start again, the old
  // missions go back to the pool and three new ones are drawn (true); on
  // the same day the saved list is loaded, or three are drawn when there is none.
  static bool renew();
  // The countdown to midnight ("05h 12m", "59m 30s" in the last hour).
  static std::string countdown();
  // A reached mission that is not claimed yet.
  static bool claimable(size_t slot);
  // Claims the slot: its kind back into the pool, claimed, the day's claims
  // counted; the third slot's life credited first, then the counters and
  // the list are saved.
  static void claim(size_t slot);
  // The level of the sticker pack the day's claims have reached and not yet
  // been paid (1, 2 or 3), or nullopt.
  static std::optional<int32_t> duePack();
  // The due pack was drawn into the album: the day counts it, saved.
  static void packPaid();
  // All three missions claimed and a pack still to come: a new set is due.
  static bool setComplete();
  // The three kinds back into the pool and three new missions, all saved.
  static void newSet();
  // Every pack of the day paid: the page shows "clear" until tomorrow.
  static bool clear();
  // The slot becomes a fresh mission of another kind drawn from the pool;
  // the list and the player's record are saved. False when nothing could be drawn.
  static bool change(size_t slot);
};
