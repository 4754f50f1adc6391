/*
 * Fills the statistics page from one snapshot of the player's record and closes it on a tap. awake
 * wires the close button, then start writes the rows and pops the page in. Refresh reads the
 * record anew on each call, so it can be repeated to update an open page.
 */
#include "game/screens/statistics_layer.h"

#include "engine/widgets.h"
#include "game/frame/cue.h"
#include "game/frame/player_stats.h"
#include "game/frame/screen_adapt.h"
#include "game/frame/utils.h"

void StatisticsLayer::awake() {
  if (auto* close = node()->find<engine::Button>("bg/closeBtn"))
    close->addClickListener([self = engine::NodeRef(node()), this] {
      if (self) closeClick();
    });
}

void StatisticsLayer::start() {
  Refresh();
  Utils::popScale(node()->find("bg"), 0, ScreenAdapt::factor());
}

// A negative rate means there is none yet and gives a dash; 0 is a real rate and shows as "0%".
std::string StatisticsLayer::rateText(const PlayerStats& stats) {
  const int32_t rate = stats.winRate();
  return rate < 0 ? "-" : std::to_string(rate) + "%";
}

void StatisticsLayer::Refresh() {
  const PlayerStats stats = PlayerStats::read();
  const struct {
    const char* row;
    std::string value;
  } rows[] = {
      {"won", Utils::FormatMoney(stats.won)},
      {"lost", Utils::FormatMoney(stats.lost)},
      {"rate", rateText(stats)},
      {"streak", Utils::FormatMoney(stats.streak)},
      {"bestStreak", Utils::FormatMoney(stats.bestStreak)},
      {"combo", Utils::FormatMoney(stats.bestCombo)},
      {"boosters", Utils::FormatMoney(stats.boostersUsed)},
      {"coins", Utils::FormatMoney(stats.coinsEarned)},
  };
  // Each name is part of a node path, "bg/rows/won/value" for instance; a row the template lacks
  // is skipped.
  for (const auto& r : rows)
    if (auto* value = node()->find<engine::Text>(std::string("bg/rows/") + r.row + "/value")) value->setText(r.value);
}

void StatisticsLayer::closeClick() {
  playCue("button");
  node()->destroy();
}
