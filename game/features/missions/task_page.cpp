/*
 * Shows the day's missions and plays the claims of the finished ones as a chain of timed steps.
 * From level 13 on, start() renews the day, draws the slots and begins the scan; checkMission()
 * claims one slot at a time, and each claim's animation ends in afterClaim(), which scans on,
 * turns a due sticker pack or finishes. missionIndex carries the scan position across the delays,
 * and claiming_ blocks mission changes until showClose() clears it. A one-second timer runs beside
 * this and rebuilds the page when the day changes.
 */
#include "game/features/missions/task_page.h"

#include <string>

#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/features/missions/missions_tutorial.h"
#include "game/features/missions/task_day.h"
#include "game/features/missions/task_manager.h"
#include "game/frame/cue.h"
#include "game/frame/event_manager.h"
#include "game/frame/home_screen.h"
#include "game/frame/home_tutorial.h"
#include "game/frame/screen_adapt.h"
#include "game/frame/sticker_packs.h"
#include "game/frame/utils.h"
#include "game/services/cloud_services.h"
#include "game/services/debug_mgr.h"
#include "game/services/stats_sdk.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"

namespace {

using engine::Node;
namespace tween = engine::tween;

constexpr const char* BURST = "Particals/Particles";
constexpr const char* SPARK = "Particals/ProgressBar01";
constexpr const char* LIGHT = "Particals/lightMove";
// The day's bar, in its own space: 614 units from x = -273, at y = 134.
constexpr float BAR_LEFT = -273;
constexpr float BAR_WIDTH = 614;
constexpr float BAR_Y = 134;
// The third slot's life flies from here on the home screen to its lives.
constexpr engine::Vec2 LIFE_FROM{311, -290};
constexpr engine::Vec2 LIFE_TO{-200, 590};
constexpr float PACK_TURN = 0.8f;

// Maps a claim count to a position on the bar: 0 gives -273, 15 gives 341, and each claim moves
// about 40.9 units.
float barX(int32_t claims) { return static_cast<float>(claims) / TaskDay::CLAIMS_PER_DAY * BAR_WIDTH + BAR_LEFT; }

void setText(Node* parent, const char* path, const std::string& text) {
  if (auto* label = parent ? parent->find<engine::Text>(path) : nullptr) label->setText(text);
}

void setText(const engine::NodeRef& label, const std::string& text) {
  if (auto* shown = label.as<engine::Text>()) shown->setText(text);
}

std::string claimsText(int32_t claims) { return std::to_string(claims) + "/" + std::to_string(TaskDay::CLAIMS_PER_DAY); }

int32_t level() { return DataManager::GetGameData().curlevel; }

}  // namespace

void TaskPage::awake() {
  Node* root = node()->find("root");
  if (!root) root = node();
  totalBar = root->find("barRoot/totalBar");
  barRoot = root->find("barRoot");
  closeBtn = root->find("closeBtn");
  restTest = root->find("timeBg/restTest");
  clearNode = root->find("clear");
  lockNode = root->find("lock2");
  for (int i = 0; i < SLOTS; ++i) {
    // A missing node still adds an empty reference, so index i means the same slot in all four
    // vectors.
    Node* slot = root->find("slot" + std::to_string(i));
    slots.emplace_back(slot);
    missBgs.emplace_back(slot ? slot->find("missBg") : nullptr);
    completeBgs.emplace_back(slot ? slot->find("completeBg") : nullptr);
    taskBars.emplace_back(slot ? slot->find("missBg/bar") : nullptr);
    if (auto* change = slot ? slot->find<engine::Button>("missBg/btn") : nullptr)
      change->addClickListener([self = engine::NodeRef(node()), this, i] {
        if (self) OnChangeAdClick(i);
      });
  }
  if (auto* close = closeBtn.as<engine::Button>())
    close->addClickListener([self = engine::NodeRef(node()), this] {
      if (self) OnClose();
    });
}

