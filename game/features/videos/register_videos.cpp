/*
 * Plugs the video offers into the host: their templates, their components by name, the home button
 * and the pre-level gift box. No popup is opened here; the host receives callbacks that do so
 * later.
 */
#include "game/features/videos/register_videos.h"

#include "game/features/videos/game_ad3_card.h"
#include "game/features/videos/watch_ad.h"
#include "game/features/videos/watch_ad2.h"
#include "game/frame/cue.h"
#include "game/frame/feature_host.h"
#include "game/frame/utils.h"

namespace {

// Applies to the home button only; the gift box has its own level rule in GameAd3Card::open().
constexpr int32_t UNLOCK_LEVEL = 14;

}  // namespace

void registerVideos(FeatureHost& host) {
  host.templates("videos");
  host.component<WatchAd2>("WatchAd2");
  host.component<WatchAd>("WatchAd");
  host.component<GameAd3Card>("GameAd3Card");
  host.homeButton({.name = "videoBtn",
                   .templateName = "Home/videoBtn",
                   .slot = HomeSlot::Left3,
                   .unlockLevel = UNLOCK_LEVEL,
                   .onTap = [](HomeScreen&) {
                     playCue("button");
                     Utils::instantiateOnCanvas(WatchAd2::TEMPLATE);
                   }});
  // open() is static, so it can be handed over before any box exists.
  host.preLevelOffer(&GameAd3Card::open);
}
