#pragma once
// The season pass popup "Season/GoldPass": the month's countdown, the level
// and its experience bar, and the list of the 30 levels, each row a gold and
// a free reward cell, with the lock line under the last level reached. When
// the popup opens with experience enough, the level-ups run one after the
// other (DoExpLv, then SaveNextLv saves each level); a purchase of the gold
// pass ("ON_BUY_GOLDPASS") unlocks the gold track while it is open.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/node.h"
#include "game/features/pass/pass_config.h"

class PassItem;

class GoldPass : public engine::Component {
 public:
  static constexpr const char* TEMPLATE = "Season/GoldPass";
  static constexpr const char* BUY_TEMPLATE = "Season/BuyGoldPass";
  static constexpr const char* HOW_TO_TEMPLATE = "Season/howto";
  static constexpr float ROW_HEIGHT = 189;
  static constexpr float CONTENT_EXTRA = 440;
  // The content's children before the rows: the column titles and the
  // starting reward's row; the lock line stands after the row of the last
  // level reached.
  static constexpr int ROWS_FROM = 2;
  // From the purchase: the gold locks shrink away, then the gold claims pop in.
  static constexpr float LOCKS_AFTER = 2;
  static constexpr float GOLD_CLAIMS_AFTER = 2.5f;

  std::string item = "Season/passRow";  // the row template: a gold and a free cell and the level
  engine::NodeRef scrollRect, suoLine, panel, textLv, textExp, imgExpBar, lvIcon, btnUpgrade, btnGoldPass;
  engine::NodeRef firstGoldLock, text_day;
  std::string spIcon2 = "Season/marker_off";  // the level marker, still locked
  std::string spIcon1 = "Season/marker_on";   // reached
  std::string purchSp = "Season/bought";      // the upgrade button once bought
  std::vector<PassLevel> passList;
  std::vector<PassItem*> freePassItems, goldPassItems;  // by level index 1 to 30 at 0 to 29
  PassItem* firstFreeItem = nullptr;
  std::vector<engine::NodeRef> rows;  // the level rows, for the markers
  int32_t passLv = 0;
  int32_t passExp = 0;
  int32_t curExp = 0;  // the experience that completes the current level
  bool buyGoldPass = false;

  void awake() override;
  void start() override;
  void onDestroy() override;

  void OnUpgradeClick();
  void OnHowToClick();
  void OnCloseClick();
  void OnBuyGoldSuccess();
  // One level-up's sequence (5.2 s); SaveNextLv at its end.
  void DoExpLv();
  void SaveNextLv();

  // The configuration could be read: the popup has its rows.
  bool ready() const { return ready_; }
  // A level-up sequence is running (the blocker is up).
  bool levelingUp() const;

 private:
  void adapt();
  void buildRows();
  void showHeader();
  void showBought();
  void scrollTo(float position, float seconds);
  void layoutContent();
  void setMarker(engine::Node* row, bool reached);
  void showReachedClaims(int32_t level);
  // An effect on `on`, gone after `seconds`.
  engine::Node* effectOn(const std::string& name, engine::Node* on, float seconds);

  bool ready_ = false;
  bool celebrated_ = false;
};
