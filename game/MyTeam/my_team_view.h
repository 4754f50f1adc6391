#pragma once
// The player's team on the team page ("team/Myteam"): a header with the
// team's name and logo (the cached ones first) and the info button over the
// team's feed of chat messages and lives requests, the message button and
// the button that asks the team for lives. A team the server no longer has
// the player in sends the page back to its tabs; a team that cannot be read
// shows the connection-lost panel.
//
// Once the team is read the feed polls the server every 10 s for as long as
// the view lives, which is as long as the home screen (the team tab's dot
// needs the polls on every page). Orders are fetched with each poll and
// never shown.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <utility>
#include <vector>

#include "engine/component_ref.h"
#include "engine/node.h"
#include "game/MyTeam/feed_batch.h"
#include "game/MyTeam/protocol/team_records.h"

class AskItem;
class ChatItem;
class ChatKeyboard;
class LivesTimeMgr;

class MyTeamView : public engine::Component {
 public:
  static constexpr float POLL_INTERVAL = 10;
  static constexpr float SCROLL_TIME = 0.2f;
  static constexpr const char* CHAT_ITEM = "team/chat/chatItem";
  static constexpr const char* CHAT_ITEM_OWN = "team/chat/chatItem_own";
  static constexpr const char* ASKING_ITEM = "team/chat/askingItem";
  static constexpr const char* ASKING_ITEM_OWN = "team/chat/askingItem_own";

  int32_t teamId = 0;
  std::unique_ptr<ChatKeyboard> m_keyboard;
  MyTeam::ChatInfo m_curChatInfo;
  std::map<int32_t, MyTeam::ChatInfo> m_chatDict;
  std::map<int32_t, MyTeam::LivesInfo> m_livesDict;  // also the requests shown without a card
  std::map<int32_t, engine::ComponentRef<AskItem>> m_livesItemDict;
  std::map<int32_t, engine::ComponentRef<ChatItem>> m_chatItemDict;
  FeedBatch m_itemInfoDict;  // the lists received since the last merge
  engine::NodeRef m_loadPanel;
  engine::ComponentRef<LivesTimeMgr> m_livesTimeMgr;

  MyTeamView();
  ~MyTeamView() override;

  void awake() override;
  void start() override;
  // Every frame while the keyboard is open: a message typed is sent.
  void update(float dt) override;
  void TeamInfoAction(const std::optional<MyTeam::TeamData>& team);
  void TeamInfoFail();
  void ShowInfoView();
  void startFeedPoll();
  // Polls started so far; each list answered carries its poll's number.
  int pollsIssued() const { return pollsIssued_; }

  // The lists of poll number `poll`.
  void OnTeamChatListSuccess(int poll, const std::vector<MyTeam::ChatInfo>& list);
  void OnTeamLivesListSuccess(int poll, const std::vector<MyTeam::LivesInfo>& list);
  void OnTeamOrderListSuccess(int poll, const std::vector<MyTeam::OrderInfo>& list);
  // Merges the batch into the feed once a chat list and a lives list are in.
  void ShowChatView();

  void OnMessageEvent();
  void OnTeamChatSuccess(const MyTeam::ChatInfo& answer);
  void OnTeamChatFail();
  void OnRequestLivesEvent();
  void OnSaveLivesSuccess(MyTeam::LivesInfo info);
  void OnFailSaveLives();

 private:
  void showHeader(const std::string& name, const std::string& logo);
  void poll();
  void sendMessage(const std::string& text);
  void setMessageButton(bool interactable);
  // A card from `templateName` at the end of the feed, named `name`.
  engine::Node* addCard(const std::string& templateName, const std::string& name);
  void addChatCard(const MyTeam::ChatInfo& info);
  void addLivesCard(const MyTeam::LivesInfo& info, bool own);
  bool mine(const MyTeam::ItemInfo& info) const;
  // Cards top to bottom, in the order they were added; hidden ones take no room.
  void layoutFeed();
  void scrollToEnd();
  // Teammates' requests the player can still help.
  int32_t waitingItems() const;
  // Whether a merged list from poll `poll` has left out the entry: an entry
  // the player's own answer added is kept until a list asked after it.
  bool gone(FeedBatch::Kind kind, int32_t id, int poll) const;
  // Forgets the entries of a kind that the merged list from poll `poll` left out, with their cards.
  template <class Info, class Card>
  void forgetGone(std::map<int32_t, Info>& known, std::map<int32_t, engine::ComponentRef<Card>>& cards,
                  const std::set<int32_t>& seen, FeedBatch::Kind kind, int poll, const char* logLine);

  int pollsIssued_ = 0;
  // Entries the player's own answers added, with the number of the last poll issued then.
  std::map<std::pair<FeedBatch::Kind, int32_t>, int> addedAfterPoll_;
};
