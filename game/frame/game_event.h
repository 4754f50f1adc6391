#pragma once
// What happens in play that features count: the table's moves and boosters,
// the level results, coins earned and videos watched, interstitials loaded,
// the harvest's and the wheel's payouts, what the home screen does that a
// feature answers (a pager page shown, a map flower) and the features' own
// milestones (a mission claimed, a sticker pack drawn), and the cloud copy's
// adoption. The table, the screens, the ads, the services and the features
// publish them through GameEvents; the daily missions, the challenge tracker
// and every later feature subscribe, so no publisher knows who listens.
#include <cstdint>
#include <string>
#include <variant>

namespace events {

// The boosters, in the order of their buttons.
enum class BoosterKind { Undo = 0, Wild = 1, Add5 = 2 };

// A tableau card left the table by a play, with its special kind (0 ordinary), suit (1-4) and rank.
struct CardCleared {
  int32_t kind = 0;
  int32_t suit = 0;
  int32_t rank = 0;
};
// A play matched: the card that became the current card.
struct CardMatched {
  int32_t kind = 0;
  int32_t suit = 0;
  int32_t rank = 0;
};
// A draw from the pile ended the run of matches.
struct StreakBroken {};
// A tap on a chained card threw the current card at the chain; with
// `fellBack` the card before it is current again, so the undo history lost
// the thrown card's entry.
struct ChainBroken {
  bool fellBack = false;
};
// The undo history was cut to its current card (a +2, coin or hammer card
// left the table): nothing before it can be undone.
struct UndoHistoryCut {};
// A booster took effect (paid, owned or free).
struct BoosterUsed {
  BoosterKind booster = BoosterKind::Undo;
};
// The combo meter filled and paid its reward.
struct ComboMeterFilled {};
struct LevelStarted {
  int32_t level = 0;
};
// The win popup paid: `stars` as it counts them (at least 1), `threeStars`
// when the level itself earned three, `coins` the total it credited.
struct LevelWon {
  int32_t level = 0;
  int32_t stars = 0;
  bool threeStars = false;
  int32_t coins = 0;
};
// The win popup is about to save a won challenge level (1-70).
struct ChallengeLevelWon {
  int32_t level = 0;
};
// The lose popup paid the coins the level won.
struct LevelLost {
  int32_t level = 0;
  int32_t coins = 0;
};
// The player gave the level up on a quit popup.
struct LevelGivenUp {
  int32_t level = 0;
};
// Coins went into the wallet (`source` names where they came from).
struct CoinsEarned {
  int32_t coins = 0;
  std::string source;
};
// The home screen's map has its level in place: after a won level's stars
// flew to the chest, or a moment after an entry without a win.
struct MapShown {
  bool afterWin = false;
};
// A rewarded video was watched to its end (`placement` names the offer).
struct VideoWatched {
  std::string placement;
};
// The home screen's pager was sent to a page (0 harvest, 2 the map).
struct PageShown {
  int32_t index = 0;
};
// The map paid a harvest flower at its advance.
struct FlowerEarned {};
// The harvest paid a ripe garden (the video's bonus included).
struct HarvestCollected {
  int32_t coins = 0;
};
// The spin wheel drew `segment` and credited its reward (a reward kind and amount).
struct WheelSpun {
  int32_t segment = 0;
  int32_t kind = 0;
  int32_t amount = 0;
};
// The ads loaded an interstitial (the remove-ads offer counts them).
struct InterstitialLoaded {};
// A daily mission was claimed (and saved) in its slot.
struct MissionClaimed {
  int32_t slot = 0;
  int32_t kind = 0;
};
// A popup that changed what the album shows closed (a sticker pack, the
// recycling): the album's views draw again.
struct AlbumChanged {};
// A sticker pack was drawn into the album (and saved): its level, its
// stickers and how many of them were first copies.
struct StickerPackDrawn {
  int32_t level = 0;
  int32_t stickers = 0;
  int32_t fresh = 0;
};
// The cloud copy, further ahead, replaced the device's records (they are
// saved already): the screen that is up shows them.
struct CloudCopyAdopted {
  int32_t level = 0;
};

}  // namespace events

using GameEvent = std::variant<events::CardCleared, events::CardMatched, events::StreakBroken, events::ChainBroken,
                               events::UndoHistoryCut, events::BoosterUsed,
                               events::ComboMeterFilled, events::LevelStarted, events::LevelWon, events::ChallengeLevelWon, events::LevelLost,
                               events::LevelGivenUp, events::CoinsEarned, events::MapShown, events::VideoWatched,
                               events::PageShown, events::FlowerEarned, events::HarvestCollected, events::WheelSpun,
                               events::InterstitialLoaded, events::MissionClaimed, events::AlbumChanged,
                               events::StickerPackDrawn, events::CloudCopyAdopted>;
