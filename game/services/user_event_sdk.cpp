#include "game/services/user_event_sdk.h"

void UserEventSdk::UserFirstVideo() {}

void UserEventSdk::UserFirstInters() {}

void UserEventSdk::TrackPurchase(double) {}
