/*
 * Keeps what the features register and answers the screens from it. Components and templates go
 * straight to the global resources and are not held here. Pages and tutorial steps are found by
 * first match, while the pre-level offer and the sticker packs hold one value each, the last one
 * given.
 */
#include "game/frame/feature_host.h"

#include "game/frame/sticker_packs.h"
#include "game/services/debug_mgr.h"

// The header only forward-declares StickerPacks, so both are defined here, where the type is
// complete and the unique_ptr can delete it.
FeatureHost::FeatureHost() = default;
FeatureHost::~FeatureHost() = default;

void FeatureHost::component(const std::string& name, engine::ComponentFactory factory) {
  engine::Resources::global().registerComponent(name, std::move(factory));
}

void FeatureHost::templates(const std::string& folder) { engine::Resources::global().addTemplateFolder(folder); }

void FeatureHost::homeButton(HomeButton button) { buttons_.push_back(std::move(button)); }

void FeatureHost::page(PagerPage page) { pages_.push_back(std::move(page)); }

void FeatureHost::entryCheck(HomeEntry step, HomeCheck check) { checks_[step].push_back(std::move(check)); }

void FeatureHost::resultLine(ResultLine line) { lines_.push_back(std::move(line)); }

void FeatureHost::tutorial(TutorialStep step) { tutorials_.push_back(std::move(step)); }

void FeatureHost::preLevelOffer(PreLevelOffer offer) {
  if (preLevelOffer_) DebugMgr::LogWarning("FeatureHost: a second pre-level offer replaces the first");
  preLevelOffer_ = std::move(offer);
}

void FeatureHost::stickerPacks(std::unique_ptr<StickerPacks> packs) {
  if (stickerPacks_) DebugMgr::LogWarning("FeatureHost: second sticker packs replace the first");
  stickerPacks_ = std::move(packs);
}

// The pointer leads into pages_, so registering another page can invalidate it.
const PagerPage* FeatureHost::pageAt(int index) const {
  for (const PagerPage& page : pages_)
    if (page.index == index) return &page;
  return nullptr;
}

bool FeatureHost::runEntryCheck(HomeEntry step, HomeScreen& home) const {
  auto it = checks_.find(step);
  if (it == checks_.end()) return false;
  bool opened = false;
  // The call stands left of ||, so a check still runs after an earlier one opened a popup;
  // swapped, the later checks would be skipped.
  for (const HomeCheck& check : it->second) opened = check(home) || opened;
  return opened;
}

bool FeatureHost::runTutorial(int32_t level, TutorialMoment moment, HomeTutorial& tutorial) const {
  // Only the first step with this level and moment runs, even when it returns false.
  for (const TutorialStep& step : tutorials_)
    if (step.level == level && step.moment == moment) return step.show(tutorial);
  return false;
}

void FeatureHost::openPreLevelOffer(engine::Node* screen, std::function<void(int32_t)> watched,
                                    std::function<void()> declined) const {
  if (!preLevelOffer_) {
    if (declined) declined();
    return;
  }
  preLevelOffer_(screen, std::move(watched), std::move(declined));
}
