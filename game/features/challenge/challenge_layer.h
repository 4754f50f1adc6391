#pragma once
// One page of the challenge track ("challenge/Challenge0".."6"): ten level
// buttons along a garden path and three gift boxes after its 4th, 7th and
// 10th level. It shows which levels are done and which is next, opens the
// start popup of the next one, previews the gifts, plays the routine after a
// won level (the tick, then the next level or the gift it opens) and pays
// the gifts. No tap reaches it while the routine or a gift runs.
#include <cstdint>
#include <optional>
#include <vector>

#include "engine/node.h"
#include "game/features/challenge/challenge_configs.h"
#include "game/features/challenge/challenge_gift_due.h"

// Where the track stands on the page: the page 0-6 and the page's level 1-11.
struct ChallengePlace {
  int32_t page = 0;
  int32_t challengeLevel = 1;
  bool operator==(const ChallengePlace&) const = default;
};

class ChallengeLayer : public engine::Component {
 public:
  static constexpr const char* SELECT = "challenge/bgSelect";
  static constexpr const char* NOMAL = "challenge/bgNomal";
  static constexpr const char* STAR = "challenge/star2";
  static constexpr float STEP = 0.5f;

  // The page shown for the saved level `level` (0 read as 1), right after a win or not.
  static ChallengePlace placeOf(int32_t level, bool playNext);

  void awake() override;
  void start() override;
  void OnLvBtnClick(int32_t index);
  void OnLiheClick(int32_t index);
  void OnCloseEvent();
  void ShowLevelAni();
  // Pays gift k of the page (the recorded one when a win recorded it).
  void Reward(int32_t k);
  void OnReceive();
  // Pays what is left of a gift a closed game did not finish paying.
  void payRecorded(const ChallengeGift& gift);
  bool busy() const { return busy_; }

  engine::NodeRef closeBtn;
  engine::NodeRef panelObj;
  std::vector<engine::NodeRef> lvBtns;
  std::vector<engine::NodeRef> liheBtn;
  engine::NodeRef giftBoxShow;
  int32_t page = 0;
  int32_t challengeLevel = 1;
  std::optional<ChallengePage> config;
  std::vector<int32_t> rewardPool;
  int32_t _index = -1;

 private:
  void bindParts();
  void adapt();
  void showButtons();
  void winRoutine();
  void afterWinStep();
  // Credits the gift's items still due, then shows them; the packs follow on its close.
  void payCredits();
  void giftPaid();
  void select(const engine::NodeRef& button);
  void after(float seconds, std::function<void()> fn);

  bool busy_ = false;
  bool resumed_ = false;
  std::optional<ChallengeGift> gift_;
};
