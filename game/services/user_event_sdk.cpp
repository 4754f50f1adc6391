/*
 * Reports player milestones on two paths: track() writes attribution events to the log under their
 * configured tokens, and CloudServices takes the analytics events and user properties. The public
 * methods test attribution() themselves before they call track(). Prefs hold what must last across
 * runs: the first start, the last day number stored and whether a first video was counted.
 */
#include "game/services/user_event_sdk.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "engine/core/prefs.h"
#include "game/services/analytics_log.h"
#include "game/services/app_settings.h"
#include "game/services/cloud_services.h"
#include "game/services/debug_mgr.h"
#include "game/services/ip_utils.h"
#include "game/services/local_time_text.h"
#include "game/state/run_values.h"

namespace {

bool attribution() { return IPUtils::Instance().hasInitAttribution; }

void track(const char* tokenKey, const AnalyticsLog::Params& params = {}) {
  const std::string token = AppSettings::get(tokenKey);
  if (token.empty()) {
    auto& warned = RunState::values.attributionTokensMissing;
    if (std::find(warned.begin(), warned.end(), tokenKey) != warned.end()) return;
    warned.emplace_back(tokenKey);
    DebugMgr::LogError("attribution: no token is set (\"" + std::string(tokenKey) + "\"); its event is not sent");
    return;
  }
  AnalyticsLog::write(AnalyticsLog::Kind::Attribution, token, params);
}

// The first start's date, stored as now when there is none (or none readable).
engine::DateTime firstLoginDay() {
  engine::Prefs& prefs = engine::Prefs::global();
  const engine::DateTime now = engine::LocalClock::now();
  if (prefs.hasKey(UserEventSdk::FIRST_LOGIN_DAY)) {
    const std::string text = prefs.getString(UserEventSdk::FIRST_LOGIN_DAY);
    if (auto first = parseLocalTimeText(text)) return *first;
    DebugMgr::LogError("first days: \"" + std::string(UserEventSdk::FIRST_LOGIN_DAY) + "\" (\"" + text +
                       "\") is no date; the first day starts now");
  }
  // An unreadable date is overwritten too, so the next start finds a good one and the days are
  // counted from now.
  prefs.setString(UserEventSdk::FIRST_LOGIN_DAY, localTimeText(now));
  return now;
}

}  // namespace

int UserEventSdk::dayNumber(const engine::DateTime& first, const engine::DateTime& now) {
  // First minus now is negative once time has passed, and the cast drops the fraction toward zero:
  // 23 hours give -0.96 and so 0, 50 hours give -2.08 and so -2. A clock set to a day or more
  // before the first start gives a positive number.
  return static_cast<int>(first.secondsSince(now) / 86400.0);
}

void UserEventSdk::UserFirstVideo() {
  if (!attribution()) return;
  engine::Prefs& prefs = engine::Prefs::global();
  // The mark is made only in a run with attribution, so videos watched in other runs do not use up
  // the first one. The first video sends both tokens.
  if (!prefs.hasKey(FIRST_AD_VIDEO)) {
    prefs.setInt(FIRST_AD_VIDEO, 1);
    track(AppSettings::TOKEN_FIRST_VIDEO);
  }
  track(AppSettings::TOKEN_VIDEO);
}

void UserEventSdk::UserFirstInters() {
  if (attribution()) track(AppSettings::TOKEN_INTERSTITIAL);
}

void UserEventSdk::TrackPurchase(const std::string& productId, double revenueUsd) {
  if (!attribution()) return;
  if (!std::isfinite(revenueUsd) || revenueUsd < 0) {
    DebugMgr::LogError("attribution: the purchase of " + productId + " has no price; not sent");
    return;
  }
  char revenue[32];
  std::snprintf(revenue, sizeof revenue, "%.2f", revenueUsd);
  track(AppSettings::TOKEN_PURCHASE, {{"revenue", revenue}, {"currency", "USD"}, {"product_id", productId}});
}

void UserEventSdk::SetIsNewUser() {
  const engine::DateTime first = firstLoginDay();
  DebugMgr::Log("SetIsNewUser ");
  const int day = dayNumber(first, engine::LocalClock::now());
  CloudServices::SetUserProperty("isNew", day == 0 ? "true" : "false");
  CloudServices::SetUserProperty("days", std::to_string(day));
}

void UserEventSdk::UserFirstDay3Start() {
  const engine::DateTime first = firstLoginDay();
  if (attribution()) track(AppSettings::TOKEN_APP_START);
  engine::Prefs& prefs = engine::Prefs::global();
  const int reported = prefs.getInt(USER_LOGIN_DAY, 0);
  const int day = dayNumber(first, engine::LocalClock::now());
  DebugMgr::Log("login day " + std::to_string(day));
  if (attribution()) track(AppSettings::TOKEN_LOGIN_DAY);
  // The number is stored when it changes, so later starts on the same day stop here. After 0 and
  // -1, a start at -2 stores -2 and goes on to the event; a player who comes back only at -3
  // stores that and gets no event.
  if (day == reported) return;
  prefs.setInt(USER_LOGIN_DAY, day);
  if (day != -2) return;
  Event("first_day3_start");
  if (attribution()) track(AppSettings::TOKEN_LOGIN_DAY);
}

void UserEventSdk::Event(const std::string& eventName) { CloudServices::AnalyticsEvent(eventName); }
