#pragma once
// The start popup of a challenge level ("challenge/TargetStart"): the level's
// label, its target as icons and words, its fee and the coin balance. Play
// pays the fee and opens the challenge game screen; without the coins it
// opens the shop instead. The level's layout is read before anything is
// paid, so a level that cannot be played costs nothing.
#include <optional>

#include "engine/node.h"
#include "game/table/rules/challenge_config.h"

class TargetStart : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "challenge/TargetStart";
  static constexpr const char* SHOP = "Prefabs/shoplayer";

  void awake() override;
  void InitConfig(const ChallengeData& data);
  void OnPlayEvent();
  void OnCoinEvent();
  void OnCloseEvent();

  engine::NodeRef showText;
  engine::NodeRef costText;
  engine::NodeRef lvText;
  engine::NodeRef kuangObj;
  engine::NodeRef closeBtn;
  engine::NodeRef playBtn;
  engine::NodeRef coinBtn;
  engine::NodeRef coinText;
  engine::NodeRef loadBg;
  std::optional<ChallengeData> challengeData;

 private:
  bool started_ = false;
};
