#pragma once
// One lives request in the team's feed ("team/chat/askingItem", or
// "team/chat/askingItem_own" for the player's own): who asks, the helps so
// far on a bar, and on another player's request the help button, which pays
// the helper when the server counts the help. The card of the player's own
// request fetches the helps it has not seen (they bring the player a life)
// and deletes the request once it is full.
#include <cstdint>
#include <functional>
#include <set>
#include <vector>

#include "engine/component_ref.h"
#include "engine/node.h"
#include "game/MyTeam/protocol/team_records.h"
#include "game/state/run_values.h"

class AskItem : public engine::Component {
 public:
  static constexpr int32_t MAX_count = 3;  // the helps that complete a request
  static constexpr float barSize = 339;    // the bar's width at MAX_count helps
  static constexpr float BAR_HEIGHT = 36;
  static constexpr const char* GET_TIPS = "team/chat/getTips";
  static constexpr const char* COIN_TEXT = "Prefabs/coinText";
  static constexpr const char* COIN_COLLECT = "game_prefabs/CoinCollect";

  engine::NodeRef m_helpBtn, m_nameText, m_nameText2, m_helpText, m_barImage;
  int32_t liveId = 0;
  int32_t count = 0;  // helps as last shown
  // The feed lays itself out again when a card hides.
  std::function<void()> onHidden;

  void awake() override;
  void InitData(const MyTeam::LivesInfo& info);
  void OnHelpClick();
  // The server's answer to this card's help; `counted` is false for code 500.
  void LivesHelpSuccess(bool counted);
  void LiveHelpFail();
  // The helps the server lists for the player's request `id`: kept and paid
  // (TeamHelps::received), then shown on `card` if it still lives.
  static void GetLivesHelpsSuccess(int32_t id, const std::vector<MyTeam::HelpInfo>& helps,
                                   engine::ComponentRef<AskItem> card);

 private:
  // The player's requests whose helps are on their way: one fetch each at a time.
  static inline std::set<int32_t>& fetching = RunState::values.livesHelpsFetching;

  void showHelps(int32_t helps);
  // Green while a help can go out; grey while one is on its way, and once given ("Helped").
  void showHelpButton(bool usable);
  void hide();
  void fetchHelps();
  // One coin flies from the help button into the page's coin counter (the
  // coins are paid already: the flight only shows them arrive).
  void flyCoin();
  static void deleteRequest(int32_t id);
  static void showGetTips();
};