void TaskPage::start() {
  Node* root = node();
  if (Node* parent = root->parent()) root->setSize(parent->size());
  if (Node* content = root->find("root")) content->setScale(ScreenAdapt::factor());
  Utils::popScale(root->find("root/tuizi"), 0);
  Utils::popScale(root->find("root/title"), 0.1f);
  // Below level 13 the missions are neither renewed nor drawn, yet the page still listens for
  // refreshes and counts as opened.
  if (level() > 12) {
    TaskManager::LoadTaskConfig();
    initRest();
    initData();
    taskBtnClick();
  }
  EventManager::Instance().AddEventListener(EventManager::REFRESS_MISS, {node(), "Refresh"},
                                            [this](const EventPayload&) { Refresh(); });
  opened_ = true;
}

void TaskPage::onDestroy() {
  EventManager::Instance().RemoveEventListener(EventManager::REFRESS_MISS, {node(), "Refresh"});
}

// Runs on opening and again from timer() after midnight. lastDay has to be set before timer() is
// called below, since an unlocked timer() comes back here whenever lastDay differs from today.
void TaskPage::initRest() {
  const bool renewed = TaskDay::renew();
  const TimeInfo& info = TimeManger::GetTimeInfo();
  changeCount = info.changeCount;
  // The day the list belongs to now, so the timer's new-day check waits for the next midnight.
  lastDay = info.taskDay;
  if (renewed) {
    for (int s = 0; s < SLOTS; ++s) burstOn(s, 0.4f + 0.1f * static_cast<float>(s));
    if (HomeScreen* home = HomeScreen::current()) home->tutorial().blocker(false);
  }
  // Only one repeating timer may run, so the old one goes first. The direct call to timer() shows
  // the countdown at once instead of a second later.
  engine::Scheduler::global().cancel(timer_);
  timer();
  timer_ = engine::Scheduler::global().every(node(), 1.0f, [this] { timer(); });
}

void TaskPage::burstOn(int slot, float delay) {
  Node* place = slots[static_cast<size_t>(slot)].get();
  if (!place) return;
  engine::Scheduler::global().after(place, delay, [place] { Utils::createEffect(BURST, place, {0, 0}); });
  Utils::popScale(place, delay);
}

void TaskPage::timer() {
  if (TimeManger::GetTimeInfo().lockPaster) {
    if (lockNode) lockNode->setActive(true);
    // No new missions to wait for while the season is closed.
    if (Node* countdown = restTest ? restTest->parent() : nullptr) countdown->setActive(false);
    return;
  }
  setText(restTest, TaskDay::countdown());
  if (TimeManger::today() == lastDay) return;
  // Midnight passed while the page was open: a new day.
  engine::Scheduler::global().cancel(timer_);
  initRest();
  initData();
}

void TaskPage::initData() {
  const TaskList& missions = TaskManager::curTaskLists;
  const TimeInfo& info = TimeManger::GetTimeInfo();
  for (int s = 0; s < SLOTS; ++s) {
    const auto i = static_cast<size_t>(s);
    Node* progress = missBgs[i].get();
    Node* done = completeBgs[i].get();
    if (slots[i]) slots[i]->setActive(i < missions.size());
    if (i >= missions.size() || !progress) continue;
    const Task& task = missions[i];
    const TaskData* kind = TaskManager::kindOf(task);
    std::string name = kind ? kind->name : "";
    if (task.withoutLosing) name += " without losing";
    setText(progress, "Text", name);
    setText(progress, "Text2", std::to_string(task.completeNum) + "/" + std::to_string(task.targetNum));
    if (auto* icon = progress->find<engine::Image>("icon")) {
      icon->setSprite("task/icon_" + std::to_string(task.id));
      icon->setNativeSize();
    }
    // The price rises with the changes counted: 750 with changeCount 0, 1500 with 1, 2250 with 2.
    setText(progress, "btn/num", std::to_string(TaskDay::CHANGE_PRICE * (changeCount + 1)));
    progress->setActive(!task.finish);
    // Claims and new sets fade these groups to 0, so a redraw has to restore full opacity.
    progress->setGroupAlpha(1);
    if (done) {
      done->setActive(task.finish);
      done->setGroupAlpha(1);
    }
    if (auto* bar = taskBars[i].as<engine::Image>()) bar->setFillAmount(task.percent);
  }
  if (auto* bar = totalBar.as<engine::Image>())
    bar->setFillAmount(static_cast<float>(info.completeMissionNum) / TaskDay::CLAIMS_PER_DAY);
  setText(barRoot.get(), "num", claimsText(info.completeMissionNum));
  // Must come after the loop, which switches the slot parts on again.
  if (TaskDay::clear()) showClear();
}

