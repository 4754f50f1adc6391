/*
 * Passes one host to twelve register functions, each from its feature's own header, and keeps no
 * state itself. The calls run one after another in the order written, so a later feature registers
 * with a host that the earlier ones have already been given.
 */
#include "game/feature_registry.h"

#include "game/MyTeam/register_team.h"
#include "game/features/album/register_album.h"
#include "game/features/challenge/register_challenge.h"
#include "game/features/codes/register_codes.h"
#include "game/features/harvest/register_harvest.h"
#include "game/features/missions/register_missions.h"
#include "game/features/offers/register_offers.h"
#include "game/features/pass/register_pass.h"
#include "game/features/shop/register_shop.h"
#include "game/features/spin/register_spin.h"
#include "game/features/treasure/register_treasure.h"
#include "game/features/videos/register_videos.h"

void registerFeatures(FeatureHost& host) {
  registerHarvest(host);
  registerMissions(host);
  registerAlbum(host);
  registerVideos(host);
  registerPass(host);
  registerShop(host);
  registerOffers(host);
  registerTreasure(host);
  registerChallenge(host);
  registerSpin(host);
  registerCodes(host);
  registerTeam(host);
}
