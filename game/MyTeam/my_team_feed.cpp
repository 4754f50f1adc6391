// The my-team view's feed: the poll, the lists it brings, and their merge
// into the cards of chat messages and lives requests.
#include <algorithm>
#include <set>

#include "engine/resources.h"
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/MyTeam/ask_item.h"
#include "game/MyTeam/chat_item.h"
#include "game/MyTeam/my_team_view.h"
#include "game/MyTeam/team_manager.h"
#include "game/MyTeam/user_manager.h"
#include "game/frame/event_manager.h"
#include "game/services/debug_mgr.h"

namespace {

constexpr const char* FEED = "feedBg/feed";
constexpr float CARD_GAP = 14;
// A teammate's request first seen with more helps than this gets no card.
constexpr int32_t CARD_HELPS = 4;

}  // namespace

// The first poll goes out at once, so the feed does not stay empty for a whole interval.
void MyTeamView::startFeedPoll() {
  poll();
  engine::Scheduler::global().every(node(), POLL_INTERVAL, [this] { poll(); });
}

void MyTeamView::poll() {
  TeamManager* team = TeamManager::Instance();
  if (!team) return;
  // Each answer carries the number of its poll, which lets the batch tell a late list from a new
  // one when answers overtake each other.
  const int number = ++pollsIssued_;
  team->ActivationTheRobot();
  team->GetTeamChatList(node(), teamId, [this, number](const std::vector<MyTeam::ChatInfo>& list) {
    OnTeamChatListSuccess(number, list);
  });
  team->GetTeamLivesList(node(), teamId, [this, number](const std::vector<MyTeam::LivesInfo>& list) {
    OnTeamLivesListSuccess(number, list);
  });
  team->GetTeamOrderList(node(), teamId, [this, number](const std::vector<MyTeam::OrderInfo>& list) {
    OnTeamOrderListSuccess(number, list);
  });
}

void MyTeamView::OnTeamChatListSuccess(int poll, const std::vector<MyTeam::ChatInfo>& list) {
  // Whichever of the chat and lives lists completes the pair starts the merge; until then
  // ShowChatView returns without a change.
  if (m_itemInfoDict.offer(poll, list)) ShowChatView();
}

void MyTeamView::OnTeamLivesListSuccess(int poll, const std::vector<MyTeam::LivesInfo>& list) {
  if (m_itemInfoDict.offer(poll, list)) ShowChatView();
}

void MyTeamView::OnTeamOrderListSuccess(int poll, const std::vector<MyTeam::OrderInfo>& list) {
  if (m_itemInfoDict.offer(poll, list)) ShowChatView();
}

bool MyTeamView::mine(const MyTeam::ItemInfo& info) const {
  return info.userId == UserManager::Instance().GetUserInfo().id;
}

// Tells whether a list's silence about an entry means it was removed. An entry the player added
// locally after poll 7 is gone only for a list of poll 8 or later; one without such a record is
// gone at once.
bool MyTeamView::gone(FeedBatch::Kind kind, int32_t id, int poll) const {
  auto added = addedAfterPoll_.find({kind, id});
  return added == addedAfterPoll_.end() || poll > added->second;
}

// Drops the known entries that the merged list no longer has, along with their cards and local
// records. An entry can be known without a card, and a card's node can be destroyed already, so
// both are checked.
template <class Info, class Card>
void MyTeamView::forgetGone(std::map<int32_t, Info>& known, std::map<int32_t, engine::ComponentRef<Card>>& cards,
                            const std::set<int32_t>& seen, FeedBatch::Kind kind, int poll, const char* logLine) {
  for (auto it = known.begin(); it != known.end();) {
    // A copy, because the key is still needed for the card and the record, and the map entry is
    // erased at the end.
    const int32_t id = it->first;
    if (seen.contains(id) || !gone(kind, id, poll)) {
      ++it;
      continue;
    }
    DebugMgr::Log(logLine + std::to_string(id));
    if (auto card = cards.find(id); card != cards.end()) {
      if (card->second) card->second->node()->destroy();
      cards.erase(card);
    }
    addedAfterPoll_.erase({kind, id});
    it = known.erase(it);
  }
}