void TaskPage::showClear() {
  for (int s = 0; s < SLOTS; ++s) {
    if (missBgs[static_cast<size_t>(s)]) missBgs[static_cast<size_t>(s)]->setActive(false);
    if (completeBgs[static_cast<size_t>(s)]) completeBgs[static_cast<size_t>(s)]->setActive(false);
  }
  if (clearNode) clearNode->setActive(true);
}

void TaskPage::taskBtnClick() {
  if (level() < 13) return;
  HomeScreen* home = HomeScreen::current();
  if (home && level() == MissionsTutorial::LEVEL && home->tutorial().step() == MissionsTutorial::PAGE_STEP)
    home->tutorial().later(0.8f, &MissionsTutorial::showTaskComplete);
  ticks = TimeManger::secondsToMidnight();
  missionIndex = 0;
  if (!TaskDay::clear()) checkMission();
}

// Claims the next claimable slot and returns, or finishes after slot 2. missionIndex moves on
// before the claim, so the next call starts behind it: with only slot 1 claimable, slot 0 is
// passed, slot 1 is claimed with the index at 2, and the next call looks at slot 2 and ends in
// completeMission().
void TaskPage::checkMission() {
  claiming_ = true;
  for (;;) {
    const int slot = missionIndex++;
    if (closeBtn) closeBtn->setActive(false);
    if (TaskDay::claimable(static_cast<size_t>(slot))) {
      claimSlot(slot);
      return;
    }
    if (missionIndex > 2) {
      completeMission();
      return;
    }
  }
}

void TaskPage::claimSlot(int slot) {
  const auto i = static_cast<size_t>(slot);
  playCue("challenge_complete");
  TaskDay::claim(i);
  // Read after the claim, so this claim is included and the bar's spark starts from claims - 1.
  // For the fourth claim it travels from about -150.2 to -109.3.
  const int32_t claims = TimeManger::GetTimeInfo().completeMissionNum;
  Node* progress = missBgs[i].get();
  Node* done = completeBgs[i].get();
  if (slot == static_cast<int>(TaskDay::LIFE_SLOT)) flyLife(slot);
  // Without the nodes to animate, the chain still goes on, after the same 1.4 seconds the animated
  // path takes (1.0 plus 0.4).
  if (!progress || !done) {
    engine::Scheduler::global().after(node(), 1.4f, [this] { afterClaim(); });
    return;
  }
  progress->setActive(true);
  progress->setAsLastSibling();
  done->setActive(false);
  Node* tick = done->find("gou");
  if (tick) {
    tick->setScale(3);
    tick->setAlpha(0);
  }
  tween::sequence(progress)
      .appendInterval(0.5f)
      .append(tween::scaleTo(progress, 1.2f, 0.2f))
      .append(tween::scaleTo(progress, 1.0f, 0.2f));
  tween::fadeGroupTo(progress, 0, 0.5f).delay(1.0f);
  engine::Scheduler::global().after(node(), 1.0f, [this, slot, claims, tick = engine::NodeRef(tick)] {
    const auto at = static_cast<size_t>(slot);
    if (missBgs[at]) missBgs[at]->setActive(false);
    if (Node* finished = completeBgs[at].get()) {
      finished->setActive(true);
      finished->setGroupAlpha(0);
      tween::fadeGroupTo(finished, 1, 0.5f).delay(0.2f);
    }
    if (Node* mark = tick.get()) {
      tween::scaleTo(mark, 1, 0.4f);
      tween::fadeTo(mark, 1, 0.4f);
    }
    if (Node* spark = Utils::createEffect(SPARK, barRoot.get(), {barX(claims - 1), BAR_Y})) {
      tween::moveTo(spark, {barX(claims), BAR_Y}, 0.5f).ease(engine::Ease::Linear);
      engine::Scheduler::global().after(spark, 0.9f, [spark] { spark->destroy(); });
    }
    if (auto* bar = totalBar.as<engine::Image>())
      tween::fillTo(bar, static_cast<float>(claims) / TaskDay::CLAIMS_PER_DAY, 0.4f);
    setText(barRoot.get(), "num", claimsText(claims));
    engine::Scheduler::global().after(node(), 0.4f, [this] { afterClaim(); });
  });
}

