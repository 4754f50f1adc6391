/*
 * Connects the offers to the home screen through the feature host. Components are registered under
 * the names the templates use, home buttons with their slots, and entry checks that answer whether
 * a popup opened. An event handler links interstitial loads to the ad-removal window.
 */
#include "game/features/offers/register_offers.h"

#include "game/features/offers/home_offers.h"
#include "game/features/offers/offer_pack.h"
#include "game/features/offers/pack_mangager.h"
#include "game/features/offers/pack_timer.h"
#include "game/features/offers/remove_ads_btn.h"
#include "game/frame/feature_host.h"
#include "game/state/const_value.h"
#include "game/state/time_manger.h"

void registerOffers(FeatureHost& host) {
  host.templates("offers");
  // Built by hand because isIcon must be set before start() picks the label and adds the tap
  // listener.
  host.component("PackTimer", [](const nlohmann::ordered_json& fields) {
    auto timer = std::make_unique<PackTimer>();
    timer->isIcon = fields.value("isIcon", true);
    return timer;
  });
  host.component<WelcomePack>("WelcomePack");
  host.component<LimitPack>("LimitPack");
  host.component<LuxuryPack>("LuxuryPack");
  host.component<ChristmasPack>("ChristmasPack");
  // Both names create the same class, so templates with either one behave alike.
  host.component<ChristmasPack>("ThankingPack");
  host.component<FreeplayPack>("FreeplayPack");
  host.component<RemoveAdPack>("RemoveAdPack");
  host.component<RemoveAd2>("RemoveAd2");
  host.component("RemoveAdsBtn", [](const nlohmann::ordered_json& fields) {
    auto button = std::make_unique<RemoveAdsBtn>();
    button->m_isIcon = fields.value("m_isIcon", true);
    return button;
  });
  host.component<AddCardPack>("AddCardPack");
  host.component<WildcardPack>("WildcardPack");
  // Visible only with a start stamp; the -1 of a cleared offer hides it.
  host.homeButton({.name = HomeOffers::PACK_BUTTON,
                   .templateName = "Home/packBtn",
                   .slot = HomeSlot::Right1,
                   .visible = [] { return TimeManger::GetTimeInfo().packTime1 >= 0; }});
  host.homeButton({.name = HomeOffers::HOLIDAY_BUTTON,
                   .templateName = "Home/thankingBtn",
                   .slot = HomeSlot::Right4,
                   .onTap = [](HomeScreen&) { HomeOffers::OnThankingClick(); }});
  // Answers false because it prepares a button and opens no popup; the ad-removal button's check
  // below does the same.
  host.entryCheck(HomeEntry::HolidayButton, [](HomeScreen&) {
    HomeOffers::InitThanking();
    return false;
  });
  host.entryCheck(HomeEntry::DailyOffer, [](HomeScreen&) { return HomeOffers::InitPack(); });
  host.entryCheck(HomeEntry::HolidayPack, [](HomeScreen&) { return HomeOffers::ShowThankingPack(); });
  // Every third loss of a run brings an offer.
  host.entryCheck(HomeEntry::LoseOffer, [](HomeScreen&) { return ConstValue::loseCount % 3 == 0 && HomeOffers::ShowPack(); });
  host.entryCheck(HomeEntry::RemoveAdsOffer, [](HomeScreen&) { return HomeOffers::ShowRemoveAdsPack2(); });
  host.entryCheck(HomeEntry::RemoveAdsButton, [](HomeScreen&) {
    HomeOffers::InitRemoveAdBtn();
    return false;
  });
  host.entryCheck(HomeEntry::AfterWinOffer, [](HomeScreen&) { return HomeOffers::showPack(); });
  // Each event advances the load count while ads are not removed, and some of them reopen the
  // window.
  host.on<events::InterstitialLoaded>([](const events::InterstitialLoaded&) { PackMangager::Instance().ResetRemoveAdsData(); });
}