// Merges a complete batch into the feed: new entries get cards, known lives requests are
// refreshed, missing ones are removed, and then the cards are laid out once. Orders pass through
// the merge without a card.
void MyTeamView::ShowChatView() {
  if (!m_itemInfoDict.ready()) return;
  FeedBatch::Merge merge = m_itemInfoDict.take();
  bool added = false;
  std::set<int32_t> chatsSeen, livesSeen;
  for (const auto& [kind, index] : merge.ordered) {
    if (kind == FeedBatch::Kind::Lives) {
      const MyTeam::LivesInfo& info = merge.lives[index];
      // Noted before the known check, so that entries already on the feed are not taken for
      // removed ones.
      livesSeen.insert(info.id);
      auto known = m_livesDict.find(info.id);
      if (known != m_livesDict.end()) {
        // The badge counts by the newest help count.
        known->second.helpCount = info.helpCount;
        auto card = m_livesItemDict.find(info.id);
        if (card != m_livesItemDict.end() && card->second) card->second->InitData(info);
        continue;
      }
      // Stored even when no card follows. A teammate's request first seen with 5 helps is known
      // from then on, so a later merge does not make a card for it.
      m_livesDict[info.id] = info;
      added = true;
      if (mine(info)) addLivesCard(info, true);
      else if (info.helpCount <= CARD_HELPS) addLivesCard(info, false);
    } else if (kind == FeedBatch::Kind::Chat) {
      const MyTeam::ChatInfo& info = merge.chats[index];
      chatsSeen.insert(info.id);
      // A chat message is not refreshed once it is known.
      if (m_chatDict.contains(info.id)) continue;
      m_chatDict[info.id] = info;
      added = true;
      addChatCard(info);
    }
  }
  // Runs after the whole walk, when the seen sets are complete. Chats and lives may come from
  // different polls, so each is judged by its own number.
  forgetGone(m_chatDict, m_chatItemDict, chatsSeen, FeedBatch::Kind::Chat, merge.chatPoll, "不存在的chat ");
  forgetGone(m_livesDict, m_livesItemDict, livesSeen, FeedBatch::Kind::Lives, merge.livesPoll, "不存在的lives ");
  layoutFeed();
  EventManager::Instance().TriggerEvent(EventManager::TEAM_MESSAGE_TIP, waitingItems());
  // Only new entries move the view; a poll that brings nothing new leaves the player's reading
  // place alone.
  if (added) scrollToEnd();
}

// Counts teammates' requests the player can still help with: not helped by the player yet and
// below the maximum. Requests without a card count as well.
int32_t MyTeamView::waitingItems() const {
  UserManager& users = UserManager::Instance();
  return static_cast<int32_t>(std::count_if(m_livesDict.begin(), m_livesDict.end(), [&](const auto& entry) {
    const MyTeam::LivesInfo& info = entry.second;
    return !mine(info) && !users.IsHelpUser(info.id) && info.helpCount < AskItem::MAX_count;
  }));
}

// The feed's content owns the card and the caller gets a plain pointer, null when the feed or the
// template is missing. New cards go to the end of the children, which is the order layoutFeed
// stacks them in.
engine::Node* MyTeamView::addCard(const std::string& templateName, const std::string& name) {
  auto* feed = node()->find<engine::ScrollView>(FEED);
  engine::Node* content = feed ? feed->content() : nullptr;
  std::unique_ptr<engine::Node> made = content ? engine::Resources::global().instantiate(templateName) : nullptr;
  if (!made) return nullptr;
  made->setName(name);
  return content->addChild(std::move(made));
}

void MyTeamView::addChatCard(const MyTeam::ChatInfo& info) {
  engine::Node* card = addCard(mine(info) ? CHAT_ITEM_OWN : CHAT_ITEM, "chat" + std::to_string(info.id));
  auto* item = card ? card->getComponent<ChatItem>() : nullptr;
  if (!item) return;
  item->InitData(info);
  m_chatItemDict[info.id] = item;
}

void MyTeamView::addLivesCard(const MyTeam::LivesInfo& info, bool own) {
  engine::Node* card = addCard(own ? ASKING_ITEM_OWN : ASKING_ITEM, "lives" + std::to_string(info.id));
  auto* item = card ? card->getComponent<AskItem>() : nullptr;
  if (!item) return;
  // Set before InitData, so a card hidden during that call would also close its gap.
  item->onHidden = [this] { layoutFeed(); };
  m_livesItemDict[info.id] = item;
  item->InitData(info);
}

void MyTeamView::layoutFeed() {
  auto* feed = node()->find<engine::ScrollView>(FEED);
  engine::Node* content = feed ? feed->content() : nullptr;
  if (!content) return;
  std::vector<engine::Node*> cards;
  float total = CARD_GAP;
  for (const auto& child : content->children()) {
    // Cards destroyed by forgetGone can still be among the children here and must not take up
    // space.
    if (child->isDestroyed() || !child->active()) continue;
    cards.push_back(child.get());
    total += child->size().y + CARD_GAP;
  }
  // Read before the content is resized and set again afterwards, so that the relative scroll
  // position is kept.
  const float shown = feed->normalizedPosition();
  const float height = std::max(feed->size().y, total);
  content->setSize({feed->size().x, height});
  // Positions are card centres measured from the content's middle. In a 500 high view, cards of
  // 100 and 60 need 202, so the height stays 500; top starts at 236 and the centres land at 186
  // and 92.
  float top = height / 2 - CARD_GAP;
  for (engine::Node* card : cards) {
    card->setPosition(0, top - card->size().y / 2);
    top -= card->size().y + CARD_GAP;
  }
  feed->setNormalizedPosition(shown);
  if (engine::Node* empty = node()->find("feedBg/empty")) empty->setActive(cards.empty());
}

void MyTeamView::scrollToEnd() {
  auto* feed = node()->find<engine::ScrollView>(FEED);
  if (!feed) return;
  // Position 0 is the lower end, where the newest cards are.
  engine::tween::value(feed, feed->normalizedPosition(), 0, SCROLL_TIME,
                       [feed](float at) { feed->setNormalizedPosition(at); });
}
