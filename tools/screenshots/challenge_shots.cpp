/*
 * Stages the challenge screens in two phases. onTrack and atTable write the player's record and
 * the shared ConstValue fields before a scene opens; openStart, halfTicked and result then act on
 * the nodes of the open scene. Those later steps return quietly when a node or component is
 * missing, so the picture is still taken, just without their change.
 */
#include "challenge_shots.h"

#include <memory>
#include <vector>

#include "engine/app.h"
#include "engine/core/prefs.h"
#include "game/features/challenge/challenge_configs.h"
#include "game/features/challenge/challenge_gift_due.h"
#include "game/features/challenge/challenge_layer.h"
#include "game/features/challenge/challenge_level.h"
#include "game/features/challenge/challenge_mgr.h"
#include "game/features/challenge/target_complete.h"
#include "game/frame/utils.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/table/rules/card_kinds.h"
#include "game/table/rules/challenge_target.h"

namespace challenge_shots {

namespace {

// An ordinary card that meets `step`, at `rank` unless the step names one.
MatchCard cardMeeting(const TargetData& step, int32_t rank) {
  int32_t suit = CardColor::Spade;
  if (step.color == ColorType::Red) suit = CardColor::Heart;
  // The cast needs ColorType and CardColor to number the four suits alike. A colour that is
  // neither red nor a suit keeps the spade.
  if (step.color >= ColorType::Diamond && step.color <= ColorType::Spade) suit = static_cast<int32_t>(step.color);
  // A point of 0 means the step names no rank.
  return {CardSpecial::Normal, suit, step.point ? step.point : rank};
}

}  // namespace

void onTrack(int challengeLevel, bool justWon) {
  GameData& player = DataManager::GetGameData();
  player.curlevel = 61;
  player.coin = 4850;
  player.challengeLevel = challengeLevel;
  engine::Prefs::global().setInt(ChallengeLevel::FIRST_OPEN, 1);
  if (!justWon) return;
  // The win belongs to the level before the current one: onTrack(15, true) records level 14.
  ChallengeGiftDue::recordWin(challengeLevel - 1);
  ConstValue::playNext = true;
}

void openStart(engine::App&) {
  engine::Node* canvas = Utils::canvas();
  engine::Node* layer = canvas ? canvas->find("layer") : nullptr;
  if (!layer || layer->children().empty()) return;
  // The click handler gets one less than the level number.
  if (auto* page = layer->children().front()->getComponent<ChallengeLayer>()) page->OnLvBtnClick(page->challengeLevel - 1);
}

void atTable() {
  GameData& player = DataManager::GetGameData();
  player.curlevel = 61;
  // 200 less than in onTrack, as the fee is already paid.
  player.coin = 4650;
  player.challengeLevel = 3;
  const auto page = ChallengeConfigs::load(0);
  if (!page) return;
  ConstValue::isChallenge = true;
  // Level 3 is entry 2 of page 0. It is copied into shared ownership because `page` ends with this
  // function.
  ConstValue::challengeData = std::make_shared<const ChallengeData>(page->config.data[2]);
  ConstValue::windCost = page->config.windCost;
  ConstValue::undoCost = page->config.undoCost;
  ConstValue::add5Cost = page->config.add5Cost;
}

void halfTicked(engine::App&) {
  engine::Node* strip = Utils::canvas() ? Utils::canvas()->find("challengeStrip") : nullptr;
  auto* tracker = strip ? strip->getComponent<ChallengeMgr>() : nullptr;
  // Needs the challenge data that atTable sets, and two steps to index below.
  if (!tracker || !ConstValue::challengeData || ConstValue::challengeData->target.size() < 2) return;
  // The level's first two steps, played as a 6 and a 7 where they name no rank.
  const std::vector<TargetData>& target = ConstValue::challengeData->target;
  tracker->OnChallenge(cardMeeting(target[0], 6));
  tracker->OnChallenge(cardMeeting(target[1], 7));
}

// `won` picks the template and is also passed to SetComplete, so the popup and its content agree.
void result(engine::App&, bool won) {
  engine::Node* popup = Utils::instantiateOnCanvas(won ? ChallengeResultPopup::COMPLETE_TEMPLATE : ChallengeResultPopup::LOSE_TEMPLATE);
  if (auto* shown = popup ? popup->getComponent<TargetComplete>() : nullptr) shown->SetComplete(won, true, nullptr);
}

}  // namespace challenge_shots
