/*
 * Leads the player through four sub-steps: open the garden's page, collect, learn the wait, go
 * back to the map. Each sub-step opens the tip, places its text and window, and hands the tip a
 * tap handler that starts what follows. The chain therefore moves on by taps, with delays after
 * the first two. If the tip cannot open, no handler is set and the chain stops there.
 */
#include "game/features/harvest/harvest_tutorial.h"

#include "game/features/harvest/harvest_layer.h"
#include "game/frame/grade_ctrl.h"
#include "game/frame/home_screen.h"

namespace {

constexpr engine::Vec2 CARD_WINDOW{289, 311};
constexpr int GARDEN_PAGE = 0;
constexpr int MAP_PAGE = 2;

// Looked up at each use, so no page pointer is held across the delays. Null without a home screen
// or a harvest layer on its first page; the steps then go on without the garden.
HarvestLayer* garden() {
  HomeScreen* home = HomeScreen::current();
  return home ? HarvestLayer::onHomePage(home->canvasNode()) : nullptr;
}

}  // namespace

bool HarvestTutorial::showGrade(HomeTutorial& tutorial) {
  if (tutorial.step() != 0) return false;
  showGardenStep(tutorial, 1);
  return true;
}

void HarvestTutorial::showGardenStep(HomeTutorial& tutorial, int sub) {
  GradeCtrl* tip = tutorial.open();
  if (!tip) return;
  switch (sub) {
    case 1:
      tutorial.say(*tip, "Waho, You unlock the Rose Garden!", tutorial.adjusted(0, -200));
      tutorial.point(*tip, tutorial.adjusted(-292, -593), CARD_WINDOW, tutorial.adjusted(-191, -417), 0);
      tutorial.blocker(true);
      tip->SetMaskClick(tutorial.onTap([](HomeTutorial& visit) {
        visit.hide();
        visit.blocker(false);
        visit.turnPage(GARDEN_PAGE);
        if (HarvestLayer* page = garden()) page->FirstOpen();
        visit.later(0.5f, [](HomeTutorial& next) { showGardenStep(next, 2); });
      }));
      break;
    case 2:
      tutorial.say(*tip, "Get coins reward!", tutorial.adjusted(0, 50));
      tutorial.point(*tip, tutorial.adjusted(0, -380), {396, 280}, tutorial.adjusted(162, -220), 0);
      tip->SetMaskClick(tutorial.onTap([](HomeTutorial& visit) {
        visit.hide();
        if (HarvestLayer* page = garden()) page->collectClick();
        // The blocker goes up for the 5.5 seconds before sub-step 3, and no sub-step lowers it
        // before the last one's tap.
        visit.blocker(true);
        visit.later(5.5f, [](HomeTutorial& next) { showGardenStep(next, 3); });
      }));
      break;
    case 3:
      tutorial.say(*tip, "You can havest once an hour.", tutorial.adjusted(0, 158));
      tutorial.point(*tip, tutorial.adjusted(-233, -171), CARD_WINDOW, tutorial.adjusted(-191, 0), 0);
      tip->SetMaskClick(tutorial.onTap([](HomeTutorial& visit) { showGardenStep(visit, 4); }));
      break;
    default:
      tutorial.say(*tip, "Now, let's play the next level.", tutorial.adjusted(0, -200));
      tutorial.point(*tip, tutorial.adjusted(20, -573), {311, 311}, tutorial.adjusted(100, -417), 0);
      tip->SetMaskClick(tutorial.onTap([](HomeTutorial& visit) {
        visit.hide();
        visit.blocker(false);
        visit.turnPage(MAP_PAGE);
      }));
      break;
  }
}