// Flies a copy of the reward picture over the home screen's canvas, while the original stays
// hidden until completeMission() brings a new set. Without the picture or a home screen only the
// flight is skipped.
void TaskPage::flyLife(int slot) {
  auto* reward = slots[static_cast<size_t>(slot)] ? slots[static_cast<size_t>(slot)]->find<engine::Image>("reward") : nullptr;
  HomeScreen* home = HomeScreen::current();
  Node* canvas = home ? home->canvasNode() : nullptr;
  if (!reward || !canvas) return;
  auto* copy = canvas->add<engine::Image>("lifeFly", reward->sprite());
  copy->setSize(reward->size());
  copy->setPosition(LIFE_FROM);
  copy->setActive(false);
  reward->setActive(false);
  // The life was credited with the claim; the flight only shows it arriving.
  tween::sequence(copy)
      .appendInterval(0.5f)
      .appendCallback([copy] { copy->setActive(true); })
      .append(tween::scaleTo(copy, 1.5f, 0.2f))
      .append(tween::jumpTo(copy, LIFE_TO, 100, 1, 0.8f))
      .appendCallback([copy] {
        copy->destroy();
        if (HomeScreen* screen = HomeScreen::current()) screen->refreshBalances();
      });
}

void TaskPage::afterClaim() {
  // showPasterPack() stands first so that the pack check runs after each claim, the last slot's
  // included. When a pack is drawn, completeMission() runs at once and the remaining slots wait
  // for Refresh(): if slot 0 brings the fourth claim, the pack turns, and the scan goes on at slot
  // 1 afterwards.
  if (showPasterPack() || missionIndex > 2) {
    completeMission();
    return;
  }
  engine::Scheduler::global().after(node(), 0.2f, [this] { checkMission(); });
}

// Returns true only when a pack was drawn and its opening is scheduled. After a failed draw
// nothing is marked as paid, so the pack stays due and is tried again after the next claim.
bool TaskPage::showPasterPack() {
  const std::optional<int32_t> due = TaskDay::duePack();
  if (!due) return false;
  StickerPacks* packs = StickerPacks::get();
  std::optional<StickerPack> pack = packs ? packs->draw(*due) : std::nullopt;
  if (!pack) {
    DebugMgr::LogError("missions: the sticker pack of level " + std::to_string(*due) + " could not be drawn");
    return false;
  }
  // The stickers are in the album: only now does the day count the pack as paid.
  TaskDay::packPaid();
  CloudServices::AnalyticsEvent("Task_package_" + std::to_string(*due), "level", level());
  Node* icon = node()->find("root/barRoot/kabao" + std::to_string(*due));
  // Runs after this function has returned, so it holds its own copy of the pack. When show()
  // reports failure, no closing pack will resume the claims, so Refresh() is called directly.
  auto open = [this, packs, drawn = *pack] {
    if (!packs->show(drawn, nullptr)) Refresh();
  };
  if (!icon) {
    engine::Scheduler::global().after(node(), PACK_TURN, open);
    return true;
  }
  tween::tiltTo(icon, icon->tilt() + engine::Vec2{0, 720}, PACK_TURN).ease(engine::Ease::Linear).onComplete(open);
  return true;
}

