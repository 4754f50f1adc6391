#pragma once
// The harvest garden: 24 rose plots that ripen once an hour and pay twice the
// level's price when collected, a quarter more with a video, and a watering
// video that ripens a growing garden at once, three times a day. One class
// for the home screen's first page and for the popup of the harvest button.
// Both views derive the garden from TimeInfo when they open and again on
// "RefreshHarvest", which every change of the record triggers, so a
// collection in one view leaves the other growing: the garden is paid once.
// Every payment is credited and saved when its tap or video reward arrives;
// the animations only show it. Up to level 3 the page's "lock" covers it.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/node.h"
#include "engine/scheduler.h"
#include "game/features/harvest/harvest_rules.h"
#include "game/services/sdk_api_tool_class.h"

class HarvestLayer : public engine::Component, public iCabkll {
 public:
  static constexpr const char* POPUP = "Prefabs/harvest";
  static constexpr const char* REFRESH_HARVEST = "RefreshHarvest";
  static constexpr int PLOTS = 24;

  engine::NodeRef tudiObject;  // the garden: plots "ken1".."ken24", each with its plant "hua"
  std::vector<std::string> seedSp = {"harvest/rose_ripe", "harvest/rose_seedling"};
  std::string collectSp = "ui/btn_green";
  std::string coinSpine = "Prefabs/coin_spine";
  engine::NodeRef collectBtn, videoBtn, videoBtn2, harvestTxt;
  int32_t totalTime = 3600;  // seconds left while growing
  bool canSpeed = true;      // no speed-up under way
  bool goSpeed = false;      // the video asked for is a speed-up
  engine::NodeRef yaObj, barImage;
  float barWidth = 518;
  engine::NodeRef coinText;
  int32_t GetNum = 0;
  engine::NodeRef adsNumText, huasaObj, flowerObj, speedText;
  int32_t speedNum = 0;
  engine::NodeRef ziObj;
  std::vector<std::string> ziSps = {"harvest/zi_collected", "harvest/zi_ripe"};
  int32_t flowerNum = 8;

  void awake() override;
  // The opening: the lock, the payout labels, the speed-ups and the garden's state.
  void start() override;

  // The day's speed-ups, read from the record, on the speed-up button.
  void InitSpeed();
  // Collects a ripe garden (the tutorial's tap too); a growing one pays nothing.
  void collectClick();
  // The collection with the video's bonus.
  void videoClick();
  // The watering video of a growing garden.
  void videoClick222();
  void onCompleteCallBack() override;
  void onCloseCallBack() override;
  // The popup's close button.
  void closeClick();
  // Page 0 came up: the hint pops in above level 10.
  void ShowZi();
  // The tutorial's first look: the collect button alone, in the middle.
  void FirstOpen();
  // A flower from the map: plots 1 to 8 are planted again.
  void AddFlower();

  // The garden now, from the record and the clock (a mended record is saved).
  static HarvestNow garden();
  // A collection's animation is under way.
  bool collecting() const { return busy_; }
  // The harvest layer of the home screen's first page, if there is one.
  static HarvestLayer* onHomePage(engine::Node* homeCanvas);

 private:
  enum class Look { None, Ripe, Growing };
  enum class Asked { None, Bonus, SpeedUp };

  void findParts();
  void bindButtons();
  // Shows the garden as the record has it (`animate`: a growing garden ripens with its pop).
  void applyState(bool animate);
  void showRipe(bool animate);
  void showGrowing(int64_t remaining);
  void showCountdown(int64_t remaining);
  void startTimer();
  void stopTimer();
  void tick();
  void showSpeedButton(bool popIn);
  // Pays a ripe garden (with the video's bonus) and saves; the coins paid, 0 when not ripe.
  static int32_t pay(bool withVideo);
  // The collection as the player sees it, `paid` already credited.
  void playCollection(int32_t paid);
  void harvestPlants();
  void flyCoinsHome(int32_t paid);
  void freeCoin();
  void WaterFlower();
  void DoSpeed();
  void setPlant(int plot, int sprite);
  engine::Node* plant(int plot) const;
  void setText(const engine::NodeRef& label, const std::string& text);

  Look look_ = Look::None;
  Asked asked_ = Asked::None;
  bool busy_ = false;     // an animation of this view shows a change; refreshes wait for it
  bool closed_ = false;   // the popup was closed: late video rewards do nothing
  bool applying_ = false;
  engine::TimerId timer_ = 0;
};
