/*
 * Runs a team search from the typed keyword to the list of cards. OnSearch() trims the text and
 * either shows the short notice or calls askFor(), which clears the old list, puts up the loading
 * panel and sends one of two requests. Both answer through SearchRequestCall(), which fills the
 * list; a failure only hides the loading panel and shows a message.
 */
#include "game/MyTeam/team_search_view.h"

#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/MyTeam/profile.h"
#include "game/MyTeam/team_list_item.h"
#include "game/MyTeam/team_loading.h"
#include "game/MyTeam/team_manager.h"
#include "game/MyTeam/team_texts.h"
#include "game/MyTeam/team_ui.h"
#include "game/frame/cue.h"
#include "game/frame/utils.h"

void TeamSearchView::awake() {
  engine::Node* root = node();
  auto part = [root](const char* path) { return engine::NodeRef(root->find(path)); };
  m_nameInput = part("searchBar/nameInput");
  m_searchBtn = part("searchBar/searchBtn");
  m_xxBtn = part("searchBar/xxBtn");
  m_txtObj = part("hint");
  m_searchTxt = part("tooShort");
  m_scrollRect = part("list");
  if (auto* input = m_nameInput.as<engine::InputField>()) input->characterLimit = KEYWORD_LIMIT;
  // The resting place is remembered here because showTooShort() moves the notice, and each showing
  // must start from the same point.
  if (engine::Node* notice = m_searchTxt.get()) noticeAnchor_ = notice->position();
  TeamUi::onClick(root, "searchBar/searchBtn", [this] { OnSearch(); });
  TeamUi::onClick(root, "searchBar/xxBtn", [this] { OnClear(); });
}

void TeamSearchView::OnSearch() {
  playCue("button");
  auto* input = m_nameInput.as<engine::InputField>();
  const std::string keyword = Profile::trimmed(input ? input->text() : "");
  // The length is checked after trimming: "  ab " becomes "ab", size 2, and gets the notice, while
  // blanks alone become an empty keyword, which is a valid search.
  if (keyword.empty() || keyword.size() >= MIN_KEYWORD) askFor(keyword);
  else showTooShort();
}

void TeamSearchView::askFor(const std::string& keyword) {
  TeamUi::clearList(m_scrollRect.as<engine::ScrollView>());
  TeamLoading::show(m_loadPanel, node());
  TeamManager* team = TeamManager::Instance();
  if (!team) return;
  auto answered = [this](const std::vector<MyTeam::TeamData>& teams) { SearchRequestCall(teams); };
  auto failed = [this] {
    TeamLoading::hide(m_loadPanel);
    Utils::showTxt(TeamTexts::NETWORK_FAILED);
  };
  if (keyword.empty()) team->GetLessFiftyRequest(node(), answered, failed);
  else team->GetTeamListRequest(node(), answered, 50, keyword, failed);
}

void TeamSearchView::showTooShort() {
  engine::Node* notice = m_searchTxt.get();
  if (!notice) return;
  // Stops the tweens of an earlier showing, which would otherwise go on moving and fading the
  // notice set up here.
  engine::tween::killTweensOf(notice);
  notice->setPosition(noticeAnchor_.x, noticeAnchor_.y - 50);
  notice->setGroupAlpha(1);
  Utils::PopScale4(notice, 0.5f, 1, 0.2f);
  // Starts 50 below the anchor and rises back to it from 0.1 s to 1.1 s; the fade then runs from
  // 1.3 s to 1.7 s.
  engine::tween::moveBy(notice, {0, 50}, 1).delay(0.1f);
  engine::tween::fadeGroupTo(notice, 0, 0.4f).delay(1.3f);
}

void TeamSearchView::SearchRequestCall(const std::vector<MyTeam::TeamData>& teams) {
  TeamLoading::hide(m_loadPanel);
  TeamUi::setActive(node(), "hint", false);
  auto* list = m_scrollRect.as<engine::ScrollView>();
  for (const MyTeam::TeamData& team : teams) TeamListItem::addTo(list, team);
  // The cards are placed after all are added, since the content's height depends on their number.
  TeamUi::stackList(list, {0, TeamListItem::HEIGHT});
}

void TeamSearchView::OnClear() {
  if (auto* input = m_nameInput.as<engine::InputField>()) input->setText("");
  TeamUi::setActive(node(), "hint", true);
  TeamUi::clearList(m_scrollRect.as<engine::ScrollView>());
}
