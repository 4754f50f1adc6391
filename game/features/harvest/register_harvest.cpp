/*
 * Hooks the garden into the home screen, with one component behind both the page and the popup
 * that the button's tap creates.
 */
#include "game/features/harvest/register_harvest.h"

#include "game/features/harvest/harvest_layer.h"
#include "game/features/harvest/harvest_tutorial.h"
#include "game/frame/cue.h"
#include "game/frame/feature_host.h"
#include "game/frame/utils.h"

namespace {

// The same 4 stands in HarvestTutorial::LEVEL and HarvestRules::UNLOCK_LEVEL; change them
// together, or the button and its tutorial come at different levels.
constexpr int32_t UNLOCK_LEVEL = 4;

}  // namespace

void registerHarvest(FeatureHost& host) {
  host.templates("harvest");
  host.component<HarvestLayer>("HarvestLayer");
  host.page({0, "Pages/harvestPage"});
  host.homeButton({.name = "harvestBtn",
                   .templateName = "Home/harvestBtn",
                   .slot = HomeSlot::Left1,
                   .unlockLevel = UNLOCK_LEVEL,
                   .onTap = [](HomeScreen&) {
                     playCue("button");
                     Utils::instantiateOnCanvas(HarvestLayer::POPUP);
                   }});
  host.tutorial({HarvestTutorial::LEVEL, TutorialMoment::AdvanceEnd, &HarvestTutorial::showGrade});
}
