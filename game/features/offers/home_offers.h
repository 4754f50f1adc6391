#pragma once
// The timed offers the home screen starts and opens: the day's rotating
// offer, the offer after lost levels and every fifth win, the remove-adverts
// offer and its button, and the holiday pack with its button's day count.
// Each offer's countdown runs on the offer button ("packBtn").
#include <cstdint>

class HomeOffers {
 public:
  // Offer ids of the offer button.
  static constexpr int32_t WELCOME_PACK = 0;
  static constexpr int32_t LIMITED_PACK = 1;
  static constexpr int32_t REMOVEAD_PACK = 2;
  static constexpr int32_t LUXURY_PACK = 3;
  static constexpr const char* PACK_BUTTON = "packBtn";
  static constexpr const char* HOLIDAY_BUTTON = "thankingBtn";

  static void showLimitedPack();
  static void showWelcomePack();
  static void showBigPack();
  static void showRemoveAdPack();
  // The first home screen of a run: the day's offer (true when it opened).
  static bool InitPack();
  // After a lost level or a fifth win (true when it opened).
  static bool ShowPack();
  // The end of the after-win sequence.
  static bool showPack();
  // An offer was bought or ran out: the next of the rotation starts, without a popup.
  static void ShowNextPack();
  static bool ShowRemoveAdsPack2();
  static void InitRemoveAdBtn();

  // The holiday pack's button with its days left, and its popup on the first home screen.
  static void InitThanking();
  static bool ShowThankingPack();
  static void OnThankingClick();
  // The holiday runs this many days; its day count from its start date (5 December 2022).
  static constexpr int THANKING_DAYS = 30;
  static int thankingDays();

 private:
  static void startOffer(int32_t packId);
  // Opens the day's offer by the rotation of showpacktime (started = its countdown begins).
  static void openRotatingOffer(bool startCountdown);
};
