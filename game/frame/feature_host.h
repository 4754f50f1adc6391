#pragma once
// The one seam every feature plugs into. Each game/features/<name>/ folder
// has one register<Name>(FeatureHost&) that hands the host what the feature
// brings: its behaviours and its templates' folder, its home button, its
// pager page, its home entry checks, its lines on the result popups, its
// home tutorial steps, its listeners on game events and the table's
// pre-level offer. The home screen, the result popups and the table read the
// host back, so no screen names a feature. One host per game session.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/resources.h"
#include "game/frame/base_singelton.h"
#include "game/frame/game_events.h"
#include "game/frame/home_entry.h"

class HomeScreen;
class HomeTutorial;
class StickerPacks;

// Where a feature button stands on the map page: the left column top to
// bottom, the right column top to bottom, and the two corners beside the
// start button.
enum class HomeSlot { Left1, Left2, Left3, Right1, Right2, Right3, Right4, BottomLeft, BottomRight };

struct HomeButton {
  std::string name = {};          // its node's name on the map page ("taskBtn")
  std::string templateName = {};  // its look, a template of the feature's ("Home/taskBtn")
  HomeSlot slot = HomeSlot::Left1;
  int32_t unlockLevel = 1;  // hidden while the map level is below it
  // The button's "dot" shows while this holds (null: no badge).
  std::function<bool()> badge = nullptr;
  std::function<void(HomeScreen&)> onTap = nullptr;
  // Whether the home screen shows it when it builds it (null: as its template says).
  std::function<bool()> visible = nullptr;
};

// A page of the home screen's pager (0 harvest, 1 team, 3 album, 4 shop; 2 is the map).
struct PagerPage {
  int index = 0;
  std::string templateName = {};  // the page, a template of the feature's
};

// A check of the home screen's entry order; true when it opened a popup.
using HomeCheck = std::function<bool(HomeScreen&)>;

// What a result popup tells its lines.
struct LevelResult {
  bool won = false;
  int32_t level = 0;
  int32_t stars = 0;
  int32_t coins = 0;
};

// A line of the win or lose popup: the feature's row, filled with its text
// (none: the row stays hidden).
struct ResultLine {
  bool onWin = true;
  bool onLose = false;
  std::string templateName = {};
  std::function<std::optional<std::string>(const LevelResult&)> text = nullptr;
};

// When a home tutorial step of a level runs.
enum class TutorialMoment {
  AdvanceEnd,    // the end of the map's advance (and the tutorial's own next steps)
  HomeTab,       // the home tab of the pager was tapped
  RatingClosed,  // the rating request closed
};

struct TutorialStep {
  int32_t level = 0;
  TutorialMoment moment = TutorialMoment::AdvanceEnd;
  // True when it showed or advanced a step.
  std::function<bool(HomeTutorial&)> show = nullptr;
};

// The table's pre-level video offer: `watched` with the reward's type, or
// `declined`. Its popup is turned down by its close button.
inline constexpr const char* PRE_LEVEL_OFFER_TEMPLATE = "Prefabs/gameAd3card";
inline constexpr const char* PRE_LEVEL_OFFER_CLOSE = "bg/closeBtn";
using PreLevelOffer = std::function<void(engine::Node* screen, std::function<void(int32_t)> watched,
                                         std::function<void()> declined)>;

class FeatureHost : public BaseSingelton<FeatureHost> {
 public:
  ~FeatureHost();

  // ----- what a feature brings
  // A behaviour its templates name, made by its default constructor.
  template <class T>
  void component(const std::string& name) {
    component(name, [](const nlohmann::ordered_json&) { return std::make_unique<T>(); });
  }
  void component(const std::string& name, engine::ComponentFactory factory);
  // Its templates live in assets/templates/<folder>/, under the names the game opens them by.
  void templates(const std::string& folder);
  void homeButton(HomeButton button);
  void page(PagerPage page);
  void entryCheck(HomeEntry step, HomeCheck check);
  void resultLine(ResultLine line);
  void tutorial(TutorialStep step);
  template <class E>
  void on(std::function<void(const E&)> listener) {
    GameEvents::subscribe<E>(nullptr, std::move(listener));
  }
  void preLevelOffer(PreLevelOffer offer);
  // The sticker packs every feature grants through (the album's).
  void stickerPacks(std::unique_ptr<StickerPacks> packs);

  // ----- what the screens and the table read
  const std::vector<HomeButton>& homeButtons() const { return buttons_; }
  const PagerPage* pageAt(int index) const;
  bool hasEntryCheck(HomeEntry step) const { return checks_.contains(step); }
  // Runs the step's checks in the order they were registered; true when one opened a popup.
  bool runEntryCheck(HomeEntry step, HomeScreen& home) const;
  const std::vector<ResultLine>& resultLines() const { return lines_; }
  // Runs the level's step for the moment; false when there is none or it showed nothing.
  bool runTutorial(int32_t level, TutorialMoment moment, HomeTutorial& tutorial) const;
  // Opens the pre-level offer, or declines at once when no feature offers one.
  void openPreLevelOffer(engine::Node* screen, std::function<void(int32_t)> watched,
                         std::function<void()> declined) const;
  StickerPacks* stickerPacks() const { return stickerPacks_.get(); }

 private:
  friend class BaseSingelton<FeatureHost>;
  FeatureHost();

  std::vector<HomeButton> buttons_;
  std::vector<PagerPage> pages_;
  std::map<HomeEntry, std::vector<HomeCheck>> checks_;
  std::vector<ResultLine> lines_;
  std::vector<TutorialStep> tutorials_;
  PreLevelOffer preLevelOffer_;
  std::unique_ptr<StickerPacks> stickerPacks_;
};