void TaskPage::completeMission() {
  if (!TaskDay::setComplete()) {
    showClose();
    return;
  }
  playCue("diary_complete");
  // The new set must exist before initData() reads the list; its missions are unclaimed, so
  // initData() switches to the progress side.
  TaskDay::newSet();
  initData();
  // flyLife() hid this picture, and the new set has a life to win again.
  if (Node* reward = slots[TaskDay::LIFE_SLOT] ? slots[TaskDay::LIFE_SLOT]->find("reward") : nullptr)
    reward->setActive(true);
  for (int k = 0; k < SLOTS; ++k) {
    Node* progress = missBgs[static_cast<size_t>(k)].get();
    Node* done = completeBgs[static_cast<size_t>(k)].get();
    if (!progress) continue;
    progress->setGroupAlpha(0);
    // The completed side is switched back on for show only and fades out while the new mission
    // fades in. In slot 0 the new one starts at 0.4 seconds and the old one at 0.6; in slot 2 at
    // 0.8 and 1.0.
    if (done) {
      done->setActive(true);
      tween::fadeGroupTo(done, 0, 0.5f).delay(0.6f + 0.2f * static_cast<float>(k)).onComplete([done] {
        done->setActive(false);
        done->setGroupAlpha(1);
      });
    }
    const float in = 0.4f + 0.2f * static_cast<float>(k);
    tween::fadeGroupTo(progress, 1, 0.5f).delay(in);
    engine::Scheduler::global().after(progress, in, [this, k] {
      Utils::createEffect(BURST, slots[static_cast<size_t>(k)].get(), {0, 0});
      showClose();
    });
  }
}

void TaskPage::showClose() {
  claiming_ = false;
  if (closeBtn) closeBtn->setActive(true);
}

void TaskPage::Refresh() {
  if (level() < 13) return;
  // An index above 2 means the scan has already passed the last slot, so only the clear state can
  // be left to show.
  if (missionIndex <= 2 && !TaskDay::clear()) {
    checkMission();
    return;
  }
  if (TaskDay::clear()) showClear();
}

void TaskPage::OnClose() {
  playCue("button");
  if (auto then = std::move(callback)) then();
  node()->destroy();
}

void TaskPage::OnChangeAdClick(int slot) {
  // A claim under way owns the slots until it ends.
  if (claiming_) return;
  playCue("button");
  // The video's completion callback has no argument, so the slot is kept here for changeMiss().
  m_index = slot;
  SDKApiToolClass::showRewardedAds(this);
}

void TaskPage::onCompleteCallBack() {
  engine::Scheduler::global().after(node(), 0.1f, [this] { changeMiss(); });
}

void TaskPage::changeMiss() {
  StatsSdk::Event("video_change_task");
  const auto slot = static_cast<size_t>(m_index);
  // When no mission could be drawn the page stays as it is. Otherwise the change is already saved
  // when the effects start, and the slots are redrawn 0.3 seconds later together with the burst.
  if (!TaskDay::change(slot)) return;
  Node* place = slots[slot].get();
  if (!place) return;
  if (Node* light = Utils::createEffect(LIGHT, place->parent(), place->position() + engine::Vec2{0, 10}))
    light->setAsLastSibling();
  engine::Scheduler::global().after(node(), 0.3f, [this, slot] {
    playCue("change");
    if (Node* burst = Utils::createEffect(BURST, slots[slot].get(), {0, 0}))
      engine::Scheduler::global().after(burst, 0.5f, [burst] { burst->destroy(); });
    initData();
  });
}
