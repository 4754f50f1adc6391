/*
 * Connects the missions to the home screen and to play. The button and both entry checks lead to
 * MissionsHome, the two tutorial moments to MissionsTutorial, and the event handlers turn what
 * happens in a level into TaskManager reports. Play code publishes events and needs to know
 * nothing of missions.
 */
#include "game/features/missions/register_missions.h"

#include "game/features/missions/missions_home.h"
#include "game/features/missions/missions_tutorial.h"
#include "game/features/missions/task_manager.h"
#include "game/features/missions/task_page.h"
#include "game/frame/feature_host.h"

namespace {

// Has to match MissionsTutorial::LEVEL, whose steps point at this button.
constexpr int32_t UNLOCK_LEVEL = 13;

MissionCode boosterCode(events::BoosterKind booster) {
  switch (booster) {
    case events::BoosterKind::Undo:
      return MissionCode::UndoUsed;
    case events::BoosterKind::Wild:
      return MissionCode::WildUsed;
    case events::BoosterKind::Add5:
      break;
  }
  // Serves Add5, and also gives a value outside the enum a defined result.
  return MissionCode::Add5Used;
}

void countEvents(FeatureHost& host) {
  // Cards of each suit count only when they are ordinary (kind 0); the suit is the kind's number.
  host.on<events::CardCleared>([](const events::CardCleared& card) {
    // An ordinary card of suit 2 reports one for mission kind 2; a card of kind 1 reports nothing,
    // whatever its suit.
    if (card.kind == 0) TaskManager::DOTask(card.suit, 1, 1);
  });
  host.on<events::BoosterUsed>([](const events::BoosterUsed& used) { TaskManager::DOTask(boosterCode(used.booster), 1); });
  host.on<events::ComboMeterFilled>([](const events::ComboMeterFilled&) {
    TaskManager::DOTask(MissionCode::ComboMeterFilled, 1);
  });
  // The reports of a level live in memory until its result or its give-up saves them.
  host.on<events::LevelWon>([](const events::LevelWon& won) {
    // A win with 3 stars, `threeStars` set and 500 coins reports 3, 1, 1 and 500 under four codes,
    // followed by a single save.
    TaskManager::DOTask(MissionCode::StarsEarned, won.stars);
    TaskManager::DOTask(MissionCode::LevelsWon, 1);
    if (won.threeStars) TaskManager::DOTask(MissionCode::ThreeStarWins, 1);
    TaskManager::DOTask(MissionCode::CoinsEarned, won.coins);
    TaskManager::SaveTaskList();
  });
  host.on<events::LevelLost>([](const events::LevelLost& lost) {
    // A lost level still counts its coins, and the save also keeps the cards and boosters reported
    // during it.
    TaskManager::DOTask(MissionCode::CoinsEarned, lost.coins);
    TaskManager::SaveTaskList();
  });
  // Adds no count of its own; without this save, what was reported since the last one would stay
  // in memory.
  host.on<events::LevelGivenUp>([](const events::LevelGivenUp&) { TaskManager::SaveTaskList(); });
}

}  // namespace

void registerMissions(FeatureHost& host) {
  host.templates("missions");
  host.component<TaskPage>("TaskPage");
  host.homeButton({.name = MissionsHome::BUTTON,
                   .templateName = "Home/taskBtn",
                   .slot = HomeSlot::Left2,
                   .unlockLevel = UNLOCK_LEVEL,
                   .onTap = [](HomeScreen& home) { MissionsHome::TaskBtnClick(home); }});
  host.entryCheck(HomeEntry::DailyMissions, [](HomeScreen& home) { return MissionsHome::OpenTaskLayer(home); });
  host.entryCheck(HomeEntry::MissionsReady, [](HomeScreen&) { return MissionsHome::TaskComplete(); });
  host.tutorial({MissionsTutorial::LEVEL, TutorialMoment::AdvanceEnd, &MissionsTutorial::showGrade});
  // Both moments share the level, so the step tells them apart: this one declines until showGrade
  // has set MISSIONS_STEP.
  host.tutorial({MissionsTutorial::LEVEL, TutorialMoment::HomeTab, &MissionsTutorial::showGrade_13TaskBtn});
  countEvents(host);
}
