/*
 * Decides which shop offer opens on the home screen and when, by player level, day and number of
 * wins. The rotating offers share one counter, showpacktime: a method that advances it does so
 * first, and openRotatingOffer() or startOffer() then turns the choice into a popup or a running
 * countdown. startOffer() sets the current pack with its start time and wakes the home button. The
 * remove-ads and holiday offers follow their own conditions outside the rotation.
 */
#include "game/features/offers/home_offers.h"

#include <string>

#include "engine/widgets.h"
#include "game/features/offers/pack_mangager.h"
#include "game/features/offers/pack_timer.h"
#include "game/frame/cue.h"
#include "game/frame/home_screen.h"
#include "game/frame/utils.h"
#include "game/state/const_value.h"
#include "game/state/data_manager.h"
#include "game/state/time_manger.h"

namespace {

constexpr int32_t FIRST_OFFER_LEVEL = 10;
constexpr int32_t FIRST_REMOVE_ADS_LEVEL = 5;
constexpr int32_t FIRST_HOLIDAY_LEVEL = 25;

// The daily rotation: showpacktime 1, 4, 7 ... the limited offer, 2, 5, 8 ... the
// welcome offer, 3, 6, 9 ... the luxury offer.
struct RotatingOffer {
  int32_t packId;
  const char* popup;
};

// A count of 0 also falls to the luxury offer.
RotatingOffer offerFor(int32_t showpacktime) {
  switch (showpacktime % 3) {
    case 1:
      return {HomeOffers::LIMITED_PACK, "package/limitedpack"};
    case 2:
      return {HomeOffers::WELCOME_PACK, "package/welcomepack"};
    default:
      return {HomeOffers::LUXURY_PACK, "package/luxury"};
  }
}

engine::Node* homeButton(const char* name) {
  HomeScreen* home = HomeScreen::current();
  return home ? home->featureButton(name) : nullptr;
}

}  // namespace

void HomeOffers::startOffer(int32_t packId) {
  TimeInfo& info = TimeManger::GetTimeInfo();
  info.packTime1 = TimeManger::nowStamp();
  info.packId = packId;
  // Passes on the callers' changes too, since info refers to the shared record: InitPack() and
  // ShowNextPack() advance the counter just before coming here. This happens before the button is
  // looked up, so the offer starts even without a home screen.
  TimeManger::SetTimeInfo();
  if (engine::Node* button = homeButton(PACK_BUTTON)) {
    button->setActive(true);
    if (auto* timer = button->getComponent<PackTimer>()) timer->show();
  }
}

void HomeOffers::showLimitedPack() { startOffer(LIMITED_PACK); }

void HomeOffers::showWelcomePack() { startOffer(WELCOME_PACK); }

void HomeOffers::showBigPack() { startOffer(LUXURY_PACK); }

void HomeOffers::showRemoveAdPack() {
  startOffer(REMOVEAD_PACK);
  Utils::instantiateOnCanvas("package/removead");
}

void HomeOffers::openRotatingOffer(bool startCountdown) {
  const RotatingOffer offer = offerFor(TimeManger::GetTimeInfo().showpacktime);
  if (startCountdown) startOffer(offer.packId);
  Utils::instantiateOnCanvas(offer.popup);
}

bool HomeOffers::InitPack() {
  TimeInfo& info = TimeManger::GetTimeInfo();
  // packDate marks the day of the last rotation step, so a second call on the same day does
  // nothing.
  if (ConstValue::curLevel < FIRST_OFFER_LEVEL || info.packDate.dayOfYear() == TimeManger::today()) return false;
  info.packDate = engine::LocalClock::now();
  info.showpacktime += 1;
  openRotatingOffer(true);
  return true;
}

bool HomeOffers::ShowPack() {
  // Lets the popup through at counts 0, 1 and 2, so three times until showPackCount is reset.
  if (ConstValue::curLevel < FIRST_OFFER_LEVEL || ConstValue::showPackCount > 2) return false;
  ConstValue::showPackCount += 1;
  TimeInfo& info = TimeManger::GetTimeInfo();
  if (info.packDate.dayOfYear() != TimeManger::today()) {
    info.packDate = engine::LocalClock::now();
    info.showpacktime += 1;
  }
  engine::Node* button = homeButton(PACK_BUTTON);
  // An active button is taken as a countdown already running; the popup then opens without
  // starting it again.
  openRotatingOffer(!(button && button->active()));
  return true;
}

bool HomeOffers::showPack() {
  bool opened = false;
  if (ConstValue::curLevel == FIRST_OFFER_LEVEL) opened = InitPack();
  // Applies from level 12 on, at 0, 5, 10 and so on wins; level 11 gets neither rotating popup.
  // The call stands left of the || so that it runs even when opened is already true, and the
  // return below does the same for the remove-ads popup.
  if (ConstValue::curLevel > FIRST_OFFER_LEVEL + 1 && ConstValue::winCount % 5 == 0) opened = ShowPack() || opened;
  return ShowRemoveAdsPack2() || opened;
}

void HomeOffers::ShowNextPack() {
  TimeInfo& info = TimeManger::GetTimeInfo();
  info.showpacktime += 1;
  startOffer(offerFor(info.showpacktime).packId);
}

bool HomeOffers::ShowRemoveAdsPack2() {
  PackMangager& packs = PackMangager::Instance();
  if (ConstValue::curLevel < FIRST_REMOVE_ADS_LEVEL || DataManager::GetGameData().removeAds || !packs.popLayer)
    return false;
  // The flag is used up here, so the popup opens once for each time popLayer is set.
  packs.popLayer = false;
  Utils::instantiateOnCanvas("package/removead2");
  return true;
}

void HomeOffers::InitRemoveAdBtn() {
  if (ConstValue::curLevel < FIRST_REMOVE_ADS_LEVEL || DataManager::GetGameData().removeAds) return;
  if (!PackMangager::Instance().IsRemoveAdsTiming()) return;
  engine::Node* button = Utils::instantiateOnCanvas("package/RemoveAdBtn");
  // It stands below the video offer's button.
  if (engine::Node* video = homeButton("videoBtn"); button && video)
    button->setWorldPosition(video->worldPosition() + engine::Vec2{0, -110});
}

int HomeOffers::thankingDays() { return Utils::ContnueTime(engine::LocalClock::now(), 2022, 12, 5); }

void HomeOffers::InitThanking() {
  const int days = thankingDays();
  engine::Node* button = homeButton(HOLIDAY_BUTTON);
  if (!button) return;
  // The window covers days 0 to THANKING_DAYS - 1, and the label counts down from THANKING_DAYS to
  // 1. ShowThankingPack() repeats this test, so the two have to change together.
  if (days < 0 || days >= THANKING_DAYS || ConstValue::curLevel < FIRST_HOLIDAY_LEVEL) {
    button->setActive(false);
    return;
  }
  button->setActive(true);
  if (auto* label = button->find<engine::Text>("Text")) label->setText(std::to_string(THANKING_DAYS - days) + " days");
}

bool HomeOffers::ShowThankingPack() {
  const int days = thankingDays();
  if (days < 0 || days >= THANKING_DAYS || ConstValue::curLevel < FIRST_HOLIDAY_LEVEL) return false;
  OnThankingClick();
  return true;
}

void HomeOffers::OnThankingClick() {
  playCue("button");
  Utils::instantiateOnCanvas("package/ChristmasPack");
}
