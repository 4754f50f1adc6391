#pragma once
// The attribution service's events and the player's first-days bookkeeping.
// No attribution service is connected on the desktop yet: the steps are
// called where the game reaches them and do nothing.
class UserEventSdk {
 public:
  // A rewarded video paid.
  static void UserFirstVideo();
  // An interstitial was closed.
  static void UserFirstInters();
  // A coin purchase in the shop, with its price in US dollars.
  static void TrackPurchase(double price);
};
