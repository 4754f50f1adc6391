// GoldPass: a level-up's sequence and the save of the level it reached.
#include "engine/scheduler.h"
#include "engine/tween.h"
#include "engine/widgets.h"
#include "game/features/pass/gold_pass.h"
#include "game/features/pass/pass_item.h"
#include "game/features/pass/pass_rules.h"
#include "game/frame/cue.h"
#include "game/frame/tween_clips.h"
#include "game/frame/utils.h"
#include "game/services/stats_sdk.h"
#include "game/state/record_ranges.h"
#include "game/state/time_manger.h"

namespace tween = engine::tween;

namespace {

void playClip(const engine::NodeRef& node, const char* clip) {
  if (auto* clips = node ? node->getComponent<TweenClips>() : nullptr) clips->play(clip);
}

}  // namespace

// All steps hang on one sequence whose waits add up: callbacks run at 0.3, 1.5, 3.0, 3.5, 4.7 and
// 5.2 s. The first raises passLv, and the later ones read the raised value, so their order
// matters: going from level 6 to 7, they work on level 7 at index 6.
void GoldPass::DoExpLv() {
  playCue("ui_goldPassUnlock1");
  effectOn("lizi/unlock", textLv.get(), 1);
  engine::Node* bg = node()->find("bg");
  if (engine::Node* trail = effectOn("lizi/Trail 1", textLv.get(), 1); trail && bg && suoLine) {
    // Both ends of the flight are converted into bg's coordinates, so the trail has to become bg's
    // child before it is placed and moved.
    trail->setParent(bg);
    trail->setPosition(bg->toLocal(textLv->worldPosition()));
    tween::moveTo(trail, bg->toLocal(suoLine->worldPosition()), 0.4f);
  }
  auto sequence = tween::sequence(node());
  sequence.appendInterval(0.3f).appendCallback([this] {
    // Changes only the popup's copy; TimeInfo keeps the old level until SaveNextLv runs in the
    // last step.
    passLv += 1;
    playClip(suoLine, "unlock");
    effectOn("lizi/unlock_3", suoLine.get(), 1);
  });
  sequence.appendInterval(1.2f).appendCallback([this] {
    effectOn("Season/unlock", textLv.get(), 1.5f);
    playCue("ui_goldPassUnlock2");
  });
  sequence.appendInterval(1.5f).appendCallback([this] {
    const PassRules::ScrollMove scroll = PassRules::levelUpScroll(passLv);
    scrollTo(scroll.position, scroll.seconds);
  });
  sequence.appendInterval(0.5f).appendCallback([this] {
    if (!suoLine) return;
    // At level 7 the rows reached fill child indices 2 to 8, so the line goes to 9. The new order
    // shows in the positions only after layoutContent.
    suoLine->setSiblingIndex(passLv + ROWS_FROM);
    layoutContent();
    playClip(suoLine, "unlock2");
    effectOn("lizi/unlock_3", suoLine.get(), 1);
  });
  sequence.appendInterval(1.2f).appendCallback([this] {
    PassItem* gold = goldPassItems.size() >= static_cast<size_t>(passLv) ? goldPassItems[static_cast<size_t>(passLv) - 1] : nullptr;
    if (gold) effectOn("Season/saoguang", gold->node(), 2);
  });
  sequence.appendInterval(0.5f).appendCallback([this] {
    const size_t at = static_cast<size_t>(passLv) - 1;
    // The claim button appears in the same callback that saves the level, because PassItem::claim
    // checks the saved passLv and would refuse this row before that.
    if (at < freePassItems.size() && freePassItems[at]) {
      freePassItems[at]->SetClaim(false);
      Utils::popScale(freePassItems[at]->btnClaim.get(), 0);
    }
    if (at < rows.size()) setMarker(rows[at].get(), true);
    if (buyGoldPass && at < goldPassItems.size() && goldPassItems[at]) {
      goldPassItems[at]->SetClaim(false);
      Utils::popScale(goldPassItems[at]->btnClaim.get(), 0);
    }
    SaveNextLv();
  });
}

void GoldPass::SaveNextLv() {
  StatsSdk::Event("goldpass", "level", std::to_string(passLv));
  if (panel) panel->setActive(false);
  // Experience beyond the level carries over: 26 held with 20 needed leaves 6, shown as "6/30" if
  // the next level needs 30.
  passExp -= curExp;
  auto* bar = imgExpBar.as<engine::Image>();
  auto* exp = textExp.as<engine::Text>();
  const bool last = passLv >= RecordRanges::PASS_LEVEL_COUNT;
  if (!last) {
    // passLv counts the levels reached, so as an index it already names the next level. At the
    // last level it would point past the list, hence the other branch.
    curExp = passList[static_cast<size_t>(passLv)].exp;
    if (bar) tween::fillTo(bar, static_cast<float>(passExp) / static_cast<float>(curExp), 0.5f);
    if (exp) exp->setText(std::to_string(passExp) + "/" + std::to_string(curExp));
  } else {
    if (bar) tween::fillTo(bar, 0, 0.5f);
    if (exp) exp->setText("0/0");
  }
  if (auto* level = textLv.as<engine::Text>()) level->setText(std::to_string(passLv + 1));
  if (auto* icon = lvIcon.as<engine::Image>()) icon->setSprite(spIcon2);
  TimeInfo& info = TimeManger::GetTimeInfo();
  info.passLv = passLv;
  info.passExp = passExp;
  TimeManger::SetTimeInfo();
  // `last` has to be part of this test, since curExp still holds the finished level's need in that
  // case. Otherwise curExp is the new need, and enough experience left over starts another round.
  if (last || passExp < curExp) return;
  if (panel) panel->setActive(true);
  engine::Scheduler::global().after(node(), 0.5f, [this] { DoExpLv(); });
}
