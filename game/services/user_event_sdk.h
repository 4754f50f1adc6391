#pragma once
// The attribution service's events and the player's first-days bookkeeping.
// Attribution events go to the event log (kind "attribution", named by the
// token of their setting) only in a run whose country check started the
// attribution service (IPUtils::hasInitAttribution); an event whose token is
// not set is not written, with one error line per token and run.
#include <string>

#include "engine/core/date_time.h"

class UserEventSdk {
 public:
  static constexpr const char* FIRST_LOGIN_DAY = "first_login_day";  // the first start with the services ready
  static constexpr const char* USER_LOGIN_DAY = "user_login_day";    // the last day number reported
  static constexpr const char* FIRST_AD_VIDEO = "first_ad_video";    // 1 once the first video was reported

  // A rewarded video paid: the first one ever, then every one.
  static void UserFirstVideo();
  // An interstitial was closed.
  static void UserFirstInters();
  // A coin purchase of `revenueUsd` US dollars.
  static void TrackPurchase(const std::string& productId, double revenueUsd);
  // The user properties "isNew" and "days".
  static void SetIsNewUser();
  // The app-start and login-day tokens, and "first_day3_start" on the third day.
  static void UserFirstDay3Start();
  // An analytics event without parameters.
  static void Event(const std::string& eventName);

  // Whole days from now back to the first start, as a negative count: 0 in
  // the first 24 hours, -1 in the next, -2 in the third, ...
  static int dayNumber(const engine::DateTime& first, const engine::DateTime& now);
};
