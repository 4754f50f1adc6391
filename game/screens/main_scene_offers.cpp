// MainScene: the timed offers the home screen starts and opens.
#include "game/features/offers/pack_mangager.h"
#include "game/screens/main_scene.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"

namespace {

// The daily rotation: showpacktime 1, 4, 7 ... the limited offer, 2, 5, 8 ... the
// welcome offer, 3, 6, 9 ... the luxury offer.
struct RotatingOffer {
  int32_t packId;
  const char* popup;
};

// The remainder picks the offer: a counter of 4 gives 4 % 3 = 1, the limited offer, while 0 and
// multiples of 3 fall through to the luxury one.
RotatingOffer offerFor(int32_t showpacktime) {
  switch (showpacktime % 3) {
    case 1:
      return {MainScene::LIMITED_PACK, "package/limitedpack"};
    case 2:
      return {MainScene::WELCOME_PACK, "package/welcomepack"};
    default:
      return {MainScene::LUXURY_PACK, "package/luxury"};
  }
}

}  // namespace

// Stamps the start time and pack id into the shared time record and saves it. Callers that raise
// showpacktime first get the new counter stored by the same save.
void MainScene::startOffer(int32_t packId) {
  TimeInfo& info = TimeManger::GetTimeInfo();
  info.packTime1 = TimeManger::nowStamp();
  info.packId = packId;
  TimeManger::SetTimeInfo();
  // The button's countdown label is the offers' own (it comes with them).
  if (packBtn) packBtn->setActive(true);
}

void MainScene::showLimitedPack() { startOffer(LIMITED_PACK); }

void MainScene::showWelcomePack() { startOffer(WELCOME_PACK); }

void MainScene::showBigPack() { startOffer(LUXURY_PACK); }

void MainScene::showRemoveAdPack() {
  startOffer(REMOVEAD_PACK);
  openPopup("package/removead");
}

// Reads the counter as it stands, so callers advance it beforehand. Without startCountdown the
// popup opens but the running offer keeps its start time and id.
void MainScene::openRotatingOffer(bool startCountdown) {
  const RotatingOffer offer = offerFor(TimeManger::GetTimeInfo().showpacktime);
  if (startCountdown) startOffer(offer.packId);
  openPopup(offer.popup);
}

void MainScene::InitPack() {
  TimeInfo& info = TimeManger::GetTimeInfo();
  // One rotation step per calendar day: a second call on the same day of the year returns before
  // the counter moves.
  if (ConstValue::curLevel < 10 || info.packDate.dayOfYear() == TimeManger::today()) return;
  info.packDate = engine::LocalClock::now();
  info.showpacktime += 1;
  openRotatingOffer(true);
}

void MainScene::ShowPack() {
  // showPackCount is raised after this test, so the popup opens for counts 0, 1 and 2 and stops at
  // 3.
  if (ConstValue::curLevel < 10 || ConstValue::showPackCount > 2) return;
  ConstValue::showPackCount += 1;
  TimeInfo& info = TimeManger::GetTimeInfo();
  if (info.packDate.dayOfYear() != TimeManger::today()) {
    info.packDate = engine::LocalClock::now();
    info.showpacktime += 1;
  }
  // An active button means a countdown is running, which must not restart. A missing button counts
  // as not running.
  openRotatingOffer(!(packBtn && packBtn->active()));
}

void MainScene::showPack() {
  // Level 10 takes the daily path and level 11 neither; from 12 on, win counts divisible by 5, 0
  // included, call ShowPack.
  if (ConstValue::curLevel == 10) InitPack();
  if (ConstValue::curLevel > 11 && ConstValue::winCount % 5 == 0) ShowPack();
  ShowRemoveAdsPack2();
}

void MainScene::ShowNextPack() {
  TimeInfo& info = TimeManger::GetTimeInfo();
  info.showpacktime += 1;
  startOffer(offerFor(info.showpacktime).packId);
}

void MainScene::ShowRemoveAdsPack2() {
  PackMangager& packs = PackMangager::Instance();
  if (ConstValue::curLevel <= 4 || DataManager::GetGameData().removeAds || !packs.popLayer) return;
  // Cleared before opening, so later calls return until the flag is set again.
  packs.popLayer = false;
  openPopup("package/removead2");
}

void MainScene::InitRemoveAdBtn() {
  if (ConstValue::curLevel <= 4 || DataManager::GetGameData().removeAds) return;
  if (!PackMangager::Instance().IsRemoveAdsTiming()) return;
  engine::Node* button = openPopup("package/RemoveAdBtn");
  if (button && videoBtn) button->setWorldPosition(videoBtn->worldPosition() + engine::Vec2{0, -110});
}
